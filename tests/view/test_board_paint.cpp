// What the board looks like: bevels of raised and pressed pieces, the picture
// slice and its inset, the marks, the labels, the frame line and the
// background, read pixel by pixel from rendered boards.
#include "board_helpers.h"

#include "platform/painter.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

using board_test::Gradient;
using board_test::Render;
using board_test::Rgb;

namespace {

constexpr QRgb Light = qRgb(0xE0, 0xE0, 0xE0);
constexpr QRgb Dark = qRgb(0x40, 0x40, 0x40);
constexpr QRgb Inner = qRgb(0x20, 0x20, 0x20);
constexpr QRgb Face = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb Grey = qRgb(0x80, 0x80, 0x80);
constexpr QRgb Yellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb Red = qRgb(0xFF, 0x00, 0x00);

// A 3 x 3 letter board in a 302 x 200 client: cells of 100 x 66 from (2, 2).
void SetUpLetters(board_test::ShownBoard& board, int w = 302, int h = 200)
{
    board.resize(w, h);
    board.LayOut();
    board.Unscramble();
}

// A 3 x 3 board of a 300 x 300 picture in a 302 x 302 client at scale 1:
// cells of 100 x 100 from (1, 1), cell (c, r) showing picture pixels
// (100c .. 100c + 99, 100r .. 100r + 99).
QImage SetUpPicture(board_test::ShownBoard& board, int w = 302, int h = 302)
{
    const QImage picture = Gradient(300, 300);
    board.resize(w, h);
    board.LayOut();
    board.SetPicture(picture);
    board.Unscramble();
    board.LayOutPicture();
    board.Zoom(0);
    return picture;
}

// Picks a pixel of a cell: offsets >= 0 count from the left or top edge,
// offsets < 0 from the right or bottom edge (-1 is the last column or row).
QPoint At(const engine::TTombol& c, int dx, int dy)
{
    return QPoint(dx >= 0 ? c.CellX + dx : c.CellX + c.CellWidth + dx,
                  dy >= 0 ? c.CellY + dy : c.CellY + c.CellHeight + dy);
}

using PixelSet = QSet<QPair<int, int>>;

PixelSet PixelsOf(const QImage& img, QRgb color, const QRect& area)
{
    PixelSet set;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == color)
                set.insert({x, y});
    return set;
}

} // namespace

