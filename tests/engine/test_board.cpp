// Board model and moves: construction, mouse and key moves of both puzzle
// types, the solved test with its notifications, the misplaced count, labels.
#include "engine/board.h"
#include "support/recording_events.h"

#include <QtTest>

using namespace engine;
using testing_support::RecordingEvents;

namespace {

// A board with a game in progress: the notifications and sounds are logged.
struct Fixture {
    // Leaves the board in home order with the game running. For 3 x 3 that is 1 to 8 row by row
    // with the empty cell, number 0, at (2, 2), and the expected lists in the tests start from
    // there.
    explicit Fixture(int columns = 3, int rows = 3, std::uint8_t type = Sliding)
        : Board(columns, rows, &Events)
    {
        Events.Board = &Board;
        Board.SoundOn = true;
        // The type is set before SetPieces lays out the board. A Jigsaw fixture then starts with
        // CurEmptyX at -1, a Sliding one with the empty cell in the last corner.
        Board.PuzzleType = type;
        Board.SetPieces(columns, rows);
        // Set by hand because no Scramble starts a game here; with NotPlaying true, KeyMove
        // refuses the key. Clearing the log last keeps set-up notifications out of what the tests
        // compare.
        Board.NotPlaying = false;
        Events.Log.clear();
    }
    // Must stay declared before Board: members are built in this order and destroyed in reverse,
    // so the recorder whose address Board is given exists for the board's whole life.
    RecordingEvents Events;
    engine::Board Board;
    // Takes the column first, as the tests write positions, while Pieces is indexed by row first.
    TTombol* Cell(int column, int row) { return Board.Pieces[row][column]; }
    // The numbers row by row, so cell (c, r) is at index r * PiecesX + c; on a 3 x 3 board (1, 2)
    // is index 7. The empty cell reads 0.
    QList<int> Numbers() const
    {
        QList<int> list;
        for (int r = 0; r < Board.PiecesY; ++r)
            for (int c = 0; c < Board.PiecesX; ++c)
                list << Board.Pieces[r][c]->Number;
        return list;
    }
};

} // namespace

class PuzzleTest : public QObject {
    Q_OBJECT
private slots:
    void construction()
    {
        engine::Board board(2, 5);
        // The 2 columns asked for come out as 3, while the 5 rows are kept, so the empty cell's
        // home is (2, 4).
        QCOMPARE(board.PiecesX, 3);
        QCOMPARE(board.PiecesY, 5);
        QCOMPARE(board.EmptyX, 2);
        QCOMPARE(board.EmptyY, 4);
        QCOMPARE(board.CurEmptyX, 2);
        QCOMPARE(board.CurEmptyY, 4);
        QCOMPARE(board.GameKind, Alphabet);
        QCOMPARE(board.PuzzleType, Sliding);
        QVERIFY(board.NotPlaying);
        // Row 19, column 7 lies outside the 3 x 5 board in play, yet its cell exists and already
        // has its owner, position and home.
        const TTombol& c = *board.Pieces[19][7];
        QCOMPARE(c.Owner, &board);
        QCOMPARE(c.PosX, 7);
        QCOMPARE(c.PosY, 19);
        QCOMPARE(c.HomeX, 7);
        QCOMPARE(c.HomeY, 19);
        QCOMPARE(c.Number, 0);
        QCOMPARE(c.Color, TColor(0xC0C0C0));
        QVERIFY(c.Shown);
    }

