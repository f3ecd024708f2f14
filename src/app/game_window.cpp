#include "app/game_window.h"

#include "app/game.h"
#include "view/puzzle.h"

namespace app {

void ShowIn(Game& game, view::TPuzzle& window)
{
    game.SetCanvas(&window);
    game.SetMessageOwner(&window);
    window.SetPicture(game.Picture());
    QObject::connect(&game, &Game::pictureChanged, &window, [&game, &window] { window.SetPicture(game.Picture()); });
    QObject::connect(&game, &Game::pieceMoved, &window, [&window] { window.AfterMove(); });
    // The winning move ends the game after its own events.
    QObject::connect(&game, &Game::puzzleSolved, &window, [&window] { window.RefreshAccessibleText(); });
    // A window that goes first leaves the game without a canvas.
    QObject::connect(&window, &QObject::destroyed, &game, [&game] {
        game.SetCanvas(nullptr);
        game.SetMessageOwner(nullptr);
    });
}

} // namespace app
