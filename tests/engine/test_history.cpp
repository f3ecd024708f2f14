// Undo and redo: the exact board (pictures, homes, the empty cell's stale
// content, the empty cell and the jigsaw selection) after slides of one and
// many steps, key moves and swaps; the move counter; the redo list dropped
// by a new move; an empty history at every new game and rebuild; undo that
// reaches the solved board ends the game; a board changed behind the
// history's back refuses to be undone.
#include "engine/board.h"
#include "support/recording_events.h"

#include <QtTest>

#include <vector>

using namespace engine;
using testing_support::RecordingEvents;

namespace {

struct CellState {
    TRect SrcRect;
    int Number, HomeX, HomeY, PosX, PosY;
    bool Shown;
    bool operator==(const CellState&) const = default;
};

struct BoardState {
    std::vector<CellState> Cells;
    int CurEmptyX, CurEmptyY;
    bool operator==(const BoardState&) const = default;
};

BoardState StateOf(const engine::Board& b)
{
    BoardState s{{}, b.CurEmptyX, b.CurEmptyY};
    for (int r = 0; r < b.PiecesY; ++r)
        for (int c = 0; c < b.PiecesX; ++c) {
            const TTombol& t = *b.Pieces[r][c];
            s.Cells.push_back({t.SrcRect, t.Number, t.HomeX, t.HomeY, t.PosX, t.PosY, t.Shown});
        }
    return s;
}

// A picture board of 4 x 3 pieces, scrambled: every piece has a slice of its own.
struct Game {
    explicit Game(std::uint8_t type = Sliding, std::uint32_t seed = 5) : Random(seed), Board(4, 3, &Events, &Random)
    {
        Events.Board = &Board;
        Board.PuzzleType = type;
        Board.SoundOn = true;
        Board.SetPictureSize(400, 300);
        Board.SetPieces(4, 3);
        Board.Scramble();
        Events.Log.clear();
    }
    TTombol* Cell(int x, int y) { return Board.Pieces[y][x]; }
    // A cell in the empty cell's row, `steps` cells away (toward the far side).
    TTombol* InRow(int steps)
    {
        const int x = Board.CurEmptyX >= steps ? Board.CurEmptyX - steps : Board.CurEmptyX + steps;
        return Cell(x, Board.CurEmptyY);
    }
    RecordingEvents Events;
    ClockSeededRandom Random;
    engine::Board Board;
};

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoRestoreTheExactBoard()
    {
        Game g;
        std::vector<BoardState> states{StateOf(g.Board)};
        // A slide of two pieces, a key move, a slide of a column, another key.
        QCOMPARE(g.Board.MovePiece(g.InRow(2)), 0);
        states.push_back(StateOf(g.Board));
        QVERIFY(g.Board.KeyMove(g.Board.CurEmptyY > 0 ? Direction::Down : Direction::Up));
        states.push_back(StateOf(g.Board));
        const int y = g.Board.CurEmptyY == 0 ? 2 : 0;
        QCOMPARE(g.Board.MovePiece(g.Cell(g.Board.CurEmptyX, y)), 0);
        states.push_back(StateOf(g.Board));
        QVERIFY(g.Board.KeyMove(g.Board.CurEmptyX > 0 ? Direction::Right : Direction::Left));
        states.push_back(StateOf(g.Board));
        for (std::size_t i = 1; i < states.size(); ++i)
            QVERIFY(!(states[i] == states[i - 1]));
        QCOMPARE(g.Board.History.Moves(), 4);

        g.Events.Log.clear();
        for (int i = 3; i >= 0; --i) {
            QVERIFY(g.Board.CanUndo());
            QVERIFY(g.Board.Undo());
            QVERIFY2(StateOf(g.Board) == states[std::size_t(i)], qPrintable(QString("undo to %1").arg(i)));
        }
        QVERIFY(!g.Board.CanUndo());
        QVERIFY(!g.Board.Undo());  // back at the scramble: nothing more to undo
        QCOMPARE(g.Board.History.Moves(), 8);
        // Each undo is a move as the frame sees it, with the move's sound.
        QCOMPARE(g.Events.Only("moved").size(), 4);
        QCOMPARE(g.Events.Only("sound").size(), 4);
        QCOMPARE(g.Events.Only("sound").first(), QString("sound %1").arg(SoundClick));

        for (std::size_t i = 1; i < states.size(); ++i) {
            QVERIFY(g.Board.CanRedo());
            QVERIFY(g.Board.Redo());
            QVERIFY2(StateOf(g.Board) == states[i], qPrintable(QString("redo to %1").arg(i)));
        }
        QVERIFY(!g.Board.CanRedo());
        QVERIFY(!g.Board.Redo());
        QCOMPARE(g.Board.History.Moves(), 12);
        QVERIFY(!g.Board.NotPlaying);
    }