class TestBoardPaint : public QObject {
    Q_OBJECT

private slots:
    void bevel_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QRgb>("color");
        // Raised tile: lit top and left, shaded bottom and right, two lines each.
        QTest::newRow("tile raised top-left") << false << false << 0 << 0 << Light;
        QTest::newRow("tile raised top-right corner") << false << false << -1 << 0 << Light;
        QTest::newRow("tile raised right below corner") << false << false << -1 << 1 << Dark;
        QTest::newRow("tile raised bottom-left corner") << false << false << 0 << -1 << Dark;
        QTest::newRow("tile raised inner top-left") << false << false << 1 << 1 << Light;
        QTest::newRow("tile raised inner top-right") << false << false << -2 << 1 << Light;
        QTest::newRow("tile raised inner right") << false << false << -2 << 2 << Dark;
        QTest::newRow("tile raised inner bottom-left") << false << false << 1 << -2 << Dark;
        QTest::newRow("tile raised bottom-right") << false << false << -1 << -1 << Dark;
        QTest::newRow("tile raised left side") << false << false << 1 << 30 << Light;
        QTest::newRow("tile raised right side") << false << false << -2 << 30 << Dark;
        QTest::newRow("tile raised face") << false << false << 2 << 2 << Face;
        // Pressed tile: the same strokes with the colours exchanged.
        QTest::newRow("tile pressed top-left") << false << true << 0 << 0 << Dark;
        QTest::newRow("tile pressed top-right corner") << false << true << -1 << 0 << Dark;
        QTest::newRow("tile pressed right") << false << true << -1 << 1 << Light;
        QTest::newRow("tile pressed inner top") << false << true << 10 << 1 << Dark;
        QTest::newRow("tile pressed inner bottom") << false << true << 10 << -2 << Light;
        QTest::newRow("tile pressed inner right") << false << true << -2 << 10 << Light;
        QTest::newRow("tile pressed face") << false << true << 2 << 2 << Face;
        // Raised picture piece: the slice covers the inner top and bottom lines.
        QTest::newRow("picture raised top") << true << false << 50 << 0 << Light;
        QTest::newRow("picture raised left") << true << false << 0 << 50 << Light;
        QTest::newRow("picture raised inner left") << true << false << 1 << 50 << Light;
        QTest::newRow("picture raised right") << true << false << -1 << 50 << Dark;
        QTest::newRow("picture raised inner right") << true << false << -2 << 50 << Dark;
        QTest::newRow("picture raised bottom") << true << false << 50 << -1 << Dark;
        // Pressed picture piece: three pixels of shadow at the left (the slice,
        // one pixel lower, covers the third line at the top), the light line
        // at the right.
        QTest::newRow("picture pressed top") << true << true << 50 << 0 << Dark;
        QTest::newRow("picture pressed second top") << true << true << 50 << 1 << Dark;
        QTest::newRow("picture pressed left") << true << true << 0 << 50 << Dark;
        QTest::newRow("picture pressed second left") << true << true << 1 << 50 << Dark;
        QTest::newRow("picture pressed third left") << true << true << 2 << 50 << Inner;
        QTest::newRow("picture pressed third left top end") << true << true << 2 << 2 << Inner;
        QTest::newRow("picture pressed right") << true << true << -1 << 50 << Light;
        QTest::newRow("picture pressed bottom-left") << true << true << 0 << -1 << Light;
    }
    void bevel()
    {
        QFETCH(bool, picture);
        QFETCH(bool, pressed);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QRgb, color);
        board_test::ShownBoard board;
        if (picture)
            SetUpPicture(board);
        else
            SetUpLetters(board);
        engine::TTombol& cell = *board.Pieces[1][1];
        if (pressed)
            board.PressedPiece = &cell;
        const QImage img = Render(board);
        QCOMPARE(img.pixel(At(cell, dx, dy)), color);
    }

    void sliceInsetAndShift_data()
    {
        QTest::addColumn<bool>("effect");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QRect>("dest");  // where the slice lands, relative to the cell
        QTest::newRow("3D raised") << true << false << QRect(2, 1, 96, 98);
        QTest::newRow("3D pressed") << true << true << QRect(3, 2, 96, 98);
        QTest::newRow("flat") << false << false << QRect(0, 0, 100, 100);
        QTest::newRow("flat pressed") << false << true << QRect(0, 0, 100, 100);
    }
    void sliceInsetAndShift()
    {
        QFETCH(bool, effect);
        QFETCH(bool, pressed);
        QFETCH(QRect, dest);
        board_test::ShownBoard board;
        const QImage picture = SetUpPicture(board);
        board.Look.Effect3D = effect;
        engine::TTombol& cell = *board.Pieces[1][2];  // column 2, row 1
        QCOMPARE(board.Pieces[1][2]->SrcRect, (engine::TRect{200, 100, 300, 200}));
        if (pressed)
            board.PressedPiece = &cell;
        const QImage img = Render(board);
        const QPoint origin(cell.CellX, cell.CellY);
        const QRect d = dest.translated(origin);
        // The slice is sampled from the source inset by one pixel under the 3D effect.
        const int inset = effect ? 1 : 0;
        QCOMPARE(img.pixel(d.topLeft()), picture.pixel(200 + inset, 100 + inset));
        QCOMPARE(img.pixel(d.bottomLeft()), picture.pixel(200 + inset, 199 - inset));
        QCOMPARE(img.pixel(d.bottomRight()), picture.pixel(299 - inset, 199 - inset));
        // Rows map one to one: the 3D slice is 98 rows from 98 source rows.
        for (int y = d.top(); y <= d.bottom(); ++y)
            QCOMPARE(img.pixel(d.left(), y), picture.pixel(200 + inset, 100 + inset + (y - d.top())));
        // Nothing of the slice lies outside dest.
        if (effect) {
            QVERIFY(img.pixel(d.left() - 1, d.top() + 10) != picture.pixel(200 + inset, 100 + inset + 10));
            QCOMPARE(img.pixel(d.right() + 1, d.top() + 10), pressed ? Light : Dark);
        }
    }

    void repaintsMatchTheFirstPaint()
    {
        // Odd sizes, a jigsaw board in disorder, one piece selected, marks on.
        engine::ClockSeededRandom random(7);
        board_test::ShownBoard board(nullptr, 3, 3, &random);
        board.resize(500, 400);
        board.LayOut();
        board.SetPicture(Gradient(641, 479));
        board.SetPuzzleType(engine::Jigsaw);
        board.SetPieces(4, 5);
        board.Unscramble();
        board.LayOutPicture();
        board.Zoom(0);
        board.Scramble();
        board.SetShowFalse(true);
        board.CurEmptyX = 2;
        board.CurEmptyY = 3;
        const QImage first = Render(board);
        QCOMPARE(Render(board), first);
        // The same state on a board that never painted before.
        board_test::ShownBoard fresh;
        fresh.resize(500, 400);
        fresh.SetPicture(board.Bitmap);
        fresh.SetPuzzleType(engine::Jigsaw);
        fresh.SetPieces(4, 5);
        fresh.LayOutPicture();
        fresh.Zoom(0);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) {
                engine::TTombol& to = *fresh.Pieces[r][c];
                const engine::TTombol& from = *board.Pieces[r][c];
                to.SrcRect = from.SrcRect;
                to.Number = from.Number;
                to.HomeX = from.HomeX;
                to.HomeY = from.HomeY;
            }
        fresh.Look.ShowFalse = true;
        fresh.CurEmptyX = 2;
        fresh.CurEmptyY = 3;
        QCOMPARE(Render(fresh), first);
        // A picture written straight into Bitmap, even in another format,
        // shows at the next paint.
        QImage other = Gradient(641, 479);
        other.invertPixels();
        board.Bitmap = other.convertToFormat(QImage::Format_ARGB32);
        const QImage inverted = Render(board);
        const engine::TTombol& cell = *board.Pieces[0][0];
        const QPoint inside(cell.CellX + 10, cell.CellY + 10);
        QCOMPARE(inverted.pixel(inside), first.pixel(inside) ^ 0x00FFFFFF);
    }

    void cellsReachingPastTheWindowStillPaint()
    {
        // A 600 x 600 picture at scale 1 in a 302 x 302 window: only the top
        // left cell is seen whole.
        board_test::ShownBoard board;
        board.resize(302, 302);
        board.LayOut();
        const QImage picture = Gradient(600, 600);
        board.SetPicture(picture);
        board.SetPieces(3, 3);
        board.Unscramble();
        board.LayOutPicture();
        QCOMPARE(board.Look.BoardRect, (engine::TRect{1, 1, 601, 601}));
        const QImage img = Render(board);
        for (const engine::TTombol* cell : {board.Pieces[0][0], board.Pieces[1][1], board.Pieces[0][1]}) {
            const int dl = cell->CellX + 2, dt = cell->CellY + 1;
            const engine::TRect& src = cell->SrcRect;
            for (int y = dt; y < std::min(dt + 198, 302); y += 7)
                QCOMPARE(img.pixel(dl, y), picture.pixel(src.left + 1, src.top + 1 + (y - dt)));
        }
    }

    void misplacedCross()
    {
        board_test::ShownBoard board;
        SetUpPicture(board);
        board.Look.Effect3D = false;
        board.SetShowFalse(true);
        engine::TTombol& marked = *board.Pieces[0][0];
        marked.HomeX = 1;  // as if the piece from column 1 sat here
        QImage img = Render(board);
        const int l = marked.CellX, t = marked.CellY, r = l + marked.CellWidth, b = t + marked.CellHeight;
        // Both diagonals start one pixel in, yellow then red to its right.
        QCOMPARE(img.pixel(l + 1, t + 1), Yellow);
        QCOMPARE(img.pixel(l + 2, t + 1), Red);
        QCOMPARE(img.pixel(l + 1, b - 1), Yellow);
        QCOMPARE(img.pixel(l + 2, b - 1), Red);
        // The end points are left out: the last yellow pixel of the first
        // diagonal is one row above (r - 2, b - 1).
        QVERIFY(img.pixel(r - 2, b - 1) != Yellow);
        // Every row of the cell crosses two-pixel strokes, yellow left of red.
        for (int y = t + 1; y < b - 1; ++y) {
            const QRect row(l, y, marked.CellWidth, 1);
            const PixelSet yellow = PixelsOf(img, Yellow, row);
            const PixelSet red = PixelsOf(img, Red, row);
            QVERIFY2(!yellow.isEmpty() && !red.isEmpty(), qPrintable(QString("row %1").arg(y)));
            for (const auto& p : yellow)
                QVERIFY(red.contains({p.first + 1, p.second}) || yellow.contains({p.first + 1, p.second}));
        }
        // A piece at home has no cross.
        const engine::TTombol& home = *board.Pieces[0][1];
        QVERIFY(PixelsOf(img, Yellow, view::TPuzzle::CellRect(home)).isEmpty());
        // Home again: the cross goes at the next repaint; without ShowFalse none.
        marked.HomeX = 0;
        img = Render(board);
        QVERIFY(PixelsOf(img, Yellow, view::TPuzzle::CellRect(marked)).isEmpty());
        marked.HomeX = 1;
        board.SetShowFalse(false);
        img = Render(board);
        QVERIFY(PixelsOf(img, Yellow, view::TPuzzle::CellRect(marked)).isEmpty());
        QVERIFY(PixelsOf(img, Red, view::TPuzzle::CellRect(marked)).isEmpty());
    }

    void misplacedCrossFollowsInsetSlice()
    {
        board_test::ShownBoard board;
        SetUpPicture(board);
        board.SetShowFalse(true);
        engine::TTombol& marked = *board.Pieces[1][2];
        marked.HomeY = 0;
        board.PressedPiece = &marked;
        const QImage img = Render(board);
        // Pressed under the 3D effect the slice starts at (l + 3, t + 2).
        const int dl = marked.CellX + 3, dt = marked.CellY + 2;
        QCOMPARE(img.pixel(dl + 1, dt + 1), Yellow);
        QCOMPARE(img.pixel(dl + 2, dt + 1), Red);
    }

    void jigsawCrossHair_data()
    {
        QTest::addColumn<bool>("effect");
        QTest::newRow("flat") << false;
        QTest::newRow("3D") << true;
    }
    void jigsawCrossHair()
    {
        QFETCH(bool, effect);
        board_test::ShownBoard board;
        const QImage picture = SetUpPicture(board);
        board.SetPuzzleType(engine::Jigsaw);
        board.Set3DEffect(effect);
        board.CurEmptyX = 1;
        board.CurEmptyY = 1;
        const engine::TTombol& cell = *board.Pieces[1][1];
        const QImage img = Render(board);
        const int l = cell.CellX, t = cell.CellY;
        const int mx = l + 50, my = t + 50;
        if (!effect) {
            QCOMPARE(img.pixel(mx, t), Light);
            QCOMPARE(img.pixel(mx, t + 99), Light);
            QCOMPARE(img.pixel(mx + 1, t + 20), Dark);
            QCOMPARE(img.pixel(l, my), Light);
            QCOMPARE(img.pixel(l + 99, my), Light);
            QCOMPARE(img.pixel(l + 20, my + 1), Dark);
            QCOMPARE(img.pixel(mx, my), Light);
            QCOMPARE(img.pixel(mx + 1, my), Dark);
            QCOMPARE(img.pixel(mx, my + 1), Dark);
            QCOMPARE(img.pixel(mx - 1, t + 20), picture.pixel(149, 120));
        } else {
            // The selection is shown by the sunk bevel instead.
            QCOMPARE(img.pixel(l, t + 20), Dark);
            QCOMPARE(img.pixel(l + 2, t + 20), Inner);
            QVERIFY(img.pixel(mx, t + 20) != Light);
        }
        // Unselected pieces carry no cross-hair.
        const engine::TTombol& other = *board.Pieces[0][0];
        for (int y = other.CellY + 5; y < other.CellY + 95; y += 10)
            QVERIFY(img.pixel(other.CellX + 50, y) != Light && img.pixel(other.CellX + 51, y) != Dark);
    }

    void labelCentredByExtent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QString>("text");
        QTest::newRow("A raised") << int(engine::Alphabet) << 3 << 3 << 0 << 0 << false << "A";
        QTest::newRow("A pressed") << int(engine::Alphabet) << 3 << 3 << 0 << 0 << true << "A";
        QTest::newRow("5 numeric") << int(engine::Numeric) << 3 << 3 << 1 << 1 << false << "5";
        QTest::newRow("53 is AA") << int(engine::Alphabet) << 8 << 7 << 4 << 6 << true << "AA";
        QTest::newRow("27 is a") << int(engine::Alphabet) << 9 << 4 << 8 << 2 << false << "a";
        QTest::newRow("two digits") << int(engine::Numeric) << 4 << 4 << 1 << 3 << false << "14";
    }
    void labelCentredByExtent()
    {
        QFETCH(int, kind);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, pressed);
        QFETCH(QString, text);
        board_test::ShownBoard board;
        board.resize(400, 300);
        board.SetGameKind(std::uint8_t(kind));
        board.SetPieces(columns, rows);
        board.Unscramble();
        const engine::TTombol& cell = *board.Pieces[row][column];
        if (pressed)
            board.PressedPiece = board.Pieces[row][column];
        const QImage img = Render(board);

        // Where the label belongs: centred by its measured extent.
        QImage ref(board.size(), QImage::Format_RGB32);
        ref.fill(Face);
        QPainter p(&ref);
        platform::Painter dc(p);
        dc.SelectFont(board.LabelFont());
        const QSize extent = dc.GetTextExtent(text);
        const int x = cell.CellX + (cell.CellWidth - extent.width()) / 2;
        const int y = cell.CellY + (cell.CellHeight - extent.height()) / 2;
        dc.SetTextColor(0x000000);
        dc.TextOut(x + 1, y + 1, text);
        dc.TextOut(x + 2, y + 2, text);
        dc.SetTextColor(board.Look.FontColor);
        dc.TextOut(x, y, text);
        p.end();

        const QRect area = view::TPuzzle::CellRect(cell).adjusted(2, 2, -2, -2);
        const PixelSet label = PixelsOf(ref, Rgb(board.Look.FontColor), area);
        QVERIFY(label.size() > 10);
        QCOMPARE(PixelsOf(img, Rgb(board.Look.FontColor), area), label);
        // A pressed label has a two-pixel black shadow; a raised one none.
        const PixelSet shadow = PixelsOf(img, qRgb(0, 0, 0), area);
        if (pressed)
            QCOMPARE(shadow, PixelsOf(ref, qRgb(0, 0, 0), area));
        else
            QVERIFY(shadow.isEmpty());
    }

    void frameLine()
    {
        board_test::ShownBoard board;
        SetUpPicture(board, 400, 350);
        QCOMPARE(board.Look.BoardRect, (engine::TRect{1, 1, 301, 301}));
        QImage img = Render(board);
        for (const QPoint& p : {QPoint(0, 0), QPoint(150, 0), QPoint(301, 0), QPoint(301, 150), QPoint(301, 301),
                                QPoint(150, 301), QPoint(0, 301), QPoint(0, 150)})
            QCOMPARE(img.pixel(p), Dark);
        QCOMPARE(img.pixel(302, 150), Grey);
        QCOMPARE(img.pixel(150, 302), Grey);
        // The picture gone, the board still shows its frame and bevelled cells
        // on the background.
        board.DropPicture();
        img = Render(board);
        QCOMPARE(img.pixel(0, 150), Dark);
        const engine::TTombol& cell = *board.Pieces[0][0];
        QCOMPARE(img.pixel(At(cell, 0, 20)), Light);
        QCOMPARE(img.pixel(At(cell, -1, 20)), Dark);
        QCOMPARE(img.pixel(At(cell, 50, 50)), Grey);
    }

    void letterBoardHasNoFrame()
    {
        board_test::ShownBoard board;
        SetUpLetters(board);
        const QImage img = Render(board);
        QCOMPARE(img.pixel(0, 100), Grey);
        QCOMPARE(img.pixel(1, 100), Grey);
        QCOMPARE(img.pixel(2, 100), Light);
    }

    void backgroundThroughEmptyCellAndGaps()
    {
        board_test::ShownBoard board;
        board.Look.ShowGrid = true;
        SetUpLetters(board);
        board.SetBackgroundColor(0x123456);
        const QRgb bg = qRgb(0x56, 0x34, 0x12);
        const QImage img = Render(board);
        const engine::TTombol& empty = *board.Pieces[2][2];
        QVERIFY(!empty.Shown);
        QCOMPARE(PixelsOf(img, bg, view::TPuzzle::CellRect(empty)).size(), empty.CellWidth * empty.CellHeight);
        // Gaps after the first two columns and rows, none at the outer edge.
        const engine::TTombol& first = *board.Pieces[0][0];
        QCOMPARE(img.pixel(first.CellX + first.CellWidth, 30), bg);
        QCOMPARE(img.pixel(30, first.CellY + first.CellHeight), bg);
        QCOMPARE(img.pixel(0, 0), bg);
        QCOMPARE(img.pixel(At(first, 0, 10)), Light);
    }

    void hiddenCellDrawsNothing()
    {
        board_test::ShownBoard board;
        SetUpPicture(board);
        QImage img(board.size(), QImage::Format_RGB32);
        img.fill(Qt::magenta);
        QPainter p(&img);
        platform::Painter dc(p);
        engine::TTombol& cell = *board.Pieces[0][0];
        cell.Shown = false;
        board.Draw(dc, cell, false, true);
        board.GameKind = engine::Alphabet;
        board.Draw(dc, cell, true, true);
        p.end();
        QCOMPARE(PixelsOf(img, qRgb(255, 0, 255), img.rect()).size(), img.width() * img.height());
    }

    void pressedTileReleasedWithoutEraseLeavesNoShadow()
    {
        // Drawn pressed and then raised without erasing, as a press and a
        // release paint over each other, the tile ends like a fresh raised one.
        board_test::ShownBoard board;
        SetUpLetters(board);
        const engine::TTombol& cell = *board.Pieces[0][0];
        const QImage fresh = Render(board);
        QImage img = fresh;
        QPainter p(&img);
        platform::Painter dc(p);
        board.Draw(dc, cell, true, false);
        board.Draw(dc, cell, false, false);
        p.end();
        QCOMPARE(img, fresh);
    }
};

QTEST_MAIN(TestBoardPaint)
#include "test_board_paint.moc"
