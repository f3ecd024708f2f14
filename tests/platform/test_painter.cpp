// Pixel rules of the GDI-style drawing layer, checked on rendered QImages:
// line end points, rectangle edges, polygon spans, nearest-neighbour
// stretching, text placement and measurement, and the LOGFONT conversion.
#include "platform/painter.h"
#include "platform/qt_convert.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSet>
#include <QtTest>

using platform::Painter;

namespace {

using PixelSet = QSet<QPair<int, int>>;

// QImage::pixel reports alpha 0xFF for Format_RGB32, so the constant needs the opaque alpha byte
// for the comparison in Painted to match an untouched pixel.
constexpr QRgb White = 0xFFFFFFFF;

QImage Blank(int w = 20, int h = 20)
{
    // A new QImage has uninitialised memory. Without the fill, Painted would report leftover bytes
    // as drawn pixels.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(White);
    return img;
}

// Collects the coordinates of the pixels that are not exactly white. Comparing the whole set
// catches stray pixels as well as absent ones, but a shape drawn in white would go unseen, so the
// tests pick other colours.
PixelSet Painted(const QImage& img)
{
    PixelSet set;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != White)
                set.insert({x, y});
    return set;
}

// Builds the half-open rectangle with r and b left out, the same edge rule the drawing calls are
// tested for. Box(2, 2, 3, 7) is one column of five pixels; r <= l or b <= t gives an empty set.
PixelSet Box(int l, int t, int r, int b)
{
    PixelSet set;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x)
            set.insert({x, y});
    return set;
}

// Turns an expected list into a set, so the order of the points and any duplicates do not count in
// the comparison.
PixelSet Points(const QList<QPoint>& list)
{
    PixelSet set;
    for (const QPoint& p : list)
        set.insert({p.x(), p.y()});
    return set;
}

} // namespace

