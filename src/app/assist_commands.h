// The player's help on the board: Hint marks the piece to move next, Solve
// plays the solution (the solve player), and their answers, which may come a
// little after the command, are shown here: the marks, the glide's pace, or
// the message that the pieces cannot be put in order.
#pragma once

#include <QObject>

class QWidget;

namespace platform {
class IPrompts;
}
namespace view {
class TPuzzle;
}

namespace app {

class Game;
class SolvePlayer;

class AssistCommands : public QObject {
    Q_OBJECT
public:
    // owner: the frame, which carries the messages.
    AssistCommands(Game& game, view::TPuzzle& board, QWidget& owner, platform::IPrompts& prompts);

    void Hint();
    void Solve();
    // Every command stops a solution at play, and so does a key or click.
    void StopSolving();
    SolvePlayer& Player() const { return *Solver; }
    // The solve player's timer frame, callable directly by tests.
    void Tick();
    bool Solving() const;

private:
    void NoSolution();

    Game& Model;
    view::TPuzzle& Board;
    QWidget& Owner;
    platform::IPrompts& Ask;
    SolvePlayer* Solver = nullptr;  // a child of this
};

} // namespace app
