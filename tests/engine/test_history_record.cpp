// The history as plain data: recorded and restored it undoes and redoes to
// the very positions it did before, with its count and help mark; a past
// that does not lead to the board by the rules' own moves is refused whole;
// a past too long loses its oldest moves and is still accepted.
#include "engine/history_record.h"
#include "engine/board.h"
#include "support/recording_events.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace engine;
using testing_support::RecordingEvents;

namespace {

// Copies slice, number and home of each cell in reading order, so two boards compare with ==.
// Whether a cell is shown, and where the empty cell or selection stands, is left out.
std::vector<CellContent> Position(const engine::Board& b)
{
    std::vector<CellContent> cells;
    for (int r = 0; r < b.PiecesY; ++r)
        for (int c = 0; c < b.PiecesX; ++c) {
            const TTombol& t = *b.Pieces[r][c];
            cells.push_back({t.SrcRect, t.Number, t.HomeX, t.HomeY});
        }
    return cells;
}

struct Game {
    explicit Game(std::uint8_t type, std::uint32_t seed = 11) : Random(seed), Board(4, 3, &Events, &Random)
    {
        // Events and the board point at each other: the constructor handed the board &Events, and
        // this gives the way back.
        Events.Board = &Board;
        // The type goes in before SetPieces, which hides a cell on a sliding board and shows them
        // all on a jigsaw.
        Board.PuzzleType = type;
        // 400 x 300 on 4 x 3 cells makes slices of 100 x 100, all different, so a slice that lands
        // on the wrong piece shows up in Position.
        Board.SetPictureSize(400, 300);
        Board.SetPieces(4, 3);
        Board.Scramble();
    }
    TTombol* Cell(int x, int y) { return Board.Pieces[y][x]; }
    // Plays a few moves of every kind the rules have, then undoes two:
    // the positions on the way, the last two undone.
    std::vector<std::vector<CellContent>> Play()
    {
        // The start goes in first, so seen[i] is the board after i moves: five entries for four
        // moves.
        std::vector<std::vector<CellContent>> seen{Position(Board)};
        if (Board.IsSliding()) {
            // Picks the cell that many columns to the left of the empty one, or to the right where
            // the left has no room. With 2 steps on four columns an empty cell at 1 gives 3, and
            // one at 2 gives 0.
            const auto row = [&](int steps) {
                const int x = Board.CurEmptyX >= steps ? Board.CurEmptyX - steps : Board.CurEmptyX + steps;
                return Cell(x, Board.CurEmptyY);
            };
            Board.MovePiece(row(2));
            seen.push_back(Position(Board));
            // The key names the way the piece goes, not the empty cell: Down needs a piece above
            // the gap, hence a row above it.
            Board.KeyMove(Board.CurEmptyY > 0 ? Direction::Down : Direction::Up);
            seen.push_back(Position(Board));
            Board.MovePiece(Cell(Board.CurEmptyX, Board.CurEmptyY == 0 ? 2 : 0));
            seen.push_back(Position(Board));
            Board.MovePiece(row(1));
            seen.push_back(Position(Board));
        } else {
            // Two clicks make one swap: the first selects, the second exchanges, so a position is
            // noted once per pair. The eight cells are all different, so no swap takes back
            // another.
            const int pairs[][4] = {{0, 0, 3, 2}, {1, 1, 2, 0}, {3, 0, 0, 2}, {1, 2, 2, 1}};
            for (const auto& p : pairs) {
                Board.MovePiece(Cell(p[0], p[1]));
                Board.MovePiece(Cell(p[2], p[3]));
                seen.push_back(Position(Board));
            }
        }
        // Two undos leave two moves done and two to redo, with the board at seen[2]; the tests
        // below count on this split.
        Board.Undo();
        Board.Undo();
        return seen;
    }
    // Declaration order matters: members are built in this order, and the board's constructor
    // takes the addresses of the other two.
    RecordingEvents Events;
    ClockSeededRandom Random;
    engine::Board Board;
};

} // namespace

