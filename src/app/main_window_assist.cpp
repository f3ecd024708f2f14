// The frame's help for the player: Hint, Solve (played by the solve
// player), Undo and Redo.
#include "app/commands.h"
#include "app/game.h"
#include "app/main_window.h"
#include "app/solve_player.h"
#include "view/puzzle.h"
#include "platform/prompts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

namespace app {

namespace {

QString NoSolutionText() { return TMyWindow::tr("These pieces cannot be put in order from where they are."); }

} // namespace

void TMyWindow::CmHint()
{
    if (Rules().NotPlaying)
        return;
    GameModel->AskHint();
}

void TMyWindow::CmSolve() { Solver->Start(); }

void TMyWindow::ConnectAssist()
{
    connect(GameModel, &Game::hintReady, this, [this](bool found, std::optional<engine::SolutionStep> step) {
        if (!found) {
            platform::Prompts().Message(this, NoSolutionText(), "Pikora", platform::MsgIcon::Information);
            return;
        }
        BoardView->Hints.Show(step);
    });
    connect(Solver, &SolvePlayer::planned, this, [this](int moves) {
        if (moves < 0) {
            platform::Prompts().Message(this, NoSolutionText(), "Pikora", platform::MsgIcon::Information);
            return;
        }
        // Planned: the hint's marks have done their work. The pieces glide
        // while a move lasts a frame of its own, and jump when several share
        // one.
        BoardView->Hints.Hide();
        const SolvePlayer::Pace pace = SolvePlayer::PaceFor(moves);
        BoardView->Glide.SetLongest(pace.MovesPerFrame > 1 ? 0 : pace.IntervalMs);
    });
}

void TMyWindow::SolveTick() { Solver->Tick(); }

bool TMyWindow::Solving() const { return Solver->Playing(); }

void TMyWindow::StopSolving()
{
    Solver->Stop();
    BoardView->Glide.SetLongest(view::PieceAnimation::DurationMs);
}

void TMyWindow::CmUndo() { Rules().Undo(); }

void TMyWindow::CmRedo() { Rules().Redo(); }

// After each move of the board: the rest of the enabling waits for the
// next command or menu, as it always has.
void TMyWindow::RefreshAssistCommands()
{
    for (int id : {CM_HINT, CM_SOLVE, CM_UNDO, CM_REDO})
        if (QAction* action = Action(id))
            action->setEnabled(IsEnabled(id));
}

} // namespace app
