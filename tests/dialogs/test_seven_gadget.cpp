// The seven-segment clock gadget, checked pixel by pixel: the size, the cell
// and colon positions, the segment polygons of the first cell, the digits of
// a few times and the blinking colon.
#include "dialogs/seven_gadget.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <vector>

namespace {

constexpr QRgb Back = 0xFF000000, On = 0xFFFF0000, Off = 0xFF404040;

// The digit table: top, lower right, upper right, bottom, upper left, lower left, middle.
constexpr bool Table[10][7] = {
    {1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 0, 0}, {1, 0, 1, 1, 0, 1, 1}, {1, 1, 1, 1, 0, 0, 1},
    {0, 1, 1, 0, 1, 0, 1}, {1, 1, 0, 1, 1, 0, 1}, {1, 1, 0, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0, 1},
};

// The frame's set-up: recessed border (inner rectangle (1, 1)-(95, 27)),
// Thickness 3 and Gap 1.
struct Clock {
    TSevenGadget Gadget{0, TSevenGadget::Border::None, 0};
    Clock(int h, int m, int s)
    {
        Gadget.Thickness = 3;
        Gadget.Gap = 1;
        Gadget.SetBorderStyle(TSevenGadget::Border::Recessed);
        Gadget.Hours = h;
        Gadget.Minutes = m;
        Gadget.Seconds = s;
    }
    QImage Render()
    {
        QImage img(96, 28, QImage::Format_RGB32);
        img.fill(Qt::white);
        Gadget.render(&img);
        return img;
    }
};

// Left pixel column of each digit cell at this set-up.
constexpr int CellLeft[6] = {2, 17, 34, 49, 66, 81};

// The lit pattern of cell k read at one pixel inside each segment that no
// other segment overdraws; -1 when it is no digit.
int ReadDigit(const QImage& img, int k)
{
    const int dx = CellLeft[k] - 2;
    const QPoint probes[7] = {{8, 4}, {14, 18}, {14, 8}, {8, 23}, {3, 9}, {3, 19}, {8, 13}};
    std::array<bool, 7> lit{};
    for (int i = 0; i < 7; ++i) {
        const QRgb c = img.pixel(probes[i].x() + dx, probes[i].y());
        if (c != On && c != Off)
            return -1;
        lit[i] = c == On;
    }
    for (int d = 0; d < 10; ++d)
        if (std::equal(lit.begin(), lit.end(), Table[d]))
            return d;
    return -1;
}

QString ReadTime(const QImage& img)
{
    QString text;
    for (int k = 0; k < 6; ++k) {
        const int d = ReadDigit(img, k);
        text += d < 0 ? QChar('?') : QChar('0' + d);
    }
    return text;
}

struct Span {
    int y, x0, x1;  // pixels x0 <= x < x1 on row y
};

// The segments of the first cell (l 2, t 3, r 15, b 25, mid 14), worked out by
// hand from their corners: rows from the top corner down to, not including,
// the bottom one, and in each row from the left crossing rounded up to the
// right crossing rounded up, exclusive.
const std::vector<Span> FirstCell[7] = {
    // top (3, 3), (6, 6), (11, 6), (14, 3)
    {{3, 3, 14}, {4, 4, 13}, {5, 5, 12}},
    // lower right (15, 24), (12, 21), (12, 17), (15, 14)
    {{15, 14, 15}, {16, 13, 15}, {17, 12, 15}, {18, 12, 15}, {19, 12, 15}, {20, 12, 15}, {21, 12, 15},
     {22, 13, 15}, {23, 14, 15}},
    // upper right (15, 14), (12, 11), (12, 7), (15, 4)
    {{5, 14, 15}, {6, 13, 15}, {7, 12, 15}, {8, 12, 15}, {9, 12, 15}, {10, 12, 15}, {11, 12, 15},
     {12, 13, 15}, {13, 14, 15}},
    // bottom (3, 25), (6, 22), (11, 22), (14, 25)
    {{22, 6, 11}, {23, 5, 12}, {24, 4, 13}},
    // upper left (2, 4), (5, 7), (5, 11), (2, 14)
    {{5, 2, 3}, {6, 2, 4}, {7, 2, 5}, {8, 2, 5}, {9, 2, 5}, {10, 2, 5}, {11, 2, 5}, {12, 2, 4}, {13, 2, 3}},
    // lower left (2, 14), (5, 17), (5, 21), (2, 24)
    {{15, 2, 3}, {16, 2, 4}, {17, 2, 5}, {18, 2, 5}, {19, 2, 5}, {20, 2, 5}, {21, 2, 5}, {22, 2, 4}, {23, 2, 3}},
    // middle (3, 14), (4, 13), (13, 13), (14, 14), (13, 15), (4, 15)
    {{13, 4, 13}, {14, 3, 14}},
};

} // namespace