    void jigsawSwapIsUndoneAndTheSelectionCleared()
    {
        Game g(Jigsaw);
        const BoardState before = StateOf(g.Board);
        QCOMPARE(g.Board.MovePiece(g.Cell(0, 0)), 0);  // pick
        QCOMPARE(g.Board.History.Moves(), 0);          // a pick is no move
        QCOMPARE(g.Board.MovePiece(g.Cell(3, 2)), 0);  // swap
        const BoardState swapped = StateOf(g.Board);
        QCOMPARE(swapped.Cells[0].SrcRect, before.Cells[11].SrcRect);
        QCOMPARE(g.Board.MovePiece(g.Cell(1, 1)), 0);  // a new pick, then undo
        QCOMPARE(g.Board.CurEmptyX, 1);
        g.Events.Log.clear();
        QVERIFY(g.Board.Undo());
        QVERIFY(StateOf(g.Board) == before);
        QCOMPARE(g.Board.CurEmptyX, -1);
        QCOMPARE(g.Board.CurEmptyY, -1);
        // The picked cell is drawn again (raised) along with the two swapped back.
        QVERIFY(g.Events.Log.contains("paint 1,1"));
        QVERIFY(g.Events.Log.contains("paint 0,0"));
        QVERIFY(g.Events.Log.contains("paint 3,2"));
        QCOMPARE(g.Events.Only("sound"), QStringList{QString("sound %1").arg(SoundSwap)});
        QVERIFY(g.Board.Redo());
        QVERIFY(StateOf(g.Board) == swapped);
        QCOMPARE(g.Board.History.Moves(), 3);
    }

    void aNewMoveAfterUndoDropsTheRedoList()
    {
        Game g;
        QVERIFY(g.Board.MovePiece(g.InRow(1)) == 0);
        QVERIFY(g.Board.MovePiece(g.InRow(1)) == 0);
        QVERIFY(g.Board.Undo());
        QVERIFY(g.Board.CanRedo());
        const BoardState undone = StateOf(g.Board);
        QVERIFY(g.Board.KeyMove(g.Board.CurEmptyY > 0 ? Direction::Down : Direction::Up));
        QVERIFY(!g.Board.CanRedo());
        QCOMPARE(g.Board.History.Size(), std::size_t(2));
        QVERIFY(g.Board.Undo());
        QVERIFY(StateOf(g.Board) == undone);
        QCOMPARE(g.Board.History.Moves(), 5);
    }

    void movesThatChangeNothingAreNotCounted()
    {
        Game g;
        // A release on the empty cell itself, and keys refused at the edge.
        QCOMPARE(g.Board.MovePiece(g.Cell(g.Board.CurEmptyX, g.Board.CurEmptyY)), 0);
        if (g.Board.CurEmptyX == 3)
            QVERIFY(g.Board.KeyMove(Direction::Left));
        else if (g.Board.CurEmptyX == 0)
            QVERIFY(g.Board.KeyMove(Direction::Right));
        QCOMPARE(g.Board.History.Moves(), 0);
        QVERIFY(!g.Board.CanUndo());
        // Jigsaw: a pick and its release are no move either.
        Game j(Jigsaw);
        QCOMPARE(j.Board.MovePiece(j.Cell(2, 1)), 0);
        QCOMPARE(j.Board.MovePiece(j.Cell(2, 1)), 0);
        QCOMPARE(j.Board.History.Moves(), 0);
        QVERIFY(!j.Board.CanUndo());
    }

    void everyNewGameAndRebuildStartsWithoutHistory()
    {
        Game g;
        const auto played = [&g] {
            if (g.Board.NotPlaying) {
                g.Board.Scramble();
            }
            QCOMPARE(g.Board.MovePiece(g.InRow(1)), 0);
            g.Board.History.HelpUsed = true;
            QVERIFY(g.Board.CanUndo());
        };
        const auto fresh = [&g] {
            QVERIFY(!g.Board.CanUndo());
            QVERIFY(!g.Board.CanRedo());
            QCOMPARE(g.Board.History.Moves(), 0);
            QVERIFY(!g.Board.History.HelpUsed);
        };
        played();
        std::uint32_t serial = g.Board.History.Serial();
        g.Board.Scramble();
        fresh();
        QVERIFY(g.Board.History.Serial() != serial);
        played();
        g.Board.Unscramble();
        fresh();
        played();
        g.Board.SetPieces(5, 5);
        fresh();
        played();
        g.Board.SetPuzzleType(Jigsaw);
        fresh();
        QVERIFY(!g.Board.Undo());
    }

    void undoThatReachesTheSolvedBoardEndsTheGame()
    {
        Game g;
        g.Board.Unscramble();
        g.Board.NotPlaying = false;
        QVERIFY(g.Board.KeyMove(Direction::Right));  // one step from home
        QVERIFY(g.Board.KeyMove(Direction::Right));  // two
        g.Events.Log.clear();
        QVERIFY(g.Board.Undo());
        QVERIFY(!g.Board.NotPlaying);
        QVERIFY(g.Board.Undo());
        QVERIFY(g.Board.NotPlaying);
        QCOMPARE(g.Events.Log.filter(QRegularExpression("moved|solved")), (QStringList{"moved", "moved", "solved"}));
        // Over: neither undo nor redo plays on.
        QVERIFY(!g.Board.Redo());
        QVERIFY(!g.Board.Undo());
    }

    void aBoardChangedBehindTheHistoryIsNotUndone()
    {
        Game g;
        QCOMPARE(g.Board.MovePiece(g.InRow(1)), 0);
        QCOMPARE(g.Board.MovePiece(g.InRow(1)), 0);
        // As a saved game read into the board would: every cell set directly.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                g.Cell(c, r)->Number = r == 2 && c == 3 ? 0 : r * 4 + c + 1;
        g.Board.CurEmptyX = 3;
        g.Board.CurEmptyY = 2;
        const BoardState changed = StateOf(g.Board);
        QVERIFY(!g.Board.Undo());
        QVERIFY(StateOf(g.Board) == changed);
        QVERIFY(!g.Board.CanUndo());
        QVERIFY(!g.Board.CanRedo());
        QCOMPARE(g.Board.History.Moves(), 2);  // the game's count goes on
    }
};

QTEST_APPLESS_MAIN(HistoryTest)
#include "test_history.moc"
