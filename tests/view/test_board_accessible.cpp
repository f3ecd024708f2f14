// What a screen reader gets from the board: a canvas named by its size, a
// description that follows the game (in progress or not, the incorrect
// pieces, the empty cell of a sliding game, the keyboard cursor of a
// jigsaw game), and a change event after each move.
#include "board_helpers.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

class TestBoardAccessible : public QObject {
    Q_OBJECT

private slots:
    void canvasNamedBySize_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("name");
        QTest::newRow("3 x 3") << 3 << 3 << "Puzzle board, 3 x 3";
        // Rows first, as the status pane counts them.
        QTest::newRow("5 columns, 4 rows") << 5 << 4 << "Puzzle board, 4 x 5";
    }
    void canvasNamedBySize()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, name);
        board_test::ShownBoard board(nullptr, 3, 3);
        board_test::StartLetters(board);
        QVERIFY(board.SetPieces(columns, rows));
        QCOMPARE(board.accessibleName(), name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&board);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Canvas);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), board.accessibleDescription());
    }

    void slidingDescriptionFollowsEveryMove()
    {
        board_test::ShownBoard board;
        board_test::StartLetters(board);
        board.Unscramble();  // no game: the empty cell at its home, bottom right
        QCoreApplication::processEvents();  // the cells' repaints are through
        QCOMPARE(board.accessibleDescription(), QString("No game in progress. Empty space at row 3, column 3."));
        board.NotPlaying = false;
        // Offscreen, no assistive tool listens: the signal stands for the
        // change events sent with it.
        QSignalSpy told(&board, &view::TPuzzle::accessibleTextChanged);
        QVERIFY(board.HandleKey(Qt::Key_Right));  // the left neighbour slides in
        QCOMPARE(board.accessibleDescription(),
                 QString("Game in progress, incorrect pieces: 1. Empty space at row 3, column 2."));
        QCOMPARE(told.size(), 1);
        QVERIFY(board.HandleKey(Qt::Key_Down));
        QCOMPARE(board.accessibleDescription(),
                 QString("Game in progress, incorrect pieces: 2. Empty space at row 2, column 2."));
        QCOMPARE(told.size(), 2);
        QVERIFY(board.HandleKey(Qt::Key_Down));
        QCOMPARE(board.accessibleDescription(),
                 QString("Game in progress, incorrect pieces: 3. Empty space at row 1, column 2."));
        QCOMPARE(told.size(), 3);
        // A move refused at the edge changes nothing, and says nothing.
        QVERIFY(board.HandleKey(Qt::Key_Down));
        QCOMPARE(told.size(), 3);
    }

    void solvedGameIsNoLongerInProgress()
    {
        board_test::ShownBoard board;
        board_test::StartLetters(board);
        board.MoveEmptyLeft(true);
        QTest::mouseClick(&board, Qt::LeftButton, {}, board_test::Centre(*board.Pieces[2][2]));
        QCoreApplication::processEvents();
        QVERIFY(board.NotPlaying);
        QCOMPARE(board.accessibleDescription(), QString("No game in progress. Empty space at row 3, column 3."));
    }

    void jigsawDescriptionNamesTheCursor()
    {
        board_test::ShownBoard board;
        board_test::StartLetters(board);
        board.SetPuzzleType(engine::Jigsaw);
        board.Unscramble();
        QCoreApplication::processEvents();
        board.NotPlaying = false;
        QVERIFY(board.SwapPieces(board.Pieces[0][0], board.Pieces[0][1]));
        QCOMPARE(board.accessibleDescription(), QString("Game in progress, incorrect pieces: 2."));
        QVERIFY(board.HandleKey(Qt::Key_Right));  // shows the cursor where it was last
        QCOMPARE(board.accessibleDescription(),
                 QString("Game in progress, incorrect pieces: 2. Cursor at row 1, column 1."));
        QVERIFY(board.HandleKey(Qt::Key_Right));
        QVERIFY(board.HandleKey(Qt::Key_Down));
        QCOMPARE(board.accessibleDescription(),
                 QString("Game in progress, incorrect pieces: 2. Cursor at row 2, column 2."));
        QSignalSpy told(&board, &view::TPuzzle::accessibleTextChanged);
        // Space picks the piece under the cursor, and on the other cell swaps.
        QVERIFY(board.HandleKey(Qt::Key_Up));
        QVERIFY(board.HandleKey(Qt::Key_Left));
        QVERIFY(board.HandleKey(Qt::Key_Space));
        QCoreApplication::processEvents();
        QVERIFY(board.HandleKey(Qt::Key_Right));
        QVERIFY(board.HandleKey(Qt::Key_Space));
        QCoreApplication::processEvents();
        QVERIFY(!told.isEmpty());
        QVERIFY2(board.accessibleDescription().startsWith("Game in progress, incorrect pieces: 0.")
                     || board.accessibleDescription().startsWith("No game in progress."),
                 qPrintable(board.accessibleDescription()));
    }
};

QTEST_MAIN(TestBoardAccessible)
#include "test_board_accessible.moc"
