// The frame's help for the player: Hint, Solve (played by the solve
// player), Undo and Redo.
#include "app/commands.h"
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
    std::optional<engine::SolutionStep> step;
    if (!GameModel->PlanHint(step)) {
        platform::Prompts().Message(this, NoSolutionText(), "Pikora", platform::MsgIcon::Information);
        return;
    }
    BoardView->Hints.Show(step);
}

void TMyWindow::CmSolve()
{
    const int moves = Solver->Start();
    if (moves < 0) {
        platform::Prompts().Message(this, NoSolutionText(), "Pikora", platform::MsgIcon::Information);
        return;
    }
    // Planned: the hint's marks have done their work.
    BoardView->Hints.Hide();
}

void TMyWindow::SolveTick() { Solver->Tick(); }

bool TMyWindow::Solving() const { return Solver->Playing(); }

void TMyWindow::StopSolving() { Solver->Stop(); }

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
