#include "view/board_layout.h"

namespace view {

using engine::TRect;
using engine::Size;
using engine::TTombol;

float ZoomScale(int step)
{
    // The product is formed wider and then held in single precision, so that
    // step 3 gives 1.2999999523... and a 640-pixel picture spans 831 pixels.
    return static_cast<float>(1.0L + static_cast<long double>(step) * 0.1L);
}

void ResetBoardRect(const engine::Board& board, BoardLook& look, int w, int h)
{
    if (board.HasBitmap())
        look.BoardRect = {0, 0, board.PictureWidth(), board.PictureHeight()};
    else
        look.BoardRect = {0, 0, w, h};
}

Size LayOutCells(engine::Board& board, BoardLook& look, int w, int h)
{
    const int columns = board.PiecesX, rows = board.PiecesY;
    if (columns == 0 || rows == 0)
        return {};
    TRect& rect = look.BoardRect;
    const bool fillWindow = !board.HasBitmap() || look.FitIn;
    if (fillWindow)
        rect = {0, 0, w, h};
    const int cw = (rect.right - rect.left) / columns;
    const int ch = (rect.bottom - rect.top) / rows;
    if (fillWindow) {
        rect.left = (w - cw * columns) / 2 + 1;
        rect.top = (h - ch * rows) / 2 + 1;
    } else {
        rect.left = rect.top = 1;
    }
    if (board.HasBitmap()) {
        rect.right = rect.left + cw * columns;
        rect.bottom = rect.top + ch * rows;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            TTombol& cell = *board.Pieces[r][c];
            cell.CellX = rect.left + c * cw;
            cell.CellY = rect.top + r * ch;
            cell.CellWidth = (look.ShowGrid && c != columns - 1) ? cw - 1 : cw;
            cell.CellHeight = (look.ShowGrid && r != rows - 1) ? ch - 1 : ch;
        }
    return {cw, ch};
}

bool Zoom(const engine::Board& board, BoardLook& look, int direction, int w, int h)
{
    if (!board.HasBitmap())
        return false;
    int& step = look.ZoomStep;
    const int keptStep = step;
    const double W = w, H = h;
    const double pw = board.PictureWidth(), ph = board.PictureHeight();
    if (direction == 0)
        step = 0;
    double s = ZoomScale(step);
    if (direction > 0) {
        if (!(W > pw * s && H > ph * s))
            return false;
        ++step;
    } else if (direction < 0) {
        if (!(pw * s > 100 && ph * s > 100) || step <= MinZoomStep)
            return false;
        --step;
    } else {
        // Fit never enlarges, and never goes below a tenth: at step -10 the
        // scale is 0 and nothing would be drawn, while the game plays on. A
        // picture still larger than the window at a tenth is shown from the
        // top left, as a zoomed-in one may pass the window's edge.
        while (W < pw * s && step > MinZoomStep)
            s = ZoomScale(--step);
        while (H < ph * s && step > MinZoomStep)
            s = ZoomScale(--step);
    }
    s = ZoomScale(step);
    look.BoardRect.right = static_cast<int>(pw * s + look.BoardRect.left);
    look.BoardRect.bottom = static_cast<int>(ph * s + look.BoardRect.top);
    return step != keptStep;
}

TTombol* CellAt(const engine::Board& board, const BoardLook& look, int x, int y)
{
    if (!look.BoardRect.Contains(x, y))
        return nullptr;
    for (int r = 0; r < board.PiecesY; ++r)
        for (int c = 0; c < board.PiecesX; ++c) {
            TTombol* cell = board.Pieces[r][c];
            if (cell->CellRect().Contains(x, y))
                return cell;
        }
    return nullptr;
}

} // namespace view
