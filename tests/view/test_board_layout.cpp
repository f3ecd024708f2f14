// Where the cells stand in the board window: the layout arithmetic run on
// every size change, and the zoom steps.
#include "view/board_layout.h"

#include <QtTest>

using namespace engine;
using namespace view;

namespace {

// The board window's part in a layout, without a window: a rebuilt board
// gets its rectangle back and its cells laid out, a changed zoom step lays
// them out again.
struct Rig : NullPuzzleEvents {
    Rig(int columns, int rows, int w = 300, int h = 300) : W(w), H(h), Board(columns, rows, this) {}
    void ResetLayout() override
    {
        ++Layouts;
        ResetBoardRect(Board, Look, W, H);
        LayOutCells(Board, Look, W, H);
    }
    void Zoom(int direction)
    {
        if (view::Zoom(Board, Look, direction, W, H)) {
            ++Layouts;
            LayOutCells(Board, Look, W, H);
        }
    }
    int W, H;
    BoardLook Look;
    int Layouts = 0;
    engine::Board Board;
};

} // namespace

class BoardLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void lookDefaults()
    {
        const BoardLook look;
        QVERIFY(look.Effect3D && !look.FitIn && !look.ShowFalse && !look.ShowGrid);
        QCOMPARE(look.ZoomStep, 1);
        QCOMPARE(look.FontColor, TColor(0xFF0000));
        QCOMPARE(look.BoardRect, TRect{});
    }

    void letterLayout()
    {
        Rig rig(3, 3);
        engine::Board& board = rig.Board;
        BoardLook& look = rig.Look;
        Size pitch = LayOutCells(board, look, 302, 200);
        QCOMPARE(pitch.cx, 100);
        QCOMPARE(pitch.cy, 66);
        QCOMPARE(look.BoardRect, (TRect{2, 2, 302, 200}));
        QCOMPARE(board.Pieces[1][2]->CellX, 202);
        QCOMPARE(board.Pieces[1][2]->CellY, 68);
        QCOMPARE(pitch.cx / 5, 20);
        QCOMPARE(pitch.cy * 3 / 4, 49);
        look.ShowGrid = true;
        LayOutCells(board, look, 302, 200);
        QCOMPARE(board.Pieces[0][0]->CellWidth, 99);
        QCOMPARE(board.Pieces[0][1]->CellWidth, 99);
        QCOMPARE(board.Pieces[0][2]->CellWidth, 100);
        QCOMPARE(board.Pieces[0][0]->CellHeight, 65);
        QCOMPARE(board.Pieces[2][0]->CellHeight, 66);
        QCOMPARE(board.Pieces[0][1]->CellX, 102);
        // A grid gap holds no cell; the board rectangle's margin neither.
        QCOMPARE(CellAt(board, look, 101, 10), nullptr);
        QCOMPARE(CellAt(board, look, 1, 10), nullptr);
        QCOMPARE(CellAt(board, look, 102, 10), board.Pieces[0][1]);
    }

    void zoomScale()
    {
        QCOMPARE(ZoomScale(3), 1.3f);
        QVERIFY(double(ZoomScale(3)) < 1.3);
        QCOMPARE(int(640 * double(ZoomScale(3))), 831);
        QCOMPARE(ZoomScale(-10), 0.0f);
    }

    void zoom_data()
    {
        QTest::addColumn<int>("clientW");
        QTest::addColumn<int>("clientH");
        QTest::addColumn<int>("pictureW");
        QTest::addColumn<int>("pictureH");
        QTest::addColumn<int>("startStep");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("wantStep");
        QTest::newRow("fit 640x480 in 400x300") << 400 << 300 << 640 << 480 << 1 << 0 << -4;
        QTest::newRow("fit never enlarges") << 1000 << 1000 << 100 << 100 << 3 << 0 << 0;
        QTest::newRow("fit by height") << 1000 << 100 << 200 << 200 << 0 << 0 << -5;
        // Fit once went on to step -10, scale 0, and showed nothing at all
        // while the game went on: it now stops at a tenth.
        QTest::newRow("fit zero-width client") << 0 << 300 << 640 << 480 << 1 << 0 << -9;
        QTest::newRow("zoom out stops at a tenth") << 400 << 300 << 20000 << 2000 << -9 << -1 << -9;
        QTest::newRow("zoom in") << 1000 << 1000 << 100 << 100 << 0 << 1 << 1;
        QTest::newRow("zoom in refused, as wide as the window") << 400 << 1000 << 400 << 100 << 0 << 1 << 0;
        QTest::newRow("zoom out") << 400 << 300 << 640 << 480 << 0 << -1 << -1;
        QTest::newRow("zoom out refused at 100 x 80") << 400 << 300 << 100 << 80 << 0 << -1 << 0;
        QTest::newRow("zoom out refused at exactly 100") << 400 << 300 << 101 << 100 << 0 << -1 << 0;
        // Judged at the present scale, not the next: the zoomed picture may
        // then pass the window's edge or fall below 100 pixels.
        QTest::newRow("zoom in while smaller than the window") << 700 << 700 << 640 << 480 << 0 << 1 << 1;
        QTest::newRow("zoom in at step 2 while smaller") << 800 << 800 << 640 << 480 << 2 << 1 << 3;
        QTest::newRow("zoom out while above 100") << 400 << 300 << 105 << 105 << 0 << -1 << -1;
        QTest::newRow("zoom out at step -1 while above 100") << 400 << 300 << 120 << 120 << -1 << -1 << -2;
    }
    void zoom()
    {
        QFETCH(int, clientW);
        QFETCH(int, clientH);
        QFETCH(int, pictureW);
        QFETCH(int, pictureH);
        QFETCH(int, startStep);
        QFETCH(int, direction);
        QFETCH(int, wantStep);
        Rig rig(3, 3, clientW, clientH);
        rig.Board.SetPictureSize(pictureW, pictureH);
        rig.Look.ZoomStep = startStep;
        rig.Layouts = 0;
        rig.Zoom(direction);
        QCOMPARE(rig.Look.ZoomStep, wantStep);
        QCOMPARE(rig.Layouts > 0, wantStep != startStep);
    }

    void zoomedPictureLayout()
    {
        Rig rig(4, 4, 400, 300);
        engine::Board& board = rig.Board;
        board.SetPictureSize(640, 480);
        board.SetPieces(4, 4);
        rig.Zoom(0);
        QCOMPARE(rig.Look.ZoomStep, -4);
        QCOMPARE(rig.Look.BoardRect, (TRect{1, 1, 385, 289}));
        QCOMPARE(board.Pieces[3][3]->CellX, 1 + 3 * 96);
        QCOMPARE(board.Pieces[3][3]->CellHeight, 72);

        rig.Look.ZoomStep = 2;
        rig.Zoom(1);  // step 3: 640 x 1.3 = 831 wide
        // The window is too small to zoom in from step 2: nothing changes.
        QCOMPARE(rig.Look.ZoomStep, 2);
        Rig large(4, 4, 2000, 2000);
        large.Board.SetPictureSize(640, 480);
        large.Look.ZoomStep = 2;
        large.Look.BoardRect = {1, 1, 0, 0};
        large.Zoom(1);
        QCOMPARE(large.Look.ZoomStep, 3);
        QCOMPARE(large.Look.BoardRect.Width(), 828);  // 831 rounded down to 4 whole cells
    }

    // Pictures that would need less than a tenth of their size to fit: they
    // are drawn at a tenth, from the top left, in cells a player can see.
    void fitOfVeryLargePictures_data()
    {
        QTest::addColumn<int>("pictureW");
        QTest::addColumn<int>("pictureH");
        QTest::newRow("panorama 20000 x 2000") << 20000 << 2000;
        QTest::newRow("tall screenshot 1080 x 10000") << 1080 << 10000;
    }
    void fitOfVeryLargePictures()
    {
        QFETCH(int, pictureW);
        QFETCH(int, pictureH);
        Rig rig(4, 4, 1280, 900);
        engine::Board& board = rig.Board;
        board.SetPictureSize(pictureW, pictureH);
        board.SetPieces(4, 4);
        rig.Zoom(0);
        QCOMPARE(rig.Look.ZoomStep, MinZoomStep);
        QVERIFY(ZoomScale(rig.Look.ZoomStep) > 0.0f);
        QCOMPARE(rig.Look.BoardRect.left, 1);
        QCOMPARE(rig.Look.BoardRect.top, 1);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                QVERIFY(board.Pieces[r][c]->CellWidth >= 1);
                QVERIFY(board.Pieces[r][c]->CellHeight >= 1);
            }
        QCOMPARE(rig.Look.BoardRect.Width(), pictureW / 10 / 4 * 4);
        // Zooming out from there changes nothing.
        rig.Layouts = 0;
        rig.Zoom(-1);
        QCOMPARE(rig.Look.ZoomStep, MinZoomStep);
        QCOMPARE(rig.Layouts, 0);
    }

    void fitInFillsTheWindow()
    {
        Rig rig(3, 3);
        rig.Board.SetPictureSize(640, 480);
        rig.Look.FitIn = true;
        LayOutCells(rig.Board, rig.Look, 302, 200);
        QCOMPARE(rig.Look.BoardRect, (TRect{2, 2, 302, 200}));
    }
};

QTEST_GUILESS_MAIN(BoardLayoutTest)
#include "test_board_layout.moc"
