// The Options menu's commands on the board: the marks of false pieces, the
// 3D effect, the grid and the sound, each with its check mark, and the
// choosers of the labels' font and colour, the tiles' colour and the
// background. Each colour chooser keeps the player's custom colours for the
// run, from the sixteen standard ones at its first use.
#pragma once

#include "platform/prompts.h"

#include <cstdint>
#include <functional>

class QAction;

class QWidget;

namespace view {
class TPuzzle;
}

namespace app {

class BoardOptions {
public:
    // action: a command's action, for its check mark.
    BoardOptions(QWidget& owner, platform::IPrompts& prompts, view::TPuzzle& board,
                 std::function<QAction*(int)> action)
        : Owner(owner), Ask(prompts), Board(board), ActionOf(std::move(action))
    {
    }

    void ToggleShowFalse();
    void Toggle3DEffect();
    void ToggleGrid();
    void ToggleSound();
    void ChooseFont();
    void ChoosePiecesColor();
    void ChooseBackColor();

private:
    QWidget& Owner;
    platform::IPrompts& Ask;
    view::TPuzzle& Board;
    std::function<QAction*(int)> ActionOf;
    platform::CustomColors BackColors{};
    platform::CustomColors TileColors{};
    bool BackColorsFilled = false;
    bool TileColorsFilled = false;
};

} // namespace app
