// The thumbnail window: its size for a picture, how it stretches the
// picture, where it stands, and what its close box does.
#include "pictures/thumbnail.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using pictures::TOrgWindow;

namespace {

// qRgb sets alpha to 255, and pixel() on a Format_RGB32 image reports 255 too, so these constants
// can be compared with rendered pixels directly.
const QRgb TopLeft = qRgb(255, 0, 0);
const QRgb TopRight = qRgb(0, 255, 0);
const QRgb BottomLeft = qRgb(0, 0, 255);
const QRgb BottomRight = qRgb(255, 255, 0);

// A picture in four coloured quadrants, so a stretch shows where each
// source pixel lands.
QImage Quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer halves put the odd column or row on the right or bottom: at width 40,
            // columns 0 to 19 are left and 20 to 39 right.
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            image.setPixel(x, y, bottom ? (right ? BottomRight : BottomLeft) : (right ? TopRight : TopLeft));
        }
    return image;
}

QImage Plain(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What the window paints, on a background it must cover completely.
QImage Shot(TOrgWindow& window)
{
    QImage shot(window.size(), QImage::Format_RGB32);
    // Magenta is neither white nor a quadrant colour, so a pixel that render leaves untouched
    // fails the comparisons made on the shot.
    shot.fill(Qt::magenta);
    window.render(&shot);
    return shot;
}

// Stops at the first pixel that differs. An image without pixels passes, so the shot must have a
// real size for the answer to mean anything.
bool AllOf(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace

// Each test builds its own frame and window, so no position, size or picture carries over from one
// to the next.
class ThumbnailTest : public QObject {
    Q_OBJECT
private slots:
    void sizeForPicture_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("client");
        QTest::newRow("640x480") << Plain(640, 480, TopLeft) << QSize(320, 240);
        QTest::newRow("641x481 rounds down") << Plain(641, 481, TopLeft) << QSize(320, 240);
        QTest::newRow("no picture") << QImage() << QSize(100, 100);
        // Half of 1 is 0 in integers, which is raised to 1 so the window keeps a visible width; 7
        // / 2 gives 3.
        QTest::newRow("one pixel wide") << Plain(1, 7, TopLeft) << QSize(1, 3);
    }

    void sizeForPicture()
    {
        QFETCH(QImage, picture);
        QFETCH(QSize, client);
        QCOMPARE(TOrgWindow::ClientSizeFor(picture), client);
        // Declared before the window so that it is destroyed after it. The other way round, the
        // frame's destructor would delete a child that lives on the stack.
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), client);
        QCOMPARE(window.windowTitle(), QString("Thumbnail"));
    }

    // Never more than half the screen's available width and height; a
    // larger picture keeps its aspect ratio, a smaller one its half size.
    void sizeCappedByTheScreen_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("client");
        // The caps are 960 and 525. Half the picture is 2000x1500, and height is the tighter
        // limit: 525 / 1500 = 0.35, so the width becomes 700.
        QTest::newRow("4000x3000 on 1920x1050") << QSize(4000, 3000) << QSize(1920, 1050) << QSize(700, 525);
        QTest::newRow("wide panorama") << QSize(8000, 1000) << QSize(1920, 1050) << QSize(960, 120);
        // Half is 500x3000; scaling by 525 / 3000 gives a width of 87.5, which is cut to 87.
        QTest::newRow("tall strip") << QSize(1000, 6000) << QSize(1920, 1050) << QSize(87, 525);
        QTest::newRow("exactly half the room") << QSize(1920, 1050) << QSize(1920, 1050) << QSize(960, 525);
        QTest::newRow("small keeps half size") << QSize(640, 480) << QSize(1920, 1050) << QSize(320, 240);
        // A default QSize is invalid, and then no cap applies: the result is plain half size.
        QTest::newRow("no room given") << QSize(4000, 3000) << QSize() << QSize(2000, 1500);
        // The height would scale to less than one pixel, so it is held at 1 while the width stops
        // at 960.
        QTest::newRow("one pixel high") << QSize(9000, 1) << QSize(1920, 1050) << QSize(960, 1);
    }
    void sizeCappedByTheScreen()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, room);
        QFETCH(QSize, client);
        // The pixels stay uninitialised because only the dimensions enter the calculation.
        QImage image(picture, QImage::Format_RGB32);
        QCOMPARE(TOrgWindow::ClientSizeFor(image, room), client);
    }

    // The window itself, on the screen it stands on, for a picture opened
    // with it and for one handed over later.
    void windowFitsItsScreen()
    {
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        // Half of this is twice the room's width and one and a half times its height, so both caps
        // are exceeded whatever screen runs the test.
        const QImage large = Plain(room.width() * 4, room.height() * 3, TopLeft);
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", large);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize expected = TOrgWindow::ClientSizeFor(large, room);
        // The expected size comes from the function under test, so its bound is checked separately
        // here.
        QVERIFY(expected.width() <= room.width() / 2 && expected.height() <= room.height() / 2);
        QCOMPARE(window.size(), expected);
        window.SetBitmap(Plain(80, 60, TopLeft));
        // Polls, because the window system may deliver the resize after SetBitmap has returned.
        QTRY_COMPARE(window.size(), QSize(40, 30));
        window.SetBitmap(large);
        QTRY_COMPARE(window.size(), expected);
    }

    void noPictureIsWhite()
    {
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", QImage());
        QVERIFY(AllOf(Shot(window), qRgb(255, 255, 255)));
    }

    void aSeparateWindowWithoutMinimizeOrMaximize()
    {
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", QImage());
        QVERIFY(window.isWindow());
        QCOMPARE(window.parentWidget(), &frame);
        // A tool window of the frame: above it always, above others never.
        QCOMPARE(window.windowType(), Qt::Tool);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void startsNearTheTopRight()
    {
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", Plain(300, 200, TopLeft));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        // A picture 300 wide gives a window 150 wide, placed 2 pixels short of the work area's
        // right edge; with a work area from 0 to 1920 that is x = 1768. The top is a fixed 100,
        // not offset by work.y().
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(work.x() + work.width() - 150 - 2, 100));
    }

    void stretchesThePictureOverTheWindow()
    {
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", Quadrants(40, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QImage shot = Shot(window);
        QCOMPARE(shot.size(), QSize(20, 10));
        QCOMPARE(shot.pixel(0, 0), TopLeft);
        // Source column 20 and row 10 land on 10 and 5, so the samples sit on both sides of each
        // border.
        QCOMPARE(shot.pixel(9, 4), TopLeft);
        QCOMPARE(shot.pixel(10, 4), TopRight);
        QCOMPARE(shot.pixel(19, 0), TopRight);
        QCOMPARE(shot.pixel(0, 5), BottomLeft);
        QCOMPARE(shot.pixel(19, 9), BottomRight);

        // Resized by hand, 1.5 times wider and 3 times higher: the quadrant
        // borders follow to the middle of the new size.
        window.resize(60, 90);
        QTRY_COMPARE(window.size(), QSize(60, 90));
        shot = Shot(window);
        // The borders land at 20 * 60 / 40 = 30 and 10 * 90 / 20 = 45. Pure colours right beside
        // them also show that the enlargement does not blend neighbouring pixels.
        QCOMPARE(shot.pixel(29, 44), TopLeft);
        QCOMPARE(shot.pixel(30, 44), TopRight);
        QCOMPARE(shot.pixel(29, 45), BottomLeft);
        QCOMPARE(shot.pixel(30, 45), BottomRight);
        QCOMPARE(shot.pixel(59, 89), BottomRight);
    }

    void newPictureKeepsTheMovedPlace()
    {
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", Plain(640, 480, TopLeft));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(37, 55);
        // The move must have arrived before the picture changes, or the later position check could
        // not tell a kept place from a pending move.
        QTRY_COMPARE(window.pos(), QPoint(37, 55));

        window.SetBitmap(Quadrants(200, 100));
        QTRY_COMPARE(window.size(), QSize(100, 50));
        QCOMPARE(window.pos(), QPoint(37, 55));
        const QImage shot = Shot(window);
        QCOMPARE(shot.pixel(0, 0), TopLeft);
        QCOMPARE(shot.pixel(99, 49), BottomRight);
    }

    void noPictureKeepsTheSizeAndPaintsWhite()
    {
        QWidget frame;
        TOrgWindow window(&frame, "Thumbnail", Plain(80, 60, TopLeft));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetBitmap(QImage());
        // An empty picture gives 100x100 only when the window opens with it; here the size from
        // the 80x60 picture stays.
        QCOMPARE(window.size(), QSize(40, 30));
        QVERIFY(AllOf(Shot(window), qRgb(255, 255, 255)));
    }

    void showsItsPictureAfterTheBoardDropsIt()
    {
        QWidget frame;
        QImage board = Plain(20, 20, TopRight);
        // QImage shares its pixels until one holder writes. The fill below detaches the board's
        // image, so the window's own QImage still holds the old colour; a mere reference to the
        // board's would show the change.
        TOrgWindow window(&frame, "Thumbnail", board);
        // The board replaces its picture in place, then releases it, before
        // it hands the thumbnail the new one.
        board.fill(BottomLeft);
        board = QImage();
        QVERIFY(AllOf(Shot(window), TopRight));
    }

    void closeBoxOnlyAsksTheFrame()
    {
        QWidget frame;
        auto* window = new TOrgWindow(&frame, "Thumbnail", Plain(40, 40, TopLeft));
        // Turns null if closing deletes the window, which the check below needs before it uses the
        // raw pointer again. The frame owns the window and deletes it at the end.
        QPointer<TOrgWindow> alive(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy asked(window, &TOrgWindow::CloseRequested);

        // close() returns false when the close event is ignored, so the window stays up and the
        // request goes out once as a signal.
        QVERIFY(!window->close());
        QCOMPARE(asked.count(), 1);
        QVERIFY(alive);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(ThumbnailTest)
#include "test_thumbnail.moc"
