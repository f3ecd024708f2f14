// A game shown in a board window: the window gets the game's repaints,
// picture and moves, and sends the game's messages. The frame does this
// once for its board; a test may do it for a game of its own.
#pragma once

namespace view {
class TPuzzle;
}

namespace app {

class Game;

void ShowIn(Game& game, view::TPuzzle& window);

} // namespace app
