// The Options menu's choosers of the board's look: the labels' font and
// colour, the tiles' colour and the background. Each colour chooser keeps
// the player's custom colours for the run, from the sixteen standard ones
// at its first use.
#pragma once

#include "platform/prompts.h"

#include <cstdint>

class QWidget;

namespace view {
class TPuzzle;
}

namespace app {

class LookChoosers {
public:
    LookChoosers(QWidget& owner, view::TPuzzle& board) : Owner(owner), Board(board) {}

    void ChooseFont();
    void ChoosePiecesColor();
    void ChooseBackColor();

private:
    QWidget& Owner;
    view::TPuzzle& Board;
    platform::CustomColors BackColors{};
    platform::CustomColors TileColors{};
    bool BackColorsFilled = false;
    bool TileColorsFilled = false;
};

} // namespace app
