/*
 * A label laid over the board as its sibling, which watches the board's resize and move events to
 * keep the same rectangle. A left click runs the callback given at construction; the panel does
 * not hide itself, so taking the cover away is left to Cover(false).
 */
#include "app/pause_panel.h"

#include <QEvent>
#include <QMouseEvent>

namespace app {

PausePanel::PausePanel(QWidget& board, std::function<void()> goOn)
    : QLabel(board.parentWidget()), Board(board), GoOn(std::move(goOn))
{
    setText(tr("The game is paused. Press P or click to go on."));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFocusPolicy(Qt::NoFocus);
    hide();
    Board.installEventFilter(this);
}

void PausePanel::Cover(bool on)
{
    if (on) {
        setGeometry(Board.geometry());
        raise();
        show();
    } else {
        hide();
    }
}

bool PausePanel::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden cover need not follow the board, because Cover(true) takes the geometry afresh.
    if (watched == &Board && isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        setGeometry(Board.geometry());
    return QLabel::eventFilter(watched, event);
}

void PausePanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && GoOn)
        GoOn();
    event->accept();
}

} // namespace app
