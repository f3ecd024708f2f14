// How the board sits in its window: the look options that decide it (grid,
// bevel, marks, fit, zoom step, label colour) and the arithmetic that places
// the cells. The rules never need any of this; only the board window does.
#pragma once

#include "engine/board.h"

namespace view {

// Colours of the bevel and the marks, 0x00BBGGRR.
constexpr engine::TColor LightPenColor = 0xE0E0E0;
constexpr engine::TColor DarkPenColor = 0x404040;
constexpr engine::TColor InnerShadowColor = 0x202020;
constexpr engine::TColor CrossYellow = 0x00FFFF;
constexpr engine::TColor CrossRed = 0x0000FF;
constexpr engine::TColor DefaultBackground = 0x808080;

struct BoardLook {
    bool ShowGrid = false;
    bool Effect3D = true;
    bool ShowFalse = false;
    bool FitIn = false;
    // Persists across layouts; only Zoom(0) resets it. The board starts at
    // step 1; the first fit made with a picture brings it to 0 or below.
    int ZoomStep = 1;
    engine::TColor FontColor = 0xFF0000;
    engine::TRect BoardRect;
};

// The lowest step fit and zoom out reach: a tenth of the picture's size.
inline constexpr int MinZoomStep = -9;

// Zoom scale 1 + step x 0.1, held in single precision as the layout uses it.
float ZoomScale(int step);

// BoardRect back to the picture's size, or to the client area of w x h
// when there is no picture: a rebuilt board starts unzoomed.
void ResetBoardRect(const engine::Board& board, BoardLook& look, int w, int h);

// BoardRect and every in-play cell's geometry for a client area of w x h.
// Returns the cell pitch (for the label font); {0, 0} when the board has no
// pieces.
engine::Size LayOutCells(engine::Board& board, BoardLook& look, int w, int h);

// +1 zoom in, -1 zoom out, 0 fit, in a client area of w x h. True when the
// step changed, and the cells must be laid out anew.
bool Zoom(const engine::Board& board, BoardLook& look, int direction, int w, int h);

// The in-play cell containing the point, or null (grid gaps, margins).
engine::TTombol* CellAt(const engine::Board& board, const BoardLook& look, int x, int y);

} // namespace view
