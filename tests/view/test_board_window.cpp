// The board as a window: layout and zoom for given client sizes, the mouse
// (press, drag off, release elsewhere, presses that hit nothing, the message
// while no game runs), the arrow keys, the option setters and which
// rectangles a move asks to repaint.
#include "board_helpers.h"

#include "support/scripted_prompts.h"

#include <QSignalSpy>
#include <QtTest>

using board_test::Gradient;
using board_test::RecordingBoard;
using board_test::Centre;
using board_test::Numbers;
using board_test::StartLetters;

namespace {

} // namespace

// Drives a board widget with real Qt mouse, key and resize events, or by calling its layout and
// option methods directly, and compares the state it ends in. Most tests begin from StartLetters,
// a 3 x 3 letter board with the empty cell at Pieces[2][2]; pieces are indexed row first, then
// column. Mouse presses act in two stages: the event marks a piece at once, and the move or
// message follows when queued events run, so tests call processEvents between the click and the
// checks. RecordingBoard also keeps the repaint requests and sounds, and its Clear separates what
// the setup asked for from what the tested step asks for.
class TestBoardWindow : public QObject {
    Q_OBJECT

private slots:
    void letterLayout()
    {
        board_test::ShownBoard board;
        board.resize(302, 200);
        // A widget that is not shown gets no resize event yet, so the layout has to be asked for.
        // 302 x 200 less a pixel on each side leaves 300 x 198, which gives three columns of 100
        // and three rows of 66.
        board.LayOut();
        QCOMPARE(board.Look.BoardRect.left, 2);
        QCOMPARE(board.Look.BoardRect.top, 2);
        QCOMPARE(board.Pieces[0][1]->CellX - board.Pieces[0][0]->CellX, 100);
        QCOMPARE(board.Pieces[1][0]->CellY - board.Pieces[0][0]->CellY, 66);
        // The font follows the cell pitch in whole numbers: width 100 / 5 = 20, height 66 * 3 / 4
        // = 49.
        QCOMPARE(board.Font.lfWidth, 20);
        QCOMPARE(board.Font.lfHeight, 49);
        QCOMPARE(board.Font.lfFaceName, std::string("Arial"));
        QCOMPARE(board.LabelFont().pixelSize() > 30, true);
        // The grid narrows every cell but those of the last column and row.
        board.Look.ShowGrid = true;
        // Setting Look.ShowGrid alone moves nothing; the cells change when they are laid out
        // again. The pitch stays 100, so the second column still starts at 2 + 100 = 102 and the
        // first cell gives up pixel column 101.
        board.LayOut();
        QCOMPARE(board.Pieces[0][0]->CellWidth, 99);
        QCOMPARE(board.Pieces[0][1]->CellWidth, 99);
        QCOMPARE(board.Pieces[0][2]->CellWidth, 100);
        QCOMPARE(board.Pieces[1][0]->CellHeight, 65);
        QCOMPARE(board.Pieces[2][0]->CellHeight, 66);
        QCOMPARE(board.Pieces[0][1]->CellX, 102);
    }

    void layoutFollowsResize()
    {
        board_test::ShownBoard board;
        board.resize(302, 200);
        board.show();
        // Once the window is exposed, a resize reaches the board as an event, so this test never
        // calls LayOut itself.
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        board.resize(602, 400);
        QCoreApplication::processEvents();
        QCOMPARE(board.Pieces[0][1]->CellX - board.Pieces[0][0]->CellX, 200);
        // Evaluated left to right in integers: 399 / 4 = 99.
        QCOMPARE(board.Font.lfHeight, 133 * 3 / 4);
    }