// Qt Test runs the private slots as test functions and feeds each one from the slot of the same
// name with _data added, if there is one. Renaming one of a pair breaks the link between them.
class TestGdi : public QObject {
    Q_OBJECT

private slots:
    // The pixels are listed in drawing order for the reader only, as Points drops the order.
    // Opposite directions are separate rows because the omitted pixel is the end point: 2 to 6
    // paints columns 2 to 5, while 6 to 2 paints columns 6 to 3.
    void lineExcludesEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("pixels");
        QTest::newRow("right") << QPoint(2, 5) << QPoint(6, 5)
                               << QList<QPoint>{{2, 5}, {3, 5}, {4, 5}, {5, 5}};
        QTest::newRow("left") << QPoint(6, 5) << QPoint(2, 5)
                              << QList<QPoint>{{6, 5}, {5, 5}, {4, 5}, {3, 5}};
        QTest::newRow("down") << QPoint(3, 1) << QPoint(3, 4) << QList<QPoint>{{3, 1}, {3, 2}, {3, 3}};
        QTest::newRow("up") << QPoint(3, 4) << QPoint(3, 1) << QList<QPoint>{{3, 4}, {3, 3}, {3, 2}};
        QTest::newRow("one pixel") << QPoint(3, 3) << QPoint(4, 3) << QList<QPoint>{{3, 3}};
        QTest::newRow("zero length") << QPoint(3, 3) << QPoint(3, 3) << QList<QPoint>{};
        QTest::newRow("diagonal down-right") << QPoint(1, 1) << QPoint(5, 5)
                                             << QList<QPoint>{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
        QTest::newRow("diagonal up-right") << QPoint(1, 8) << QPoint(5, 4)
                                           << QList<QPoint>{{1, 8}, {2, 7}, {3, 6}, {4, 5}};
        QTest::newRow("diagonal up-left") << QPoint(9, 9) << QPoint(6, 6)
                                          << QList<QPoint>{{9, 9}, {8, 8}, {7, 7}};
        QTest::newRow("diagonal down-left") << QPoint(8, 1) << QPoint(5, 4)
                                            << QList<QPoint>{{8, 1}, {7, 2}, {6, 3}};
        // The minor coordinate is rounded to the nearest pixel. With a slope of 2/6, columns 1 to
        // 5 have y at 0.33, 0.67, 1, 1.33 and 1.67, which gives rows 0, 1, 1, 1, 2.
        QTest::newRow("shallow") << QPoint(0, 0) << QPoint(6, 2)
                                 << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};
        QTest::newRow("shallow backwards") << QPoint(6, 2) << QPoint(0, 0)
                                           << QList<QPoint>{{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}};
        // Here y is the major axis, so there is one pixel per row: x runs 1, 1.4, 1.8, 2.2, 2.6
        // and rounds to 1, 1, 2, 2, 3.
        QTest::newRow("steep") << QPoint(1, 0) << QPoint(3, 5)
                               << QList<QPoint>{{1, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 4}};
    }
    void lineExcludesEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, pixels);
        QImage img = Blank();
        {
            // The inner block destroys the Painter and then the QPainter before the image is
            // examined, so drawing has ended by the time Painted reads it.
            QPainter p(&img);
            Painter dc(p);
            // Colours are given with red in the lowest byte, the reverse of QRgb: 0x0000FF comes
            // out as qRgb(255, 0, 0).
            dc.SelectPen(0x0000FF);
            dc.MoveTo(from.x(), from.y());
            dc.LineTo(to.x(), to.y());
            // The position moves to the end point although that pixel is not painted. This also
            // holds for the zero-length row, which draws nothing.
            QCOMPARE(dc.CurrentPosition(), to);
        }
        QCOMPARE(Painted(img), Points(pixels));
        // The set comparison only shows that the pixels are not white. The exact colour also rules
        // out blended, antialiased edges.
        for (const QPoint& px : pixels)
            QCOMPARE(img.pixel(px), qRgb(255, 0, 0));
    }

    // Two LineTo calls in a row must join without a gap or a second MoveTo. The first leaves out
    // its end point (2, 2), and the second starts there and paints it.
    void polylineContinuesFromEndPoint()
    {
        // A bevel stroke: along the top leftwards, then down the left side.
        QImage img = Blank();
        {
            QPainter p(&img);
            Painter dc(p);
            dc.SelectPen(0x404040);
            dc.MoveTo(9, 2);
            dc.LineTo(2, 2);
            dc.LineTo(2, 7);
        }
        // The first stroke covers columns 9 down to 3 on row 2, and the second covers rows 2 to 6
        // of column 2. Pixel (2, 7), the last end point, stays white.
        PixelSet expected = Box(3, 2, 10, 3);
        expected.unite(Box(2, 2, 3, 7));
        QCOMPARE(Painted(img), expected);
        QCOMPARE(img.pixel(2, 2), qRgb(0x40, 0x40, 0x40));
    }

    void fillRectExcludesRightAndBottom_data()
    {
        QTest::addColumn<QRect>("ltrb");  // x, y, width, height hold l, t, r, b
        QTest::addColumn<int>("count");
        // Columns 2 to 4 and rows 3 to 6 are 3 x 4 = 12 pixels.
        QTest::newRow("plain") << QRect(2, 3, 5, 7) << 12;
        QTest::newRow("one pixel") << QRect(4, 4, 5, 5) << 1;
        QTest::newRow("empty width") << QRect(4, 4, 4, 9) << 0;
        // Right and bottom lie before left and top. The call must paint nothing rather than swap
        // the edges.
        QTest::newRow("inverted") << QRect(6, 6, 3, 3) << 0;
    }
    void fillRectExcludesRightAndBottom()
    {
        QFETCH(QRect, ltrb);
        QFETCH(int, count);
        const int l = ltrb.x(), t = ltrb.y(), r = ltrb.width(), b = ltrb.height();
        QImage img = Blank();
        {
            QPainter p(&img);
            Painter dc(p);
            dc.FillRect(l, t, r, b, 0x00FF00);
        }
        const PixelSet painted = Painted(img);
        QCOMPARE(painted.size(), count);
        // With a count of 0 the size check has already shown that the image is blank.
        if (count)
            QCOMPARE(painted, Box(l, t, r, b));
    }

    // A row is filled from the first column at or after the left crossing up to, but not
    // including, the right crossing. On row 2 the first triangle spans 0 to 5 and fills columns 0
    // to 4; on rows 0 and 4 the crossings coincide and nothing is filled.
    void polygonFillsSpans_data()
    {
        QTest::addColumn<QList<QPoint>>("polygon");
        QTest::addColumn<QList<QPoint>>("pixels");
        // Crossings at x 2.5 on rows 1 and 3 start or end at column 3.
        QTest::newRow("triangle") << QList<QPoint>{{0, 0}, {5, 2}, {0, 4}}
                                  << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
                                                   {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3}};
        QTest::newRow("triangle pointing left") << QList<QPoint>{{5, 0}, {5, 4}, {0, 2}}
                                                << QList<QPoint>{{3, 1}, {4, 1}, {0, 2}, {1, 2}, {2, 2},
                                                                 {3, 2}, {4, 2}, {3, 3}, {4, 3}};
        // The corners (2, 2) and (6, 5) give columns 2 to 5 and rows 2 to 4: the right column and
        // the bottom row are excluded, as in FillRect.
        QList<QPoint> square;
        for (int y = 2; y < 5; ++y)
            for (int x = 2; x < 6; ++x)
                square.append({x, y});
        QTest::newRow("axis-aligned square") << QList<QPoint>{{2, 2}, {6, 2}, {6, 5}, {2, 5}} << square;
        // The three points lie on one row and enclose no area, so not even the row between them is
        // painted.
        QTest::newRow("degenerate") << QList<QPoint>{{2, 2}, {8, 2}, {5, 2}} << QList<QPoint>{};
    }
    void polygonFillsSpans()
    {
        QFETCH(QList<QPoint>, polygon);
        QFETCH(QList<QPoint>, pixels);
        QImage img = Blank();
        {
            QPainter p(&img);
            Painter dc(p);
            dc.SelectPen(0x000000);  // no outline is drawn whatever the pen
            dc.SelectBrush(0xFF0000);
            dc.Polygon(polygon);
        }
        QCOMPARE(Painted(img), Points(pixels));
        // The brush uses the same byte order as the pen, so 0xFF0000 is blue.
        for (const QPoint& px : pixels)
            QCOMPARE(img.pixel(px), qRgb(0, 0, 255));
    }

    // Leaving out the right and bottom edges of 2, 3, 7, 6 would give Box(2, 3, 7, 6). Without an
    // outline one more column and row are lost, which leaves columns 2 to 5 and rows 3 to 4. No
    // pen is selected, so the test also relies on a new Painter drawing no outline.
    void rectangleWithoutOutlineIsOnePixelSmaller()
    {
        QImage img = Blank();
        {
            QPainter p(&img);
            Painter dc(p);
            dc.SelectBrush(0x00FF00);
            dc.Rectangle(2, 3, 7, 6);
        }
        QCOMPARE(Painted(img), Box(2, 3, 6, 5));
    }

    void stretchIsNearestNeighbour()
    {
        // Each source pixel has its own red and green pair and none is white, so a target pixel
        // shows exactly which source pixel it was taken from.
        QImage src(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                src.setPixel(x, y, qRgb(40 * x + 10, 40 * y + 10, 77));
        QImage img = Blank();
        {
            QPainter p(&img);
            Painter dc(p);
            // The middle 2 x 2 of the source, three times as large, at (1, 2).
            dc.StretchBlt(1, 2, 7, 8, src, 1, 1, 3, 3);
            // Empty rectangles draw nothing.
            dc.StretchBlt(10, 10, 10, 15, src, 0, 0, 4, 4);
            // This time the target is valid and the source is empty: its left and right are both
            // 2.
            dc.StretchBlt(10, 10, 15, 15, src, 2, 2, 2, 4);
        }
        QCOMPARE(Painted(img), Box(1, 2, 7, 8));
        // The integer divisions spell out the mapping: target columns 1 to 3 show source column 1
        // and columns 4 to 6 show column 2. At x = 4, 1 + 3 / 3 = 2.
        for (int y = 2; y < 8; ++y)
            for (int x = 1; x < 7; ++x)
                QCOMPARE(img.pixel(x, y), src.pixel(1 + (x - 1) / 3, 1 + (y - 2) / 3));
    }

    // A target pixel takes the source pixel under its centre, at (x + 0.5) * source size / target
    // size from the source edge. In the halved row the centres fall at 1.0 and 3.0, exactly on
    // boundaries, and the lower pixels 0 and 2 are expected.
    void stretchSliceSamplesPixelCentres_data()
    {
        QTest::addColumn<QRect>("source");  // l, t, r, b in x, y, width, height
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("columns");  // source column of each target column
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("three times") << QRect(1, 1, 3, 3) << QSize(6, 6) << QList<int>{1, 1, 1, 2, 2, 2}
                                     << QList<int>{1, 1, 1, 2, 2, 2};
        // A centre on a boundary between two source pixels takes the lower one.
        QTest::newRow("halved") << QRect(0, 0, 4, 4) << QSize(2, 2) << QList<int>{0, 2} << QList<int>{0, 2};
        QTest::newRow("same size") << QRect(2, 0, 5, 2) << QSize(3, 2) << QList<int>{2, 3, 4} << QList<int>{0, 1};
        // The empty column list switches the test to checking the two ends only. The centres of
        // target pixels 0 and 95 lie at about 0.51 and 97.49, so with the left edge at 1 they show
        // source columns 1 and 98.
        QTest::newRow("98 onto 96 ends") << QRect(1, 0, 99, 1) << QSize(96, 1) << QList<int>{} << QList<int>{0};
    }
    void stretchSliceSamplesPixelCentres()
    {
        QFETCH(QRect, source);
        QFETCH(QSize, size);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);
        // Red holds the column and green the row, both small enough for one byte, so a colour can
        // be read back as a source position.
        QImage src(100, 4, QImage::Format_RGB32);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                src.setPixel(x, y, qRgb(x, y, 9));
        const QImage slice = platform::StretchSlice(src, source.x(), source.y(), source.width(), source.height(),
                                                    size.width(), size.height());
        QCOMPARE(slice.size(), size);
        QCOMPARE(slice.format(), QImage::Format_RGB32);
        if (columns.isEmpty()) {
            // Both ends of the source reach the target.
            QCOMPARE(qRed(slice.pixel(0, 0)), source.x());
            QCOMPARE(qRed(slice.pixel(size.width() - 1, 0)), source.width() - 1);
        }
        for (int x = 0; x < columns.size(); ++x)
            for (int y = 0; y < rows.size(); ++y)
                QCOMPARE(slice.pixel(x, y), src.pixel(columns[x], rows[y]));
        // StretchBlt samples by the same rule, whole or clipped, at any
        // ratio; bad requests give nothing.
        QImage direct(size, QImage::Format_RGB32);
        // Source pixels have blue 9, so black can only mean that nothing was drawn there.
        direct.fill(Qt::black);
        // The copy has to be taken before direct is painted. The two share their pixels only until
        // one of them is written to.
        QImage clipped = direct;
        {
            QPainter p(&direct);
            Painter dc(p);
            dc.StretchBlt(0, 0, size.width(), size.height(), src, source.x(), source.y(), source.width(),
                          source.height());
        }
        QCOMPARE(direct, slice);
        {
            QPainter p(&clipped);
            // Clipping must hide pixels without moving the sampling. If the scale were worked out
            // from the clipped rectangle, the remaining columns would show other source pixels
            // than the full slice.
            p.setClipRect(QRect(1, 0, size.width() - 1, size.height()));
            Painter dc(p);
            dc.StretchBlt(0, 0, size.width(), size.height(), src, source.x(), source.y(), source.width(),
                          source.height());
        }
        for (int y = 0; y < size.height(); ++y) {
            QCOMPARE(clipped.pixel(0, y), qRgb(0, 0, 0));
            for (int x = 1; x < size.width(); ++x)
                QCOMPARE(clipped.pixel(x, y), slice.pixel(x, y));
        }
        // The right edge 101 lies beyond the 100 source columns; the request is refused, not
        // trimmed to fit.
        QVERIFY(platform::StretchSlice(src, 90, 0, 101, 4, 5, 5).isNull());
        QVERIFY(platform::StretchSlice(src, 3, 1, 3, 4, 5, 5).isNull());
        QVERIFY(platform::StretchSlice(src, 0, 0, 10, 4, 0, 5).isNull());
    }

    void stretchKeepsThePixelCentreRuleOnLongRuns()
    {
        // 83 source pixels over 191: the centre of target pixel 179 lies at
        // source 78.003, where a fixed-point stepper has drifted to 77.
        QImage src(100, 1, QImage::Format_RGB32);
        // Red is the source column, so the checks below read sampled positions directly.
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, 0, qRgb(x, 0, 9));
        // Columns 191 to 199 are not drawn and keep undefined contents, so only columns up to 190
        // may be read.
        QImage img(200, 1, QImage::Format_RGB32);
        {
            QPainter p(&img);
            Painter dc(p);
            dc.StretchBlt(0, 0, 191, 1, src, 0, 0, 83, 1);
        }
        QCOMPARE(qRed(img.pixel(179, 0)), 78);
        // The neighbours pin the step: the centre of 178 lies at about 77.57, and that of 190, the
        // last one, at about 82.78, still inside the 83 source pixels.
        QCOMPARE(qRed(img.pixel(178, 0)), 77);
        QCOMPARE(qRed(img.pixel(190, 0)), 82);
    }

    void stretchSliceMatchesStretchBltOnWholeRatios()
    {
        QImage src(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                src.setPixel(x, y, qRgb(x * 5, y * 7, (x * y) & 0xFF));
        // The sizes double both axes, triple only one of them, or halve both. Halving puts the
        // centres on pixel boundaries, so both functions must settle ties the same way.
        for (const QSize size : {QSize(80, 60), QSize(120, 30), QSize(20, 15), QSize(40, 90)}) {
            QImage direct(size, QImage::Format_RGB32);
            {
                QPainter p(&direct);
                Painter dc(p);
                dc.StretchBlt(0, 0, size.width(), size.height(), src, 0, 0, 40, 30);
            }
            QCOMPARE(platform::StretchSlice(src, 0, 0, 40, 30, size.width(), size.height()), direct);
        }
    }

    // Checks that TextOut takes the top left corner of the text cell, not the baseline, and that
    // GetTextExtent reports a box that really contains the glyphs.
    void textSitsInsideItsExtent()
    {
        platform::FontDescription lf;
        lf.lfHeight = 24;
        const QFont font = platform::FontFromLogFont(lf);
        QImage img = Blank(80, 50);
        QSize extent;
        {
            QPainter p(&img);
            Painter dc(p);
            dc.SelectFont(font);
            dc.SetTextColor(0x0000FF);
            extent = dc.GetTextExtent("HH");
            dc.TextOut(7, 9, "HH");
        }
        // A positive height is the cell height; whole pixel sizes may land one short.
        QVERIFY(extent.height() == 24 || extent.height() == 23);
        QCOMPARE(extent.height(), QFontMetrics(font).height());
        QCOMPARE(extent.width(), QFontMetrics(font).horizontalAdvance("HH"));
        const PixelSet painted = Painted(img);
        // This guards the checks below. With nothing painted, the loop would not run, and the
        // starting values 1000 and -1 would pass all four bound checks.
        QVERIFY(painted.size() > 20);
        int minX = 1000, minY = 1000, maxX = -1, maxY = -1;
        for (const auto& px : painted) {
            QCOMPARE(img.pixel(px.first, px.second), qRgb(255, 0, 0));  // aliased, one colour
            minX = std::min(minX, px.first);
            maxX = std::max(maxX, px.first);
            minY = std::min(minY, px.second);
            maxY = std::max(maxY, px.second);
        }
        QVERIFY(minX >= 7 && maxX < 7 + extent.width());
        QVERIFY(minY >= 9 && maxY < 9 + extent.height());
        // The capitals reach from the ascent line down to the baseline.
        const QFontMetrics fm(font);
        // The baseline lies ascent rows below the top of the cell, and the letters end on the row
        // just above it. With an ascent of 19 the last painted row would be 9 + 19 - 1 = 27.
        QCOMPARE(maxY, 9 + fm.ascent() - 1);
        // Transparent background: the gap between the two letters stays white.
        QCOMPARE(img.pixel(7 + extent.width() / 2, 9 + extent.height() / 2), White);
    }

    void logFontHeightAndWidth_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::newRow("label 49/20") << 49 << 20;
        QTest::newRow("small 12/0") << 12 << 0;
        QTest::newRow("wide 30/20") << 30 << 20;
    }
    // A positive lfHeight may lose one pixel, since the font only takes whole pixel sizes: 49 may
    // measure 48 or 49, never 50. A width of 0 asks for no particular width and is not checked.
    void logFontHeightAndWidth()
    {
        QFETCH(int, height);
        QFETCH(int, width);
        platform::FontDescription lf;
        lf.lfHeight = height;
        lf.lfWidth = width;
        const QFontMetrics fm(platform::FontFromLogFont(lf));
        QVERIFY2(fm.height() <= height && fm.height() >= height - 1, qPrintable(QString::number(fm.height())));
        if (width > 0)
            QVERIFY2(qAbs(fm.averageCharWidth() - width) <= 1, qPrintable(QString::number(fm.averageCharWidth())));
        // A negative height is the character height (the em).
        lf.lfHeight = -height;
        // The em maps straight to the pixel size, so no tolerance is allowed, even while lfWidth
        // still asks for a changed width.
        QCOMPARE(platform::FontFromLogFont(lf).pixelSize(), height);
    }

    // A negative height is used because it converts exactly. Underline is not set, so its check
    // covers the default of FontDescription too.
    void logFontRoundTrip()
    {
        platform::FontDescription lf;
        lf.lfHeight = -30;
        lf.lfWeight = 700;
        lf.lfItalic = true;
        const platform::FontDescription back = platform::LogFontFromFont(platform::FontFromLogFont(lf));
        QCOMPARE(back.lfHeight, -30);
        QCOMPARE(back.lfWeight, 700);
        QVERIFY(back.lfItalic);
        QVERIFY(!back.lfUnderline);
    }
};

// QFont and QFontMetrics need a GUI application object, which this macro creates before it runs
// the tests.
QTEST_MAIN(TestGdi)
#include "test_painter.moc"
