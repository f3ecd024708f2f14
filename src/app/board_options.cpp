#include "app/board_options.h"

#include "app/commands.h"

#include "engine/board.h"
#include "view/puzzle.h"

#include <QAction>

namespace app {

namespace {

// The sixteen colours a colour dialog offers on its first use in a run, as
// 0x00BBGGRR values.
constexpr platform::CustomColors StandardColors = {
    0x000000, 0x800000, 0x008000, 0x000080, 0x800080, 0x008080, 0x808000, 0x808080,
    0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFFFFFF,
};

} // namespace

void BoardOptions::ToggleShowFalse()
{
    Board.SetShowFalse(!Board.Look.ShowFalse);
    ActionOf(CM_SHOWFALSE)->setChecked(Board.Look.ShowFalse);
}

void BoardOptions::Toggle3DEffect()
{
    Board.Set3DEffect(!Board.Look.Effect3D);
    ActionOf(CM_3DEFFECT)->setChecked(Board.Look.Effect3D);
}

void BoardOptions::ToggleGrid()
{
    Board.Look.ShowGrid = !Board.Look.ShowGrid;
    Board.SizeBoard();  // the cells move apart or together
    ActionOf(CM_GRID)->setChecked(Board.Look.ShowGrid);
}

void BoardOptions::ToggleSound()
{
    Board.Model.SoundOn = !Board.Model.SoundOn;
    ActionOf(CM_SOUND)->setChecked(Board.Model.SoundOn);
}

void BoardOptions::ChooseFont()
{
    // Only the face, weight and style count: the board sizes the letters
    // from its cells, so a size chosen in the dialog changes nothing.
    platform::FontDescription font = Board.Font;
    std::uint32_t color = Board.Look.FontColor;
    if (Ask.ChooseFont(&Owner, font, color))
        Board.SetFont(font, color);
}

void BoardOptions::ChoosePiecesColor()
{
    if (!TileColorsFilled) {
        TileColors = StandardColors;
        TileColorsFilled = true;
    }
    if (const auto color = Ask.ChooseColor(&Owner, Board.Model.Pieces[0][0]->Color, TileColors))
        Board.SetPiecesColor(*color);
}

void BoardOptions::ChooseBackColor()
{
    if (!BackColorsFilled) {
        BackColors = StandardColors;
        BackColorsFilled = true;
    }
    if (const auto color = Ask.ChooseColor(&Owner, Board.BackgroundColor(), BackColors)) {
        Board.SetBackgroundColor(*color);
        Board.InvalidateBoard(true);
    }
}

} // namespace app