    void labels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        // The values sit on both sides of each change in the pattern. 1 to 52 give one letter, A
        // to Z then a to z; from 53 on there are two, counted in 52s. For 400: 400 - 53 = 347 = 6
        // * 52 + 35, so the seventh letter, G, then the 36th, j.
        const struct { int n; const char* s; } letters[] = {{1, "A"}, {26, "Z"}, {27, "a"}, {52, "z"}, {53, "AA"},
                                                             {78, "AZ"}, {79, "Aa"}, {104, "Az"}, {105, "BA"},
                                                             {400, "Gj"}};
        for (auto l : letters)
            QTest::addRow("alphabet %d", l.n) << int(Alphabet) << l.n << QString(l.s);
        QTest::addRow("numeric 7") << int(Numeric) << 7 << "7";
        QTest::addRow("numeric 400") << int(Numeric) << 400 << "400";
    }
    void labels()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(QString, label);
        QCOMPARE(QString::fromStdString(PieceLabel(std::uint8_t(kind), number)), label);
    }

    // The empty cell starts at (2, 2) and the release is two cells away, so 7 and 8 both shift
    // right. The whole slide counts as one move: one "moved" and one sound, not one for each
    // piece.
    void slideAlongRow()
    {
        Fixture f;
        QCOMPARE(f.Board.MovePiece(f.Cell(0, 2)), 0);
        QCOMPARE(f.Board.CurEmptyX, 0);
        QCOMPARE(f.Board.CurEmptyY, 2);
        QCOMPARE(f.Numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 0, 7, 8}));
        QCOMPARE(f.Events.Only("moved").size(), 1);
        QCOMPARE(f.Events.Only("sound"), QStringList{"sound 11"});
        // Only the cells of the row were repainted or invalidated.
        for (const QString& s : f.Events.Only("paint") + f.Events.Only("inval"))
            QVERIFY2(s.endsWith(",2"), qPrintable(s));
        QVERIFY(!f.Cell(0, 2)->Shown);
        QCOMPARE(f.Board.CountMisplaced(), 2);
    }

    // Pieces 4, 8 and 12 each drop one row. A piece takes its home along: 12 now stands in row 3
    // but its home row is still 2, which is what makes it count as misplaced.
    void slideAlongColumn()
    {
        Fixture f(4, 4);
        f.Board.MovePiece(f.Cell(3, 0));
        QCOMPARE(f.Board.CurEmptyY, 0);
        QCOMPARE(f.Cell(3, 3)->Number, 12);
        QCOMPARE(f.Cell(3, 3)->HomeY, 2);
        QCOMPARE(f.Cell(3, 1)->Number, 4);
        QCOMPARE(f.Board.CountMisplaced(), 3);
    }

    // Releases below and right of the empty cell: the pieces in between slide
    // toward it, the released cell ends empty.
    void slideTowardEmpty_data()
    {
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<int>("emptyY");
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<int>("releaseY");
        QTest::addColumn<QList<int>>("numbers");
        // With its home at (1, 0) the empty cell replaces number 2. Releasing on (1, 2) moves 5 up
        // to row 0 and 8 up to row 1, and leaves (1, 2) empty.
        QTest::newRow("up the column") << 1 << 0 << 1 << 2 << QList<int>{1, 5, 3, 4, 8, 6, 7, 0, 9};
        QTest::newRow("left along the row") << 0 << 1 << 2 << 1 << QList<int>{1, 2, 3, 5, 6, 0, 7, 8, 9};
    }
    void slideTowardEmpty()
    {
        QFETCH(int, emptyX);
        QFETCH(int, emptyY);
        QFETCH(int, releaseX);
        QFETCH(int, releaseY);
        Fixture f;
        f.Board.EmptyX = emptyX;
        f.Board.EmptyY = emptyY;
        // Unscramble puts the pieces home around the new empty cell. The game is then set running
        // again and the log cleared, as the fixture did for the old layout.
        f.Board.Unscramble();
        f.Board.NotPlaying = false;
        f.Events.Log.clear();
        QCOMPARE(f.Board.MovePiece(f.Cell(releaseX, releaseY)), 0);
        QTEST(f.Numbers(), "numbers");
        QCOMPARE(f.Board.CurEmptyX, releaseX);
        QCOMPARE(f.Board.CurEmptyY, releaseY);
        QVERIFY(!f.Cell(releaseX, releaseY)->Shown);
        QCOMPARE(f.Events.Only("moved").size(), 1);
        QCOMPARE(f.Events.Only("sound"), QStringList{"sound 11"});
    }

    void releaseOnEmptyCellNotifies()
    {
        Fixture f;
        // Takes the board out of home order first: 8 goes to (2, 2) and the empty cell to (1, 2).
        // The release there moves no piece but still returns 0 and is notified like a move.
        f.Board.MoveEmptyLeft(false);
        f.Events.Log.clear();
        QCOMPARE(f.Board.MovePiece(f.Cell(1, 2)), 0);
        QCOMPARE(f.Events.Log, (QStringList{"moved", "sound 11"}));
        QCOMPARE(f.Numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 8}));
    }

    // (0, 0) shares neither row nor column with the empty cell at (2, 2), so there is no line to
    // slide along; -1 tells this apart from the 0 of an accepted release.
    void releaseOffLineDoesNothing()
    {
        Fixture f;
        QCOMPARE(f.Board.MovePiece(f.Cell(0, 0)), -1);
        QVERIFY(f.Events.Log.isEmpty());
    }

    void solvingSlideNotifiesInOrderWithoutSound_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("mouse") << false;
        QTest::newRow("arrow key") << true;
    }
    void solvingSlideNotifiesInOrderWithoutSound()
    {
        QFETCH(bool, byKey);
        Fixture f;
        // One step from solved: 8 stands at (2, 2) with the empty cell to its left, so either the
        // Left key or a release on 8 brings it home.
        f.Board.MoveEmptyLeft(false);
        f.Events.Log.clear();
        if (byKey)
            QVERIFY(f.Board.KeyMove(Direction::Left));
        else
            f.Board.MovePiece(f.Cell(2, 2));
        QCOMPARE(f.Events.Only("moved") + f.Events.Only("solved") + f.Events.Only("sound"),
                 (QStringList{"moved", "solved"}));
        // The list compared above is joined from three filtered lists and has a fixed order of its
        // own, so the real order has to be read from the log. Both entries are known to be there
        // by now, so neither index is -1.
        QVERIFY(f.Events.Log.indexOf("moved") < f.Events.Log.indexOf("solved"));
        QVERIFY(f.Board.NotPlaying);
    }

    void emptyHomeTopLeft()
    {
        Fixture f;
        f.Board.EmptyX = 0;
        f.Board.EmptyY = 0;
        f.Board.Unscramble();
        QCOMPARE(f.Numbers(), (QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(f.Board.CurEmptyX, 0);
        f.Board.NotPlaying = false;
        // Brings 2 to (0, 0) and the empty cell to (1, 0). The release on (0, 0) then sends 2 back
        // and solves the board with the empty cell in the first corner instead of the last.
        f.Board.MoveEmptyRight(true);
        f.Events.Log.clear();
        f.Board.MovePiece(f.Cell(0, 0));
        QCOMPARE(f.Events.Only("solved").size(), 1);
        // The letters start at B: the top-left home's A does not exist.
        QCOMPARE(QString::fromStdString(PieceLabel(Alphabet, f.Cell(1, 0)->Number)), "B");
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");  // an engine::Direction
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<int>("emptyY");
        QTest::addColumn<bool>("moves");
        // The empty cell starts at (1, 1) of a 3 x 3 board.
        QTest::newRow("left brings the right piece") << int(Direction::Left) << 2 << 1 << true;
        QTest::newRow("right brings the left piece") << int(Direction::Right) << 0 << 1 << true;
        QTest::newRow("up brings the piece below") << int(Direction::Up) << 1 << 2 << true;
        QTest::newRow("down brings the piece above") << int(Direction::Down) << 1 << 0 << true;
    }
    // A key names the way a piece travels, so the empty cell goes the opposite way: on Left the
    // piece at (2, 1) moves to (1, 1) and the empty cell ends at (2, 1).
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, emptyX);
        QFETCH(int, emptyY);
        Fixture f;
        f.Board.MoveEmptyLeft(false);
        f.Board.MoveEmptyUp(false);
        f.Events.Log.clear();
        QVERIFY(f.Board.KeyMove(Direction(key)));
        QCOMPARE(f.Board.CurEmptyX, emptyX);
        QCOMPARE(f.Board.CurEmptyY, emptyY);
        QCOMPARE(f.Events.Only("moved").size(), 1);
        QCOMPARE(f.Events.Only("sound"), QStringList{"sound 11"});
    }

    void keyAtEdgeDoesNothingAtAll()
    {
        Fixture f;  // empty cell in the last column
        // Left needs a piece to the right of the empty cell, and column 2 is the last. KeyMove
        // still returns true, so its result means the key belonged to a running sliding game, not
        // that something moved.
        QVERIFY(f.Board.KeyMove(Direction::Left));
        QVERIFY(f.Events.Log.isEmpty());
        QCOMPARE(f.Board.CurEmptyX, 2);
    }

    void keysIgnoredWithoutSlidingGame()
    {
        Fixture idle;
        idle.Board.NotPlaying = true;
        QVERIFY(!idle.Board.KeyMove(Direction::Right));
        Fixture jigsaw(3, 3, Jigsaw);
        QVERIFY(!jigsaw.Board.KeyMove(Direction::Right));
        QVERIFY(idle.Events.Log.isEmpty() && jigsaw.Events.Log.isEmpty());
    }

    // In a jigsaw CurEmptyX and CurEmptyY hold the picked cell, -1 when there is none. The first
    // release picks, a second on the same cell drops the pick, and one on another cell swaps the
    // two.
    void jigsawSelectDeselectSwap()
    {
        Fixture f(3, 3, Jigsaw);
        QCOMPARE(f.Board.CurEmptyX, -1);
        // Different slices, and a colour on just one cell, make it visible which fields a swap
        // exchanges and which stay.
        f.Cell(0, 0)->SrcRect = {0, 0, 10, 10};
        f.Cell(2, 1)->SrcRect = {20, 10, 30, 20};
        f.Cell(2, 1)->Color = 0x123456;
        const TTombol before = *f.Cell(2, 1);

        f.Board.MovePiece(f.Cell(0, 0));
        QCOMPARE(f.Board.CurEmptyX, 0);
        QCOMPARE(f.Events.Log, QStringList{"sound 11"});  // selecting notifies nobody

        f.Events.Log.clear();
        f.Board.MovePiece(f.Cell(0, 0));
        QCOMPARE(f.Board.CurEmptyX, -1);
        QCOMPARE(f.Events.Log, (QStringList{"paint 0,0", "sound 11"}));

        f.Board.MovePiece(f.Cell(0, 0));
        f.Events.Log.clear();
        f.Board.MovePiece(f.Cell(2, 1));
        QCOMPARE(f.Events.Log, (QStringList{"paint 0,0", "paint 2,1", "moved", "sound 10"}));
        // Number, SrcRect and home travel with the piece; position, colour and cell geometry
        // belong to the cell and stay. So (0, 0) now holds 6, the piece whose home is (2, 1): 1 *
        // 3 + 2 + 1.
        const TTombol& moved = *f.Cell(0, 0);
        QCOMPARE(moved.Number, 6);
        QCOMPARE(moved.SrcRect, (TRect{20, 10, 30, 20}));
        QCOMPARE(moved.HomeX, 2);
        QCOMPARE(moved.HomeY, 1);
        QCOMPARE(moved.PosX, 0);
        QCOMPARE(moved.PosY, 0);
        QCOMPARE(moved.Color, TColor(0xC0C0C0));
        const TTombol& other = *f.Cell(2, 1);
        QCOMPARE(other.Number, 1);
        QCOMPARE(other.SrcRect, (TRect{0, 0, 10, 10}));
        QCOMPARE(other.HomeX, 0);
        QCOMPARE(other.PosX, 2);
        QCOMPARE(other.Color, before.Color);
        QCOMPARE(other.CellX, before.CellX);
        QCOMPARE(other.CellWidth, before.CellWidth);
        QCOMPARE(f.Board.CurEmptyX, -1);
        QCOMPARE(f.Board.CountMisplaced(), 2);

        // Swapping back solves the puzzle: no swap sound, selection gone.
        f.Board.MovePiece(f.Cell(2, 1));
        // Cleared after the pick, so that the pick's own sound is not in the list compared below.
        f.Events.Log.clear();
        f.Board.MovePiece(f.Cell(0, 0));
        QCOMPARE(f.Events.Log, (QStringList{"paint 2,1", "paint 0,0", "moved", "board", "solved"}));
        QVERIFY(f.Board.NotPlaying);
        QCOMPARE(f.Board.CurEmptyX, -1);
    }

    void soundOff()
    {
        Fixture f;
        f.Board.SoundOn = false;
        // The same slide as in slideAlongRow, which logs "sound 11" when sound is on.
        f.Board.MovePiece(f.Cell(0, 2));
        QVERIFY(f.Events.Only("sound").isEmpty());
    }

    void countMisplaced()
    {
        Fixture f;
        QCOMPARE(f.Board.CountMisplaced(), 0);
        // Down moves 6 from (2, 1) into the corner. The empty cell has left its home too, but only
        // the piece counts.
        f.Board.KeyMove(Direction::Down);
        QCOMPARE(f.Board.CountMisplaced(), 1);
    }

    // The cell a piece left keeps that piece's home, so after the empty cell
    // doubles back its stale home is not where it stands; it must not count.
    void countMisplacedSkipsTheEmptyCell()
    {
        Fixture f;
        f.Board.MoveEmptyLeft(false);
        f.Board.MoveEmptyLeft(false);
        // 8 and then 7 have shifted right; this step sends 7 back home. The empty cell ends at (1,
        // 2) with 7's home (0, 2) left in it, and 8 at (2, 2) is the one piece away.
        f.Board.MoveEmptyRight(false);
        const TTombol& empty = *f.Cell(f.Board.CurEmptyX, f.Board.CurEmptyY);
        QCOMPARE(empty.Number, 0);
        QVERIFY(empty.HomeX != empty.PosX || empty.HomeY != empty.PosY);
        // A piece is at home exactly when its number is the home order's.
        int away = 0;
        const QList<int> numbers = f.Numbers();
        for (int i = 0; i < numbers.size(); ++i)
            away += numbers[i] != 0 && numbers[i] != i + 1;
        QCOMPARE(away, 1);
        QCOMPARE(f.Board.CountMisplaced(), away);
    }

    // With false as its second argument SetNumber changes the number alone: Shown keeps its old
    // value even when the number becomes or stops being 0, and nothing is logged.
    void setNumberWithoutRedrawKeepsShown()
    {
        Fixture f;
        TTombol& hidden = *f.Cell(2, 2);
        TTombol& shown = *f.Cell(0, 0);
        hidden.SetNumber(5, false);
        shown.SetNumber(0, false);
        QVERIFY(!hidden.Shown);
        QVERIFY(shown.Shown);
        QCOMPARE(hidden.Number, 5);
        QCOMPARE(shown.Number, 0);
        QVERIFY(f.Events.Log.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, without a GUI, so a test added here must not need
// windows or pixmaps.
QTEST_GUILESS_MAIN(PuzzleTest)
#include "test_board.moc"