    // The QRect column only carries four numbers: its width and height slots hold the right and
    // bottom edges, not sizes.
    void zoomToFit_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("board");  // l, t, r, b in x, y, width, height
        // Each step is a tenth of the picture's size. Step -4 is scale 0.6, giving 384 x 288,
        // which fits 400 x 300; 0.7 would give 448 x 336. With the corner at 1, the edges fall at
        // 385 and 289.
        QTest::newRow("640x480 in 400x300") << QSize(400, 300) << QSize(640, 480) << -4 << QRect(1, 1, 385, 289);
        // Cells are whole pixels, so the board can be narrower than the picture: 640 in three
        // columns gives 213 each, 639 together, and a right edge of 640. At a tenth, 64 gives
        // three columns of 21 and a right edge of 64.
        QTest::newRow("fits already") << QSize(800, 600) << QSize(640, 480) << 0 << QRect(1, 1, 640, 481);
        // Fit stops at a tenth, which draws the picture, where it once went
        // on to scale 0 and an empty board.
        QTest::newRow("zero-width client") << QSize(0, 300) << QSize(640, 480) << -9 << QRect(1, 1, 64, 49);
        // The width would allow full size, but 480 * 0.7 = 336 is higher than 300, so the step is
        // -4 again.
        QTest::newRow("height decides") << QSize(1000, 300) << QSize(640, 480) << -4 << QRect(1, 1, 385, 289);
    }
    void zoomToFit()
    {
        QFETCH(QSize, client);
        QFETCH(QSize, picture);
        QFETCH(int, step);
        QFETCH(QRect, board);
        board_test::ShownBoard puzzle;
        puzzle.resize(client);
        puzzle.SetPicture(Gradient(picture.width(), picture.height()));
        puzzle.Unscramble();
        puzzle.LayOutPicture();
        // Zoom(0) takes no step in or out; it fits the board to the window, and the expected step
        // is the one it settles on.
        puzzle.Zoom(0);
        QCOMPARE(puzzle.Look.ZoomStep, step);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(puzzle.Look.BoardRect, (engine::TRect{board.x(), board.y(), board.width(), board.height()}));
        QCOMPARE(puzzle.Pieces[0][0]->CellX, 1);
        QCOMPARE(puzzle.Pieces[0][0]->CellY, 1);
    }

    void refusedZoomChangesNothing_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("direction");
        // In each of the two zoom-in rows, one side of the picture equals the client's while the
        // other has room to spare, so one full side is enough to refuse.
        QTest::newRow("in: as wide as the window") << QSize(640, 700) << QSize(640, 480) << 1;
        QTest::newRow("in: as high as the window") << QSize(900, 480) << QSize(640, 480) << 1;
        QTest::newRow("out: 100 x 80") << QSize(400, 300) << QSize(100, 80) << -1;
        // The height of 200 would still allow a smaller picture; the width of 100 alone stops it.
        QTest::newRow("out: 100 wide") << QSize(400, 300) << QSize(100, 200) << -1;
    }
    void refusedZoomChangesNothing()
    {
        QFETCH(QSize, client);
        QFETCH(QSize, picture);
        QFETCH(int, direction);
        RecordingBoard board;
        board.resize(client);
        board.SetPicture(Gradient(picture.width(), picture.height()));
        board.Unscramble();
        board.LayOutPicture();
        board.Zoom(0);
        // The case only means something if the fit left the zoom at 0, so that the refused step is
        // the first one tried.
        QCOMPARE(board.Look.ZoomStep, 0);
        const engine::TRect before = board.Look.BoardRect;
        board.Clear();
        board.Zoom(direction);
        QCOMPARE(board.Look.ZoomStep, 0);
        QCOMPARE(board.Look.BoardRect, before);
        // A refused zoom must not ask for a whole repaint either.
        QCOMPARE(board.Whole, 0);
    }

    void zoomStepThreeIsSinglePrecision()
    {
        board_test::ShownBoard board;
        board.resize(2000, 1500);
        board.SetPicture(Gradient(640, 480));
        board.Unscramble();
        board.LayOutPicture();
        board.Zoom(0);
        for (int i = 0; i < 3; ++i)
            board.Zoom(1);
        QCOMPARE(board.Look.ZoomStep, 3);
        // Three steps in is scale 1.3: 640 becomes 832, which three whole columns of 277 fill to
        // 831.
        QCOMPARE(board.Look.BoardRect.right - board.Look.BoardRect.left, 831);
        QCOMPARE(board.Pieces[0][1]->CellX - board.Pieces[0][0]->CellX, 277);
        // Zoom out walks back; fit-in fits the zoom and stretches the board to the window.
        board.Zoom(-1);
        QCOMPARE(board.Look.ZoomStep, 2);
        board.SetFitIn(true);
        QVERIFY(board.Look.FitIn);
        QCOMPARE(board.Look.ZoomStep, 0);
        // Fit-in sets the pitch from the window instead of the zoom: 1998 / 3 = 666.
        QCOMPARE(board.Pieces[0][1]->CellX - board.Pieces[0][0]->CellX, 666);
        QCOMPARE(board.Look.BoardRect.left, (2000 - 1998) / 2 + 1);
    }

    void pressDragReleaseElsewhereMovesThePressedPiece()
    {
        RecordingBoard board;
        StartLetters(board);
        board.SoundOn = true;
        engine::TTombol* above = board.Pieces[1][2];  // number 6, above the empty cell
        QTest::mousePress(&board, Qt::LeftButton, {}, Centre(*above));
        QCOMPARE(board.PressedPiece, above);
        QVERIFY(board.IsPressed(*above));
        // The point lies left of the board and below it, so the release hits no piece. The move
        // must come from the piece remembered at the press, not from what is under the mouse.
        QTest::mouseMove(&board, QPoint(-40, 300));
        QTest::mouseRelease(&board, Qt::LeftButton, {}, QPoint(-40, 300));
        // The move is queued: it has not happened when the release returns.
        QCOMPARE(board.PressedPiece, nullptr);
        QVERIFY(!board.IsPressed(*above));
        QCOMPARE(board.Pieces[2][2]->Number, 0);
        QCOMPARE(board.Moves, 0);
        // Runs the queued move; the checks above must come before this line and those below after
        // it.
        QCoreApplication::processEvents();
        QCOMPARE(board.Pieces[2][2]->Number, 6);
        QCOMPARE(board.Pieces[1][2]->Number, 0);
        QCOMPARE(board.CurEmptyY, 1);
        QCOMPARE(board.Moves, 1);
        QCOMPARE(board.Sounds.size(), 1);
        QCOMPARE(board.Sounds.at(0), engine::SoundClick);
    }

    void slideRepaintsOnlyTheCellsItChanged()
    {
        RecordingBoard board;
        StartLetters(board);
        // Lets anything the setup queued run first, so that Clear leaves an empty record for the
        // click.
        QCoreApplication::processEvents();
        board.Clear();
        // Two pieces of the bottom row slide right toward the empty cell.
        QTest::mouseClick(&board, Qt::LeftButton, {}, Centre(*board.Pieces[2][0]));
        QCoreApplication::processEvents();
        QCOMPARE(Numbers(board), (QList<int>{1, 2, 3, 4, 5, 6, 0, 7, 8}));
        QCOMPARE(board.Whole, 0);
        // A set, because the same cell may be asked for more than once; what counts is that all
        // three cells of the row appear and nothing else does.
        QSet<QPair<int, int>> cells;
        for (const QRect& r : board.Rects) {
            bool known = false;
            for (int c = 0; c < 3; ++c)
                if (r == view::TPuzzle::CellRect(*board.Pieces[2][c])) {
                    cells.insert({c, 2});
                    known = true;
                }
            QVERIFY2(known, "a repaint outside the row that moved");
        }
        QCOMPARE(cells.size(), 3);
        // The pieces painted at their new places, the empty cell left to the background.
        const QImage img = board_test::Render(board);
        // The clicked cell is now the empty one and shows the background grey. The next check
        // reads the left edge of the cell that was empty, where a piece's edge colour must now
        // stand.
        QCOMPARE(img.pixel(Centre(*board.Pieces[2][0])), qRgb(0x80, 0x80, 0x80));
        QCOMPARE(img.pixel(board.Pieces[2][2]->CellX, board.Pieces[2][2]->CellY + 10), qRgb(0xE0, 0xE0, 0xE0));
    }

    void pressIntoGapOrMarginPressesNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        // With the grid on, the first cell covers x 2 to 100 and the second starts at 102, so 101
        // belongs to neither. The margin points lie before the board's corner at 2, 2.
        QTest::newRow("grid gap") << QPoint(101, 30);
        QTest::newRow("left margin") << QPoint(0, 30);
        QTest::newRow("top margin") << QPoint(50, 1);
    }
    void pressIntoGapOrMarginPressesNothing()
    {
        QFETCH(QPoint, point);
        board_test::ShownBoard board;
        // Set before StartLetters so that the board is laid out with the gaps in it.
        board.Look.ShowGrid = true;
        StartLetters(board);
        QTest::mousePress(&board, Qt::LeftButton, {}, point);
        QCOMPARE(board.PressedPiece, nullptr);
        // Released over number 8, which is beside the empty cell and could slide. A release
        // without a pressed piece must not move it.
        QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre(*board.Pieces[2][1]));
        QCoreApplication::processEvents();
        QCOMPARE(board.Moves, 0);
        QCOMPARE(Numbers(board), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    }

    void pressWhileNotPlayingShowsTheMessage()
    {
        board_test::ShownBoard board;
        testing_support::ScriptedPrompts& prompts = board.Prompted;
        StartLetters(board);
        // Number 6 could slide if a game were running, so the unchanged Moves and empty cell below
        // show that the message replaces the move.
        board.NotPlaying = true;
        QTest::mouseClick(&board, Qt::LeftButton, {}, Centre(*board.Pieces[1][2]));
        QCoreApplication::processEvents();
        QCOMPARE(prompts.Records.size(), std::size_t(1));
        QCOMPARE(prompts.Records[0].kind, QString("message"));
        QCOMPARE(prompts.Records[0].text, QString("Select Game | Scramble or press <F2> to start a new game."));
        QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Information);
        QCOMPARE(prompts.Records[0].buttons, platform::MsgButtons::Ok);
        QCOMPARE(board.Moves, 0);
        QCOMPARE(board.Pieces[2][2]->Number, 0);
        // A right click is not a press of a piece and shows nothing.
        QTest::mouseClick(&board, Qt::RightButton, {}, Centre(*board.Pieces[1][2]));
        QCOMPARE(prompts.Records.size(), std::size_t(1));
    }

    void jigsawPickStaysPressedAndSwaps()
    {
        RecordingBoard board;
        StartLetters(board);
        board.SetPuzzleType(engine::Jigsaw);
        board.NotPlaying = false;
        board.SoundOn = true;
        engine::TTombol* first = board.Pieces[0][0];
        engine::TTombol* second = board.Pieces[1][2];
        QTest::mouseClick(&board, Qt::LeftButton, {}, Centre(*first));
        // Pressed from the button-down until the pick is made, and after it.
        QVERIFY(board.IsPressed(*first));
        QCoreApplication::processEvents();
        // In a jigsaw, CurEmptyX and CurEmptyY hold the picked piece, here column 0, row 0. The
        // pick alone does not count as a move.
        QCOMPARE(board.CurEmptyX, 0);
        QCOMPARE(board.CurEmptyY, 0);
        QVERIFY(board.IsPressed(*first));
        QCOMPARE(board.Moves, 0);
        board.Clear();
        QTest::mouseClick(&board, Qt::LeftButton, {}, Centre(*second));
        QCoreApplication::processEvents();
        // The piece objects stay in their cells and only the numbers change places, so the
        // pointers taken before the swap remain good for these checks.
        QCOMPARE(first->Number, 6);
        QCOMPARE(second->Number, 1);
        QVERIFY(!board.IsPressed(*first));
        QVERIFY(!board.IsPressed(*second));
        QCOMPARE(board.Moves, 1);
        QCOMPARE(board.Sounds.size(), 2);
        QCOMPARE(board.Sounds.at(1), engine::SoundSwap);
        for (const QRect& r : board.Rects)
            QVERIFY(r == view::TPuzzle::CellRect(*first) || r == view::TPuzzle::CellRect(*second));
        QCOMPARE(board.Whole, 0);
    }

    void solvingSignalsInOrder()
    {
        board_test::ShownBoard board;
        StartLetters(board);
        // The empty cell goes to the middle of the bottom row, which leaves the board one move
        // from solved.
        board.MoveEmptyLeft(true);  // piece 8 now at the far right
        QStringList events;
        board.OnMoved = [&] { events << "moved"; };
        // The text records whether the game had already ended when the handler ran: NotPlaying
        // must be true before OnSolved is called.
        board.OnSolved = [&] { events << (board.NotPlaying ? "solved" : "solved while playing"); };
        QTest::mouseClick(&board, Qt::LeftButton, {}, Centre(*board.Pieces[2][2]));
        QCoreApplication::processEvents();
        QCOMPARE(events, (QStringList{"moved", "solved"}));
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QList<int>>("numbers");
        const QList<int> home{1, 2, 3, 4, 5, 6, 7, 8, 0};
        // A key names the way the piece travels, so the empty cell goes the opposite way: Right
        // brings 8 from column 1 into column 2.
        QTest::newRow("right: left neighbour slides in") << int(Qt::Key_Right) << true << true
                                                         << QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 8};
        QTest::newRow("down: upper neighbour slides in") << int(Qt::Key_Down) << true << true
                                                         << QList<int>{1, 2, 3, 4, 5, 0, 7, 8, 6};
        // No piece lies to the right of the empty cell, so nothing moves, yet the key still counts
        // as handled. Only a key that is no arrow, or a board with no game, returns false.
        QTest::newRow("left at the last column") << int(Qt::Key_Left) << true << true << home;
        QTest::newRow("up at the last row") << int(Qt::Key_Up) << true << true << home;
        QTest::newRow("not an arrow") << int(Qt::Key_A) << true << false << home;
        QTest::newRow("no game") << int(Qt::Key_Right) << false << false << home;
    }
    void arrowKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, playing);
        QFETCH(bool, handled);
        QFETCH(QList<int>, numbers);
        board_test::ShownBoard board;
        StartLetters(board);
        board.NotPlaying = !playing;
        QCOMPARE(board.HandleKey(key), handled);
        QCOMPARE(Numbers(board), numbers);
    }

    void keyPressReachesTheBoard()
    {
        board_test::ShownBoard board;
        StartLetters(board);
        // Goes through the widget's key event, where arrowKeys calls HandleKey directly. Right
        // takes the empty cell from column 2 to 1, and Left brings it back.
        QTest::keyClick(&board, Qt::Key_Right);
        QCOMPARE(board.CurEmptyX, 1);
        QTest::keyClick(&board, Qt::Key_Left);
        QCOMPARE(board.CurEmptyX, 2);
    }

    void optionSettersRepaintAndRelayout()
    {
        RecordingBoard board;
        StartLetters(board);
        board.Clear();
        board.SetPiecesColor(0x00FF00);
        QCOMPARE(board.Pieces[1][1]->Color, engine::TColor(0x00FF00));
        QVERIFY(board.Whole > 0);
        board.Clear();
        board.SetBackgroundColor(0x000080);
        QCOMPARE(board.BackgroundColor(), engine::TColor(0x000080));
        QVERIFY(board.Whole > 0);

        platform::FontDescription lf;
        lf.lfFaceName = "Liberation Serif";
        lf.lfWeight = 700;
        lf.lfHeight = 5;
        // SetFont writes to the description passed in: the height of 5 is replaced by the size for
        // the present cells, 20 by 49, and the caller's lf then equals the board's Font.
        board.SetFont(lf, 0x0000FF);
        QCOMPARE(lf.lfWidth, 20);
        QCOMPARE(lf.lfHeight, 49);
        QCOMPARE(board.Font, lf);
        QCOMPARE(board.Look.FontColor, engine::TColor(0x0000FF));
        QCOMPARE(board.LabelFont().weight(), QFont::Bold);
        // A layout keeps the face and weight and sets the size from the pitch.
        board.resize(602, 400);
        board.LayOut();
        QCOMPARE(board.Font.lfFaceName, std::string("Liberation Serif"));
        QCOMPARE(board.Font.lfWeight, 700);
        // 602 wide gives a pitch of 200, and 200 / 5 = 40.
        QCOMPARE(board.Font.lfWidth, 40);
    }
};

// Supplies main, which runs the private slots as tests and calls a slot ending in _data first to
// fill the table for the test of the same name.
QTEST_MAIN(TestBoardWindow)
#include "test_board_window.moc"
