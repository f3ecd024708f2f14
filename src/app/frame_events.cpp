#include "app/frame_events.h"

#include "app/solve_player.h"
#include "view/puzzle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace app {

namespace {

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsCursorKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

bool NothingAbove(QObject* watched)
{
    // The menu bar in keyboard mode (after Alt or F10) walks its menus with
    // the arrows and opens them with Enter.
    return !qobject_cast<QMenuBar*>(watched) && !QApplication::activeModalWidget()
           && !QApplication::activePopupWidget();
}

} // namespace

FrameEvents::FrameEvents(QWidget& frame, view::TPuzzle& board, SolvePlayer& solve,
                         std::function<bool(const QWidget*)> isOwn, std::function<void(bool)> activeChanged)
    : QObject(&frame), Frame(frame), Board(board), Solve(solve), IsOwn(std::move(isOwn)),
      ActiveChanged(std::move(activeChanged))
{
}

bool FrameEvents::InGameWindow(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    const QWidget* top = static_cast<QWidget*>(watched)->window();
    return top == &Frame || IsOwn(top);
}

void FrameEvents::SetActive(bool active)
{
    if (active == Active)
        return;
    Active = active;
    ActiveChanged(active);
}

void FrameEvents::FrameActivated(bool active) { SetActive(active || IsOwn(QApplication::activeWindow())); }

bool FrameEvents::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type == QEvent::Close && watched == &Frame) {
        Solve.Stop();
        return false;
    }
    if (watched->isWidgetType() && IsOwn(static_cast<QWidget*>(watched))) {
        if (type == QEvent::WindowActivate)
            SetActive(true);
        else if (type == QEvent::WindowDeactivate)
            SetActive(QApplication::activeWindow() == &Frame || IsOwn(QApplication::activeWindow()));
    }
    const bool key = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
    const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((!key && !click) || !InGameWindow(watched))
        return false;
    if (Solve.Interrupt(e))
        return true;
    if (type != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(e);
    // A paused game (the board is not enabled then) takes no moves.
    if (!Board.isEnabled())
        return false;
    // Space and Enter of a jigsaw game reach the board wherever the
    // keyboard is in the frame, as the arrows do.
    if (IsCursorKey(press->key()) && (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && NothingAbove(watched))
        return Board.HandleKey(press->key());
    if (IsArrowKey(press->key()) && NothingAbove(watched))
        return Board.HandleKey(press->key());
    return false;
}

} // namespace app
