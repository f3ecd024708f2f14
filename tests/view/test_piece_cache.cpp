// The board's picture kept at screen size: what it shows is what stretching
// afresh shows, in every look and after every change that moves or resizes
// the slices; it is made once and then only copied; on a screen of twice the
// pixels the picture is sampled at device pixels.
#include "board_helpers.h"

#include <QPainter>
#include <QtTest>

using board_test::Gradient;

namespace {

// The board painted whole into an image of `scale` device pixels per
// logical one, as the screen would show it.
QImage Shot(board_test::ShownBoard& board, qreal scale = 1)
{
    QImage img(board.size() * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::magenta);
    QPainter painter(&img);
    board.Paint(painter, QRegion(board.rect()));
    return img;
}

// The same board painted by stretching every slice afresh.
QImage Reference(board_test::ShownBoard& board, qreal scale = 1)
{
    board.SetBoardImageKept(false);
    const QImage img = Shot(board, scale);
    board.SetBoardImageKept(true);
    return img;
}

void SetUp(board_test::ShownBoard& board, QSize client, QSize picture, int columns, int rows)
{
    board.resize(client);
    board.LayOut();
    board.SetPicture(Gradient(picture.width(), picture.height()));
    board.SetPieces(columns, rows);
    board.Unscramble();
    board.LayOutPicture();
    board.Zoom(0);
}

// A picture whose pixels alternate in both directions.
QImage Checkerboard(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return img;
}

} // namespace

