// The thumbnail: a small tool window of the main frame that shows the whole
// picture at half size as a model while the player works on the scrambled
// board; a picture too large for that is shown at half the screen.
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

namespace pictures {

class TOrgWindow : public QWidget {
    Q_OBJECT
public:
    // A tool window of parent with a caption and a close box: it stays
    // above its frame (a click on the board does not bury it) but not above
    // other programs, and dies with it. Placed near the top right of the
    // parent's screen. The creator shows it.
    TOrgWindow(QWidget* parent, const QString& caption, const QImage& bitmap);

    // Takes the new picture; a real one resizes the window to fit it where
    // it stands now, without raising or activating it. A null image shows
    // white at the present size.
    void SetBitmap(const QImage& bitmap);
    const QImage& Bitmap() const { return ShownBitmap; }

    // The client size that shows bitmap at half size; 100 x 100 without one.
    // With the room of a screen (its available size), never more than half
    // its width and half its height: a larger picture keeps its aspect
    // ratio at the largest size within those.
    static QSize ClientSizeFor(const QImage& bitmap, const QSize& screenRoom = QSize());

signals:
    // The close box was pressed. The window stays; the frame decides (its
    // thumbnail toggle destroys it), so both ways of closing do the same.
    void CloseRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The available size of the screen the window is on.
    QSize ScreenRoom() const;

    // Held by value: QImage shares its pixels implicitly, so when the board
    // drops or replaces its picture this copy keeps the old pixels alive
    // until the frame hands over the new one. The thumbnail can never draw
    // a picture that has been destroyed. Null means no picture.
    QImage ShownBitmap;
};

} // namespace pictures
