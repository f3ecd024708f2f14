// The frame's help for the player: Hint, Solve played on a timer (any key
// or click stops it), Undo and Redo, and the keys a jigsaw cursor takes.
#include "app/commands.h"
#include "app/main_window.h"
#include "view/puzzle.h"
#include "platform/prompts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

namespace app {

namespace {

const QString NoSolutionText = QStringLiteral("These pieces cannot be put in order from where they are.");

// A short solution moves one piece a frame at the slowest pace; a long one
// gets more moves a frame, at the fastest, so that none takes longer.
constexpr int SlowestFrameMs = 150;
constexpr int FastestFrameMs = 40;
constexpr int LongestSolveMs = 9600;

bool IsCursorKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

// Shift, Ctrl, Alt and the like only change the key that follows: that one
// stops Solve, and is kept from doing anything else (Ctrl+Z undoes nothing).
bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

} // namespace

TMyWindow::TSolvePace TMyWindow::SolvePace(int moves)
{
    if (moves <= 0)
        return {SlowestFrameMs, 1};
    const int interval = std::clamp(LongestSolveMs / moves, FastestFrameMs, SlowestFrameMs);
    const int frames = LongestSolveMs / interval;
    return {interval, std::max(1, (moves + frames - 1) / frames)};
}

void TMyWindow::CmHint()
{
    if (Rules().NotPlaying)
        return;
    std::optional<engine::TStep> step;
    if (!GameModel->PlanHint(step)) {
        platform::Prompts().Message(this, NoSolutionText, "Pikora", platform::MsgIcon::Information);
        return;
    }
    BoardView->Assist.ShowHint(step);
}

void TMyWindow::CmSolve()
{
    StopSolving();
    if (Rules().NotPlaying)
        return;
    const int moves = GameModel->StartSolve();
    if (moves >= 0)
        BoardView->Assist.HideHint();
    if (moves < 0) {
        platform::Prompts().Message(this, NoSolutionText, "Pikora", platform::MsgIcon::Information);
        return;
    }
    if (moves == 0)
        return;  // the board was solved already, and its game is over
    const TSolvePace pace = SolvePace(moves);
    SolveMovesPerFrame = pace.MovesPerFrame;
    SolveOn = true;
    SolveTimer.setTimerType(Qt::PreciseTimer);
    SolveTimer.setInterval(pace.IntervalMs);
    SolveTimer.callOnTimeout(this, &TMyWindow::SolveTick, Qt::UniqueConnection);
    SolveTimer.start();
}

void TMyWindow::SolveTick()
{
    if (!SolveOn)
        return;
    // The last moves end the game and show its message, which must not find
    // the timer still going.
    SolveTimer.stop();
    const int left = GameModel->PlaySolve(SolveMovesPerFrame);
    if (left > 0 && SolveOn && !Rules().NotPlaying)
        SolveTimer.start();
    else
        StopSolving();
}

void TMyWindow::StopSolving()
{
    SolveTimer.stop();
    if (!SolveOn)
        return;
    SolveOn = false;
    GameModel->StopSolve();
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

bool TMyWindow::AssistEvent(QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type == QEvent::Close && watched == this) {
        StopSolving();
        return false;
    }
    const bool key = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
    const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((!key && !click) || !watched->isWidgetType())
        return false;
    QWidget* top = static_cast<QWidget*>(watched)->window();
    if (top != this && !IsBar(top))
        return false;
    if (SolveOn) {
        if (key && IsModifierKey(static_cast<QKeyEvent*>(e)->key()))
            return false;
        StopSolving();
        if (type == QEvent::ShortcutOverride) {
            // The key that stops Solve does nothing else: neither its
            // shortcut nor the press that comes next.
            SwallowedKey = static_cast<QKeyEvent*>(e)->key();
            e->accept();
        }
        return true;
    }
    if (type != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(e);
    if (SwallowedKey != 0 && press->key() == SwallowedKey) {
        SwallowedKey = 0;
        return true;
    }
    SwallowedKey = 0;
    // Space and Enter of a jigsaw game reach the board wherever the
    // keyboard is in the frame, as the arrows do.
    if (IsCursorKey(press->key()) && (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && !qobject_cast<QMenuBar*>(watched) && !QApplication::activeModalWidget()
        && !QApplication::activePopupWidget())
        return BoardView->HandleKey(press->key());
    return false;
}

} // namespace app