class TestBoardImage : public QObject {
    Q_OBJECT

private slots:
    void keptPixelsAreTheStretchedOnes_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("effect");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<bool>("jigsaw");
        QTest::addColumn<qreal>("scale");
        // Odd ratios, square cells (whose marks are 45-degree lines), cells a
        // few pixels wide, a board larger than its window, the grid's narrower
        // cells, a pressed jigsaw pick and the empty cell of a sliding game.
        QTest::newRow("3D odd") << QSize(500, 400) << QSize(641, 479) << 4 << 5 << true << false << true << false << 1.0;
        QTest::newRow("flat odd") << QSize(500, 400) << QSize(641, 479) << 4 << 5 << false << false << true << false << 1.0;
        QTest::newRow("square cells") << QSize(402, 402) << QSize(400, 400) << 4 << 4 << true << false << true << false << 1.0;
        QTest::newRow("flat square") << QSize(402, 402) << QSize(400, 400) << 4 << 4 << false << false << true << false << 1.0;
        QTest::newRow("tiny cells") << QSize(90, 70) << QSize(300, 200) << 20 << 20 << true << false << true << false << 1.0;
        QTest::newRow("grid") << QSize(500, 400) << QSize(641, 479) << 5 << 4 << true << true << true << false << 1.0;
        QTest::newRow("jigsaw pick") << QSize(500, 400) << QSize(641, 479) << 4 << 4 << false << false << true << true << 1.0;
        QTest::newRow("3D jigsaw pick") << QSize(500, 400) << QSize(641, 479) << 4 << 4 << true << true << false << true << 1.0;
        QTest::newRow("ratio 2") << QSize(300, 250) << QSize(641, 479) << 4 << 5 << true << false << true << false << 2.0;
        QTest::newRow("ratio 2 grid jigsaw") << QSize(300, 250) << QSize(641, 479) << 4 << 4 << false << true << true << true << 2.0;
    }
    void keptPixelsAreTheStretchedOnes()
    {
        QFETCH(QSize, client);
        QFETCH(QSize, picture);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(bool, effect);
        QFETCH(bool, grid);
        QFETCH(bool, marks);
        QFETCH(bool, jigsaw);
        QFETCH(qreal, scale);
        engine::ClockSeededRandom random(11);
        board_test::ShownBoard board(nullptr, 3, 3, &random);
        board.Look.ShowGrid = grid;
        board.Look.Effect3D = effect;
        SetUp(board, client, picture, columns, rows);
        if (jigsaw)
            board.SetPuzzleType(engine::Jigsaw);
        board.Scramble();
        board.SetShowFalse(marks);
        if (jigsaw) {
            board.CurEmptyX = 1;
            board.CurEmptyY = 2;
        }
        const QImage reference = Reference(board, scale);
        const QImage first = Shot(board, scale);
        QCOMPARE(first, reference);
        QVERIFY(board.BoardImage().Count() > 0);
        QCOMPARE(Shot(board, scale), reference);
    }

    void repaintCopiesWhatWasMade()
    {
        board_test::ShownBoard board;
        SetUp(board, QSize(500, 400), QSize(641, 479), 6, 5);
        board.Scramble();
        Shot(board);
        const int kept = board.BoardImage().Count();
        const qint64 pixels = board.BoardImage().Pixels();
        QCOMPARE(kept, 6 * 5 - 1);  // one per piece, none for the empty cell
        // No more than the board's area is kept, far less than the picture.
        QVERIFY(pixels <= qint64(board.width()) * board.height());
        Shot(board);
        board.Scramble();
        Shot(board);
        QCOMPARE(board.BoardImage().Count(), kept);
        QCOMPARE(board.BoardImage().Pixels(), pixels);
    }

    // After each change a repaint shows the new state, as a board that never
    // painted before shows it.
    void madeAnewAfterEveryChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("zoom in") << 0;
        QTest::newRow("zoom out") << 1;
        QTest::newRow("fit in") << 2;
        QTest::newRow("grid") << 3;
        QTest::newRow("3D off") << 4;
        QTest::newRow("new picture") << 5;
        QTest::newRow("picture written in place") << 6;
        QTest::newRow("pieces") << 7;
        QTest::newRow("resize") << 8;
        QTest::newRow("marks") << 9;
    }
    void madeAnewAfterEveryChange()
    {
        QFETCH(int, change);
        engine::ClockSeededRandom random(5);
        board_test::ShownBoard board(nullptr, 3, 3, &random);
        SetUp(board, QSize(520, 400), QSize(640, 480), 4, 4);
        board.Scramble();
        const QImage before = Shot(board);
        switch (change) {
        case 0: board.Zoom(+1); break;
        case 1: board.Zoom(-1); break;
        case 2: board.SetFitIn(true); break;
        case 3:
            board.Look.ShowGrid = true;
            board.LayOut();
            break;
        case 4: board.Set3DEffect(false); break;
        case 5: {
            QImage other = Gradient(640, 480);
            other.invertPixels();
            board.SetPicture(other);
            break;
        }
        case 6: {
            QImage other = Gradient(640, 480);
            other.invertPixels();
            board.Bitmap = other;
            break;
        }
        case 7:
            board.SetPieces(5, 3);
            board.LayOutPicture();
            board.Zoom(0);
            break;
        case 8: board.resize(410, 300); board.LayOut(); break;
        case 9: board.SetShowFalse(true); break;
        }
        const QImage after = Shot(board);
        QVERIFY(after != before);
        QCOMPARE(after, Reference(board));
    }

    // A move asks for the cells it changed only, and painting just those
    // over what the screen showed gives the board a full paint gives.
    void moveRepaintsItsCellsFromTheBoardImage_data()
    {
        QTest::addColumn<bool>("effect");
        QTest::addColumn<bool>("grid");
        QTest::newRow("3D") << true << false;
        QTest::newRow("flat, grid") << false << true;
    }
    void moveRepaintsItsCellsFromTheBoardImage()
    {
        QFETCH(bool, effect);
        QFETCH(bool, grid);
        engine::ClockSeededRandom random(3);
        board_test::RecordingBoard board(nullptr, 3, 3, &random);
        board.Look.Effect3D = effect;
        board.Look.ShowGrid = grid;
        SetUp(board, QSize(520, 400), QSize(640, 480), 5, 4);
        board.Scramble();
        board.SetShowFalse(true);
        board.NotPlaying = false;
        QImage screen = Shot(board);
        int moves = 0;
        for (const engine::Direction key : {engine::Direction::Left, engine::Direction::Up, engine::Direction::Right, engine::Direction::Down, engine::Direction::Left}) {
            board.Clear();
            if (!board.KeyMove(key))
                continue;
            ++moves;
            QCOMPARE(board.Whole, 0);
            QVERIFY(!board.Rects.isEmpty());
            QRegion changed;
            for (const QRect& r : board.Rects)
                changed += r;
            QPainter painter(&screen);
            painter.setClipRegion(changed);
            board.Paint(painter, changed);
            painter.end();
            QCOMPARE(screen, Reference(board));
        }
        QVERIFY(moves >= 3);
    }

    void dropPictureGivesTheMemoryBack()
    {
        board_test::ShownBoard board;
        SetUp(board, QSize(500, 400), QSize(641, 479), 4, 4);
        Shot(board);
        QVERIFY(board.BoardImage().Count() > 0);
        board.DropPicture();
        QCOMPARE(board.BoardImage().Count(), 0);
        QCOMPARE(board.BoardImage().Pixels(), qint64(0));
    }

    // A one-pixel checkerboard shown at half its size: on a screen of twice
    // the pixels every device pixel shows its own picture pixel, so the
    // pattern stays; at ratio 1 every second pixel is taken and it turns
    // into one colour.
    void halfSizeAtRatioTwoKeepsTheDetail_data()
    {
        QTest::addColumn<bool>("effect");
        QTest::addColumn<bool>("kept");
        QTest::newRow("flat") << false << true;
        QTest::newRow("flat, stretched afresh") << false << false;
        QTest::newRow("3D") << true << true;
    }
    void halfSizeAtRatioTwoKeepsTheDetail()
    {
        QFETCH(bool, effect);
        QFETCH(bool, kept);
        board_test::ShownBoard board;
        board.Look.Effect3D = effect;
        board.resize(202, 202);
        board.LayOut();
        board.SetPicture(Checkerboard(400, 400));
        board.SetPieces(4, 4);
        board.Unscramble();
        board.LayOutPicture();
        board.Zoom(0);
        QCOMPARE(board.Look.ZoomStep, -5);  // scale 0.5: 200 x 200
        board.SetBoardImageKept(kept);
        const engine::TTombol& cell = *board.Pieces[1][1];
        const QRect inside = QRect(cell.CellX + 3, cell.CellY + 3, cell.CellWidth - 6, cell.CellHeight - 6);

        const auto alternating = [&](const QImage& img, int scale) {
            int same = 0, pairs = 0;
            for (int y = inside.top() * scale; y < inside.bottom() * scale; ++y)
                for (int x = inside.left() * scale; x < inside.right() * scale; ++x) {
                    ++pairs;
                    same += img.pixel(x, y) == img.pixel(x + 1, y) || img.pixel(x, y) == img.pixel(x, y + 1);
                }
            return 1.0 - double(same) / pairs;
        };
        const QImage sharp = Shot(board, 2);
        const QImage flat = Shot(board, 1);
        if (effect) {
            // 98 picture pixels over 92 device pixels (46 logical ones):
            // nearly every pair differs at ratio 2, nearly none at ratio 1.
            QVERIFY2(alternating(sharp, 2) > 0.85, qPrintable(QString::number(alternating(sharp, 2))));
            QVERIFY2(alternating(flat, 1) < 0.1, qPrintable(QString::number(alternating(flat, 1))));
        } else {
            QCOMPARE(alternating(sharp, 2), 1.0);
            QCOMPARE(alternating(flat, 1), 0.0);
        }
    }
};

QTEST_MAIN(TestBoardImage)
#include "test_piece_cache.moc"