class TestSevenGadget : public QObject {
    Q_OBJECT

private slots:
    void digitTable()
    {
        for (int d = 0; d < 10; ++d)
            for (int i = 0; i < 7; ++i)
                QCOMPARE(TSevenGadget::DigitSegments[d][i], Table[d][i]);
    }

    void construction_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::newRow("zero") << 0 << 0 << 0 << 0;
        QTest::newRow("1:02:05") << 3725 << 1 << 2 << 5;
        QTest::newRow("123:04:05") << 123 * 3600 + 245 << 123 << 4 << 5;
    }
    void construction()
    {
        QFETCH(int, seconds);
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(int, s);
        TSevenGadget g(7, TSevenGadget::Border::None, seconds);
        QCOMPARE(g.GetId(), 7);
        QCOMPARE(g.Hours, h);
        QCOMPARE(g.Minutes, m);
        QCOMPARE(g.Seconds, s);
        QCOMPARE(g.Thickness, 3);
        QCOMPARE(g.Gap, 2);
        QCOMPARE(g.CellMargin, 3);
        QCOMPARE(g.VMargin, 2);
        QCOMPARE(g.BackColor, 0x000000u);
        QCOMPARE(g.OnColor, 0x0000FFu);
        QCOMPARE(g.OffColor, 0x404040u);
    }

    void size_data()
    {
        QTest::addColumn<TSevenGadget::Border>("style");
        QTest::addColumn<QRect>("inner");
        QTest::newRow("none") << TSevenGadget::Border::None << QRect(0, 0, 96, 28);
        QTest::newRow("plain") << TSevenGadget::Border::Plain << QRect(1, 1, 94, 26);
        QTest::newRow("raised") << TSevenGadget::Border::Raised << QRect(1, 1, 94, 26);
        QTest::newRow("recessed") << TSevenGadget::Border::Recessed << QRect(1, 1, 94, 26);
        QTest::newRow("embossed") << TSevenGadget::Border::Embossed << QRect(2, 2, 92, 24);
    }
    void size()
    {
        QFETCH(TSevenGadget::Border, style);
        QFETCH(QRect, inner);
        TSevenGadget g(0, style, 0);
        QCOMPARE(g.GetDesiredSize(), QSize(96, 28));
        QCOMPARE(g.sizeHint(), QSize(96, 28));
        QCOMPARE(g.size(), QSize(96, 28));
        QCOMPARE(g.GetInnerRect(), inner);
    }

    // With every segment and both colons lit, the lit columns are exactly
    // the six cells and the two colons, and every cell reaches from row 3 to
    // row 24; the border and the margins stay black or border-coloured.
    void cellAndColonSpans()
    {
        Clock c(88, 88, 88);
        const QImage img = c.Render();
        QString columns;
        for (int x = 0; x < 96; ++x) {
            bool lit = false;
            for (int y = 1; y < 27; ++y)
                lit = lit || img.pixel(x, y) == On;
            columns += lit ? '#' : '.';
        }
        //                    0         1         2         3         4         5         6         7         8         9
        //                    012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345
        const QString want = "..#############..#############.##.#############..#############.##.#############..#############..";
        QCOMPARE(columns, want);
        for (int k = 0; k < 6; ++k) {
            int top = 99, bottom = -1;
            for (int y = 0; y < 28; ++y)
                for (int x = CellLeft[k]; x < CellLeft[k] + 13; ++x)
                    if (img.pixel(x, y) == On) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            QCOMPARE(top, 3);
            QCOMPARE(bottom, 24);
        }
        for (int x = 1; x < 95; ++x) {
            QCOMPARE(img.pixel(x, 1), Back);
            QCOMPARE(img.pixel(x, 26), Back);
        }
        QVERIFY(img.pixel(0, 0) != Back && img.pixel(95, 27) != Back);
    }

    // The colon between cells 2 and 3 and between 4 and 5: two dots, each
    // the rectangle from x r + 1 to r + 4 and y 9 to 12 or 16 to 19, filled
    // the way an outline-less GDI rectangle is (right column and bottom row
    // left out); lit in even seconds, dark in odd ones.
    void colonSpans_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QRgb>("dot");
        QTest::newRow("even") << 6 << On;
        QTest::newRow("odd") << 5 << Off;
    }
    void colonSpans()
    {
        QFETCH(int, seconds);
        QFETCH(QRgb, dot);
        Clock c(0, 1, seconds);
        const QImage img = c.Render();
        for (int left : {30, 62}) {  // the columns between two cells
            for (int x = left; x < left + 4; ++x)
                for (int y = 1; y < 27; ++y) {
                    const bool inDot = (x == left + 1 || x == left + 2) && (y == 9 || y == 10 || y == 16 || y == 17);
                    QCOMPARE(img.pixel(x, y), inDot ? dot : Back);
                }
        }
    }

    // Every pixel of the first cell for each digit: the segments' rows as
    // worked out from their corners. The points of the two right segments
    // meet at y 14, whose row neither of them fills.
    void firstCellPolygons_data()
    {
        QTest::addColumn<int>("digit");
        for (int d = 0; d < 10; ++d)
            QTest::addRow("%d", d) << d;
    }
    void firstCellPolygons()
    {
        QFETCH(int, digit);
        Clock c(digit * 10, 0, 0);
        const QImage img = c.Render();
        QImage want(96, 28, QImage::Format_RGB32);
        want.fill(Back);
        for (int i = 0; i < 7; ++i)
            for (const Span& sp : FirstCell[i])
                for (int x = sp.x0; x < sp.x1; ++x)
                    want.setPixel(x, sp.y, Table[digit][i] ? On : Off);
        for (int y = 1; y < 27; ++y)
            for (int x = 1; x < 16; ++x)
                if (img.pixel(x, y) != want.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel (%1, %2): %3, want %4")
                                         .arg(x).arg(y)
                                         .arg(img.pixel(x, y), 8, 16)
                                         .arg(want.pixel(x, y), 8, 16)));
    }

    void shownTime_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QRgb>("colon");
        QTest::newRow("0:01:05") << 0 << 1 << 5 << "000105" << Off;
        QTest::newRow("0:01:06") << 0 << 1 << 6 << "000106" << On;
        QTest::newRow("123:04:05") << 123 << 4 << 5 << "230405" << Off;
        QTest::newRow("every digit") << 12 << 34 << 56 << "123456" << On;
        QTest::newRow("and the rest") << 78 << 59 << 0 << "785900" << On;
        QTest::newRow("99:59:59") << 99 << 59 << 59 << "995959" << Off;
    }
    void shownTime()
    {
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(int, s);
        QFETCH(QString, digits);
        QFETCH(QRgb, colon);
        Clock c(h, m, s);
        const QImage img = c.Render();
        QCOMPARE(ReadTime(img), digits);
        for (const QPoint& p : {QPoint(31, 9), QPoint(32, 17), QPoint(63, 10), QPoint(64, 16)})
            QCOMPARE(img.pixel(p), colon);
    }

    // A repaint after the frame changes the time shows the new time.
    void invalidateRepaints()
    {
        Clock c(0, 1, 5);
        c.Gadget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.Gadget));
        c.Gadget.Seconds = 6;
        c.Gadget.Invalidate();
        QCOMPARE(ReadTime(c.Gadget.grab().toImage().convertToFormat(QImage::Format_RGB32)), QString("000106"));
    }

    // What a screen reader gets: a text named by the elapsed time, its
    // value the time in seconds, following the frame's writes.
    void readsTheElapsedTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("name");
        QTest::newRow("start") << 0 << "Elapsed time 0:00:00";
        QTest::newRow("1:02:03") << 3723 << "Elapsed time 1:02:03";
        QTest::newRow("99:59:59") << 359999 << "Elapsed time 99:59:59";
    }
    void readsTheElapsedTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, name);
        TSevenGadget gadget;
        gadget.Hours = seconds / 3600;
        gadget.Minutes = seconds / 60 % 60;
        gadget.Seconds = seconds % 60;
        gadget.Invalidate();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&gadget);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Value), name.mid(13));
        QAccessibleValueInterface* value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), seconds);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 359999);
        value->setCurrentValue(5);  // only the game sets the time
        QCOMPARE(value->currentValue().toInt(), seconds);
    }

    // Paint draws only inside the rectangle it is given.
    void paintStaysInside()
    {
        TSevenGadget g;
        QImage img(120, 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            g.Paint(p, QRect(10, 5, 96, 28));
        }
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x) {
                const bool inside = x >= 10 && x < 106 && y >= 5 && y < 33;
                if (!inside)
                    QCOMPARE(img.pixel(x, y), QColor(Qt::white).rgb());
            }
        QCOMPARE(img.pixel(10, 5), Back);
    }
};

QTEST_MAIN(TestSevenGadget)
#include "test_seven_gadget.moc"
