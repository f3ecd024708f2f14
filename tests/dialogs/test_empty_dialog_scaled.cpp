// The Number of Pieces and Position of Empty Space previews on a scaled
// display: run with QT_SCALE_FACTOR set (see CMakeLists.txt), the preview
// shown on screen must be the ratio 1 rendering of the same dialog, scaled,
// to within one device pixel where a stretched picture's edge is rounded.
#include "dialogs/empty_dialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using dialogs::TEmptyDialog;

namespace {

// Four flat quarters: red, green / blue, yellow.
QImage Quarters(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, QColor(0xFF0000));
    // The right and bottom quarters take what the halving leaves over, so an odd size is still
    // covered completely: a width of 7 splits into 3 and 4. A new QImage holds undefined pixels
    // until they are painted.
    p.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(0x00FF00));
    p.fillRect(0, height / 2, width / 2, height - height / 2, QColor(0x0000FF));
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(0xFFFF00));
    return image;
}

// The first device pixel of `actual` that no pixel within one step of the
// same place in `expected` matches, or empty.
QString FirstMismatch(const QImage& actual, const QImage& expected)
{
    // Sizes must agree first, since the loops below use the coordinates of one image to read the
    // other.
    if (actual.size() != expected.size())
        return QString("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            // Searches the 3 x 3 block of `expected` around the pixel and stops at the first exact
            // colour match. A pixel at x 50 may thus find its colour at x 49, 50 or 51, but not at
            // 52.
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    // The bounds test has to come first: at the image border the neighbour may lie
                    // outside, where pixel() gives no valid colour.
                    near = expected.rect().contains(at) && expected.pixel(at) == actual.pixel(x, y);
                }
            if (!near)
                return QString("at %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
        }
    return {};
}

} // namespace

class TestEmptyDialogScaled : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other tests and skips them if it fails. At ratio 1 both
    // renderings would be alike and the comparison would prove nothing.
    void initTestCase()
    {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        QVERIFY2(ratio > 1, qPrintable(QString("device pixel ratio %1: QT_SCALE_FACTOR not set").arg(ratio)));
    }

    void previewMatchesRatioOne_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QImage>("picture");
        QTest::newRow("position of empty space, picture") << int(TEmptyDialog::SetEmptySpace) << 3 << 3
                                                          << Quarters(64, 48);
        QTest::newRow("position of empty space, large picture")
            << int(TEmptyDialog::SetEmptySpace) << 1 << 2 << Quarters(640, 480);
        QTest::newRow("number of pieces, picture") << int(TEmptyDialog::SetPieceCount) << 5 << 4 << Quarters(300, 200);
        QTest::newRow("number of pieces, no picture") << int(TEmptyDialog::SetPieceCount) << 2 << 1 << QImage();
    }
    void previewMatchesRatioOne()
    {
        QFETCH(int, mode);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QImage, picture);
        TEmptyDialog dialog(nullptr, column, row, 4, 4, picture, TEmptyDialog::Mode(mode));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The grabbed image is measured in device pixels and carries its ratio. RGB32 on both
        // sides lets colours be compared exactly.
        const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        QVERIFY(ratio > 1);

        // The reference has the dialog's logical size, one image pixel to each unit, whatever the
        // screen's ratio.
        QImage plain(dialog.size(), QImage::Format_RGB32);
        plain.setDevicePixelRatio(1);
        plain.fill(Qt::black);
        dialog.render(&plain);

        const QRect area = dialog.PreviewRect();
        const int left = qRound(area.left() * ratio), top = qRound(area.top() * ratio);
        // Both edges are rounded and then subtracted, rather than rounding the size itself. For a
        // top of 27 and a height of 121 at ratio 1.5, the edges 40.5 and 222 become 41 and 222,
        // giving 181 rows, where 181.5 alone would round to 182.
        const QRect device(left, top, qRound((area.left() + area.width()) * ratio) - left,
                           qRound((area.top() + area.height()) * ratio) - top);
        // Fast transformation repeats source pixels without blending, so no colours appear that
        // the exact match could not find.
        const QImage expected = plain.copy(area).scaled(device.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage actual = shown.copy(device);
        const QString mismatch = FirstMismatch(actual, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QString("ratio %1, %2").arg(ratio).arg(mismatch)));
    }
};

QTEST_MAIN(TestEmptyDialogScaled)
#include "test_empty_dialog_scaled.moc"