class HistoryRecordTest : public QObject {
    Q_OBJECT

private slots:
    void restoredPastUndoesAndRedoesAsBefore_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("sliding") << int(Sliding);
        QTest::newRow("jigsaw") << int(Jigsaw);
    }
    void restoredPastUndoesAndRedoesAsBefore()
    {
        QFETCH(int, type);
        // Braces, because with parentheses this line would declare a function with a parameter
        // called type.
        Game g{std::uint8_t(type)};
        const auto seen = g.Play();
        QVERIFY(!g.Board.NotPlaying);
        g.Board.History.HelpUsed = true;
        const HistoryRecord record = RecordHistory(g.Board.History);
        QCOMPARE(record.Moves.size(), std::size_t(4));
        QCOMPARE(record.Done, std::size_t(2));
        // Four moves and two undos: an undo adds to the count instead of taking from it.
        QCOMPARE(record.MoveCount, 6);
        QVERIFY(record.HelpUsed);

        // As a resumed game has it: the board as it was, no past.
        const std::uint32_t serial = g.Board.History.Serial();
        g.Board.History.Clear();
        QVERIFY(RestoreHistory(g.Board.History, record, g.Board));
        QVERIFY(g.Board.History.Serial() != serial);
        // The serial differs but the content does not, so a second recording must equal the first,
        // undone moves included.
        QVERIFY(RecordHistory(g.Board.History) == record);
        QCOMPARE(g.Board.History.Moves(), 6);
        QVERIFY(g.Board.History.HelpUsed);
        // The board stands at seen[2], so the two undos lead to seen[1] and then seen[0].
        for (int i = 1; i >= 0; --i) {
            QVERIFY(g.Board.Undo());
            QVERIFY(Position(g.Board) == seen[std::size_t(i)]);
        }
        QVERIFY(!g.Board.CanUndo());
        for (std::size_t i = 1; i < seen.size(); ++i) {
            QVERIFY(g.Board.Redo());
            QVERIFY(Position(g.Board) == seen[i]);
        }
        QVERIFY(!g.Board.CanRedo());
        // 6 restored, plus 2 undos and 4 redos.
        QCOMPARE(g.Board.History.Moves(), 12);
    }

    // Each one way to bend a good record; every one is refused and leaves
    // the history the board had.
    void refusedPasts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<std::function<void(HistoryRecord&)>>("bend");
        using Bend = std::function<void(HistoryRecord&)>;
        // Registers the same bend once for each puzzle type. The good record it gets has four
        // moves, two of them done, and a count of 6.
        const auto both = [](const char* name, Bend bend) {
            QTest::newRow(qPrintable(QString("sliding: ") + name)) << int(Sliding) << bend;
            QTest::newRow(qPrintable(QString("jigsaw: ") + name)) << int(Jigsaw) << bend;
        };
        both("more done than there are", [](HistoryRecord& r) { r.Done = r.Moves.size() + 1; });
        both("fewer counted than done", [](HistoryRecord& r) { r.MoveCount = 1; });
        both("negative count", [](HistoryRecord& r) { r.MoveCount = -1; });
        // The board stands after two moves; with Done at 1 the record claims it stands after one.
        both("one done move fewer", [](HistoryRecord& r) { --r.Done; });
        // The 12 cells of a 4 x 3 board are 0 to 11, so 12 is the first one past the end.
        both("cell past the board", [](HistoryRecord& r) { r.Moves[0].Changes.back().Cell = 12; });
        both("negative cell", [](HistoryRecord& r) { r.Moves[0].Changes.front().Cell = -1; });
        both("cells out of order", [](HistoryRecord& r) {
            std::swap(r.Moves[1].Changes.front(), r.Moves[1].Changes.back());
        });
        both("a change that changes nothing", [](HistoryRecord& r) {
            r.Moves[0].Changes[0].After = r.Moves[0].Changes[0].Before;
        });
        // Move 3 is one of the undone ones, so the moves still to be redone have to be checked
        // too.
        both("a move without changes", [](HistoryRecord& r) { r.Moves[3].Changes.clear(); });
        both("a number that is another piece's", [](HistoryRecord& r) {
            RecordedChange& c = r.Moves[0].Changes[0];
            // Gives a number from 1 to 11 that is never the old one: 4 becomes 5, 11 becomes 1, 0
            // becomes 1.
            c.After.Number = c.After.Number % 11 + 1;
        });
        both("a slice from elsewhere", [](HistoryRecord& r) { r.Moves[1].Changes[0].Before.SrcRect.left += 1; });
        // Flipping the lowest bit turns 0 into 1 and 2 into 3 and back, so the home stays on the
        // board and is wrong only by content.
        both("an undone move that does not follow", [](HistoryRecord& r) { r.Moves[3].Changes[0].Before.HomeX ^= 1; });
        for (const std::uint8_t type : {Sliding, Jigsaw}) {
            Game other(type, 99);
            other.Play();
            // Kept by value in the bend: the other game is gone at the end of this pass, long
            // before the bend runs.
            const HistoryRecord elsewhere = RecordHistory(other.Board.History);
            QTest::newRow(type == Sliding ? "sliding: a past of another board" : "jigsaw: a past of another board")
                << int(type) << Bend([elsewhere](HistoryRecord& r) { r = elsewhere; });
        }
        both("too many moves", [](HistoryRecord& r) {
            r.Moves.resize(HistoryRecord::MaxMoves + 1, r.Moves.back());
        });
        QTest::newRow("sliding: empty cell off the board") << int(Sliding) << Bend([](HistoryRecord& r) {
            r.Moves[0].EmptyBeforeX = 4;
        });
        QTest::newRow("sliding: empty cell elsewhere") << int(Sliding) << Bend([](HistoryRecord& r) {
            // The remainder keeps the row on the board, so a range check alone would not catch it.
            r.Moves[2].EmptyAfterY = (r.Moves[2].EmptyAfterY + 1) % 3;
        });
        QTest::newRow("sliding: a jump, not a slide") << int(Sliding) << Bend([](HistoryRecord& r) {
            RecordedMove& m = r.Moves[0];
            // Move 0 slides along the row and changes the column by two. With the row changed as
            // well, start and end share neither row nor column.
            m.EmptyAfterY = (m.EmptyBeforeY + 1) % 3;
        });
        QTest::newRow("jigsaw: a selection off the board") << int(Jigsaw) << Bend([](HistoryRecord& r) {
            r.Moves[0].EmptyBeforeX = 7;
        });
        QTest::newRow("jigsaw: three cells in one swap") << int(Jigsaw) << Bend([](HistoryRecord& r) {
            RecordedMove& m = r.Moves[0];
            RecordedChange extra = m.Changes.back();
            extra.Cell = 11;
            m.Changes.push_back(extra);
        });
    }
    void refusedPasts()
    {
        QFETCH(int, type);
        QFETCH(std::function<void(HistoryRecord&)>, bend);
        Game g{std::uint8_t(type)};
        g.Play();
        HistoryRecord record = RecordHistory(g.Board.History);
        bend(record);
        // Recorded afresh, since the first record is bent by now; a refusal must leave this
        // history as it is.
        const HistoryRecord before = RecordHistory(g.Board.History);
        QVERIFY(!RestoreHistory(g.Board.History, record, g.Board));
        QVERIFY(RecordHistory(g.Board.History) == before);
    }

    void refusedWithoutAGame()
    {
        Game g(Sliding);
        g.Play();
        const HistoryRecord record = RecordHistory(g.Board.History);
        g.Board.NotPlaying = true;
        QVERIFY(!RestoreHistory(g.Board.History, record, g.Board));
        g.Board.NotPlaying = false;
        // The same record passes once the flag is back, so the flag alone caused the refusal.
        QVERIFY(RestoreHistory(g.Board.History, record, g.Board));
        // An empty record is valid and replaces the past that was there, which is why nothing can
        // be undone afterwards.
        QVERIFY(RestoreHistory(g.Board.History, HistoryRecord{}, g.Board));  // no past at all
        QVERIFY(!g.Board.CanUndo());
    }

    // A past longer than a record may hold keeps its newest moves, and what
    // is kept still undoes to the positions it came from.
    void aPastTooLongKeepsItsNewestMoves()
    {
        Game g(Sliding);
        const int moves = int(HistoryRecord::MaxMoves) + 40;
        // The empty cell runs to column 0 and then swings between columns 0 and 1, for example 2,
        // 1, 0, 1, 0, so there is a piece to slide at each step.
        for (int i = 0; i < moves; ++i)
            QVERIFY(g.Board.KeyMove(g.Board.CurEmptyX > 0 ? Direction::Right : Direction::Left) || g.Board.NotPlaying);
        QVERIFY(!g.Board.NotPlaying);
        for (int i = 0; i < 3; ++i)
            QVERIFY(g.Board.Undo());
        HistoryRecord record = RecordHistory(g.Board.History);
        // Recording does not shorten anything; the limit is applied by TrimToLimits.
        QCOMPARE(record.Moves.size(), std::size_t(moves));
        TrimToLimits(record);
        QCOMPARE(record.Moves.size(), HistoryRecord::MaxMoves);
        // The 40 moves dropped were the oldest and all done, so Done falls by 40 with them, and
        // the three undone moves stay.
        QCOMPARE(record.Done, HistoryRecord::MaxMoves - 3);
        // The count keeps the dropped moves and adds the three undos.
        QCOMPARE(record.MoveCount, moves + 3);
        QVERIFY(RestoreHistory(g.Board.History, record, g.Board));
        QVERIFY(g.Board.Redo());
        QVERIFY(g.Board.Undo());

        // Too many undone moves: they go from the far end once no done move is left.
        HistoryRecord undone = RecordHistory(g.Board.History);
        undone.Moves.resize(HistoryRecord::MaxMoves + 5, undone.Moves.back());
        undone.Done = 0;
        TrimToLimits(undone);
        QCOMPARE(undone.Moves.size(), HistoryRecord::MaxMoves);
        // Done is unsigned and must stay at 0 rather than wrap when moves are dropped.
        QCOMPARE(undone.Done, std::size_t(0));
    }

    void changesHaveALimitOfTheirOwn()
    {
        HistoryRecord record;
        RecordedMove wide;
        wide.Changes.resize(20);
        // Two moves more than fit at 20 changes each, so dropping one is not enough. The single
        // done move goes first, taking Done to 0, then one undone move from the far end.
        record.Moves.assign(HistoryRecord::MaxChanges / 20 + 2, wide);
        record.Done = 1;
        TrimToLimits(record);
        QVERIFY(record.ChangeCount() <= HistoryRecord::MaxChanges);
        QCOMPARE(record.Done, std::size_t(0));
        QCOMPARE(record.Moves.size(), HistoryRecord::MaxChanges / 20);
    }
};

QTEST_GUILESS_MAIN(HistoryRecordTest)
#include "test_history_record.moc"
