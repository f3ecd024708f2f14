#include "app/look_choosers.h"

#include "engine/board.h"
#include "view/puzzle.h"

namespace app {

namespace {

// The sixteen colours a colour dialog offers on its first use in a run, as
// 0x00BBGGRR values.
constexpr platform::CustomColors StandardColors = {
    0x000000, 0x800000, 0x008000, 0x000080, 0x800080, 0x008080, 0x808000, 0x808080,
    0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFFFFFF,
};

} // namespace

void LookChoosers::ChooseFont()
{
    // Only the face, weight and style count: the board sizes the letters
    // from its cells, so a size chosen in the dialog changes nothing.
    platform::FontDescription font = Board.Font;
    std::uint32_t color = Board.Look.FontColor;
    if (platform::Prompts().ChooseFont(&Owner, font, color))
        Board.SetFont(font, color);
}

void LookChoosers::ChoosePiecesColor()
{
    if (!TileColorsFilled) {
        TileColors = StandardColors;
        TileColorsFilled = true;
    }
    if (const auto color = platform::Prompts().ChooseColor(&Owner, Board.Model.Pieces[0][0]->Color, TileColors))
        Board.SetPiecesColor(*color);
}

void LookChoosers::ChooseBackColor()
{
    if (!BackColorsFilled) {
        BackColors = StandardColors;
        BackColorsFilled = true;
    }
    if (const auto color = platform::Prompts().ChooseColor(&Owner, Board.BackgroundColor(), BackColors)) {
        Board.SetBackgroundColor(*color);
        Board.InvalidateBoard(true);
    }
}

} // namespace app
