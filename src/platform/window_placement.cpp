#include "platform/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform {

QRect FirstNormalGeometry(const QRect& available)
{
    const QSize size(available.width() * 3 / 4, available.height() * 3 / 4);
    return QRect(available.left() + (available.width() - size.width()) / 2,
                 available.top() + (available.height() - size.height()) / 2, size.width(), size.height());
}

QRect FitNormalGeometry(const QRect& kept, const QRect& available, const QMargins& decorations)
{
    if (kept.isEmpty())
        return FitNormalGeometry(FirstNormalGeometry(available), available, decorations);
    // The room a client area has once the title bar and borders are on screen.
    const QRect room = available.marginsRemoved(decorations);
    if (room.isEmpty())
        return room;
    const int w = std::min(kept.width(), room.width()), h = std::min(kept.height(), room.height());
    const int x = std::clamp(kept.x(), room.left(), room.left() + room.width() - w);
    const int y = std::clamp(kept.y(), room.top(), room.top() + room.height() - h);
    return QRect(x, y, w, h);
}

QRect CentredOver(const QSize& size, const QRect& over, const QRect& available)
{
    QRect r(QPoint(over.left() + (over.width() - size.width()) / 2, over.top() + (over.height() - size.height()) / 2),
            size);
    if (available.isEmpty())
        return r;
    r.moveLeft(std::max(available.left(), std::min(r.left(), available.left() + available.width() - r.width())));
    r.moveTop(std::max(available.top(), std::min(r.top(), available.top() + available.height() - r.height())));
    return r;
}

QString GeometryValue(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::optional<QRect> ParseGeometry(const QString& value)
{
    const QStringList parts = value.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (n[2] <= 0 || n[3] <= 0)
        return std::nullopt;
    return QRect(n[0], n[1], n[2], n[3]);
}

namespace {

// A Wayland compositor places and sizes the windows itself: a client that
// sets its own size before the compositor has confirmed the state change
// breaks the protocol and loses its connection.
bool CompositorPlaces() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

} // namespace

NormalPlacement::NormalPlacement(QWidget& frame) : QObject(&frame), Frame(frame)
{
    Frame.installEventFilter(this);
}

QRect NormalPlacement::Available() const
{
    const QScreen* screen = Frame.screen() ? Frame.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void NormalPlacement::Restore(const std::optional<QRect>& kept)
{
    Kept = FitNormalGeometry(kept.value_or(QRect()), Available());
}

void NormalPlacement::GiveBack()
{
    Restoring = false;
    if (Frame.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect frame = Frame.frameGeometry(), client = Frame.geometry();
    const QMargins decorations(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
    Kept = FitNormalGeometry(Kept, Available(), decorations);
    if (CompositorPlaces())
        Frame.resize(Kept.size());
    else
        Frame.setGeometry(Kept);
}

bool NormalPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &Frame)
        return false;
    const Qt::WindowStates states = Frame.windowState();
    const bool plain = !(states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (states & Qt::WindowMaximized) {
            EverMaximized = true;
        } else if (EverMaximized && plain && !Restoring) {
            Restoring = true;
            // A compositor confirms the new state with a resize of its own,
            // and only then may the client choose its size; a window
            // manager's move and resize may come with the state change or
            // just after it.
            if (!CompositorPlaces())
                QTimer::singleShot(0, &Frame, [this] { GiveBack(); });
        }
        break;
    case QEvent::Resize:
        if (Restoring && plain && CompositorPlaces()) {
            QTimer::singleShot(0, &Frame, [this] { GiveBack(); });
            break;
        }
        [[fallthrough]];
    case QEvent::Move:
        // The player's own placement of the normal window is kept; under
        // Wayland a client never learns where its window stands.
        if (EverMaximized && plain && !Restoring && Frame.isVisible()) {
            if (CompositorPlaces())
                Kept.setSize(Frame.size());
            else
                Kept = Frame.geometry();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform
