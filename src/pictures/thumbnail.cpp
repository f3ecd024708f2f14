// The thumbnail window: its size from the picture and the screen, its
// place, and the stretched picture it paints.
#include "pictures/thumbnail.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace pictures {

namespace {

constexpr int EmptySide = 100;
constexpr int RightGap = 2;
constexpr int InitialTop = 100;

} // namespace

TOrgWindow::TOrgWindow(QWidget* parent, const QString& caption, const QImage& bitmap)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowSystemMenuHint | Qt::WindowDoesNotAcceptFocus),
      ShownBitmap(bitmap)
{
    setObjectName("TOrgWindow");
    setWindowTitle(caption);
    // A model to look at: the keyboard stays with the frame, its menus and
    // the board, when the thumbnail is shown, moved or clicked.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted, so Qt need not clear first. Without
    // WA_StaticContents a resize repaints the whole window, which the
    // stretched picture needs.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    resize(ClientSizeFor(ShownBitmap, work.size()));
    move(work.x() + work.width() - frameGeometry().width() - RightGap, InitialTop);
}

QSize TOrgWindow::ClientSizeFor(const QImage& bitmap, const QSize& screenRoom)
{
    if (bitmap.isNull())
        return {EmptySide, EmptySide};
    // A picture one pixel wide or high still needs a window to show it in.
    const QSize half(std::max(1, bitmap.width() / 2), std::max(1, bitmap.height() / 2));
    if (screenRoom.isEmpty())
        return half;
    const int maxW = std::max(1, screenRoom.width() / 2), maxH = std::max(1, screenRoom.height() / 2);
    if (half.width() <= maxW && half.height() <= maxH)
        return half;
    // Scaled by the tighter of the two limits, in whole pixels.
    if (qint64(half.width()) * maxH >= qint64(half.height()) * maxW)
        return {maxW, std::max(1, int(qint64(half.height()) * maxW / half.width()))};
    return {std::max(1, int(qint64(half.width()) * maxH / half.height())), maxH};
}

QSize TOrgWindow::ScreenRoom() const
{
    const QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

void TOrgWindow::SetBitmap(const QImage& bitmap)
{
    ShownBitmap = bitmap;
    // resize() keeps the window's place, moves by the user included, and
    // neither raises nor activates it.
    if (!ShownBitmap.isNull())
        resize(ClientSizeFor(ShownBitmap, ScreenRoom()));
    update();
}

void TOrgWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (ShownBitmap.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Nearest neighbour, the whole picture over the whole client area; the
    // aspect ratio follows the window, not the picture.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), ShownBitmap, ShownBitmap.rect());
}

void TOrgWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit CloseRequested();
}

} // namespace pictures

namespace pictures {

bool TOrgWindow::event(QEvent* event)
{
    // A Wayland compositor activates every new window whatever it asks:
    // the keyboard goes back to the frame, for its menus and the board.
    if (event->type() == QEvent::WindowActivate && parentWidget())
        parentWidget()->window()->activateWindow();
    return QWidget::event(event);
}

} // namespace pictures
