// Recording and restoring the history. A restored past is checked by
// replaying it: first backwards from the board through what each move
// changed, to the position the past starts from, then forwards from there,
// each move made again by the rules themselves (a straight slide of the
// empty cell, or a swap of two pieces) and compared with what it says it
// changed. Moves the rules make keep a board the reader accepted playable,
// so every position undo or redo can reach is one the game can be in.
#include "engine/history_record.h"

#include "engine/board.h"

#include <cstdlib>
#include <utility>

namespace engine {

struct HistoryAccess {
    static HistoryRecord Record(const MoveHistory& history)
    {
        HistoryRecord record;
        record.Moves.reserve(history.Entries.size());
        for (const MoveHistory::Entry& entry : history.Entries) {
            RecordedMove move;
            move.EmptyBeforeX = entry.EmptyBeforeX;
            move.EmptyBeforeY = entry.EmptyBeforeY;
            move.EmptyAfterX = entry.EmptyAfterX;
            move.EmptyAfterY = entry.EmptyAfterY;
            move.Changes.reserve(entry.Count);
            for (std::size_t i = entry.First; i < entry.First + entry.Count; ++i) {
                const MoveHistory::Change& change = history.Changes[i];
                move.Changes.push_back({change.Cell, change.Before, change.After});
            }
            record.Moves.push_back(std::move(move));
        }
        record.Done = history.Done;
        record.MoveCount = history.MoveCount;
        record.HelpUsed = history.HelpUsed;
        return record;
    }

    static void Install(MoveHistory& history, const HistoryRecord& record)
    {
        history.Forget();  // a new serial: marks made before do not apply
        history.Entries.reserve(record.Moves.size());
        history.Changes.reserve(record.ChangeCount());
        for (const RecordedMove& move : record.Moves) {
            const std::size_t first = history.Changes.size();
            for (const RecordedChange& change : move.Changes)
                history.Changes.push_back({change.Cell, change.Before, change.After});
            history.Entries.push_back({first, move.Changes.size(), move.EmptyBeforeX, move.EmptyBeforeY,
                                       move.EmptyAfterX, move.EmptyAfterY});
        }
        history.Done = record.Done;
        history.MoveCount = record.MoveCount;
        history.HelpUsed = record.HelpUsed;
    }
};

namespace {

using Position = std::vector<CellContent>;

struct Shape {
    int Columns, Rows;
    bool Sliding;
    bool Inside(int x, int y) const { return x >= 0 && x < Columns && y >= 0 && y < Rows; }
    int Index(int x, int y) const { return y * Columns + x; }
};

// The changes name distinct cells on the board, in ascending order, each
// with a real change: what the history itself files.
bool WellFormed(const RecordedMove& move, const Shape& board)
{
    const int cells = board.Columns * board.Rows;
    if (move.Changes.empty() || move.Changes.size() > std::size_t(cells))
        return false;
    int previous = -1;
    for (const RecordedChange& change : move.Changes) {
        if (change.Cell <= previous || change.Cell >= cells || change.Before == change.After)
            return false;
        previous = change.Cell;
    }
    const auto selection = [&](int x, int y) { return (x == -1 && y == -1) || board.Inside(x, y); };
    if (board.Sliding)
        return board.Inside(move.EmptyBeforeX, move.EmptyBeforeY) && board.Inside(move.EmptyAfterX, move.EmptyAfterY);
    return selection(move.EmptyBeforeX, move.EmptyBeforeY) && selection(move.EmptyAfterX, move.EmptyAfterY);
}

// What the rules make of the position for this move, or false when they
// cannot make it: the empty cell slid in a straight line from where it is,
// or two pieces swapped.
bool Replay(const RecordedMove& move, const Shape& board, const Position& from, int emptyX, int emptyY, Position& to)
{
    to = from;
    if (board.Sliding) {
        const int dx = move.EmptyAfterX - move.EmptyBeforeX, dy = move.EmptyAfterY - move.EmptyBeforeY;
        if (move.EmptyBeforeX != emptyX || move.EmptyBeforeY != emptyY || (dx != 0 && dy != 0) || (dx == 0 && dy == 0))
            return false;
        const int stepX = dx > 0 ? 1 : dx < 0 ? -1 : 0, stepY = dy > 0 ? 1 : dy < 0 ? -1 : 0;
        for (int x = emptyX, y = emptyY; x != move.EmptyAfterX || y != move.EmptyAfterY; x += stepX, y += stepY) {
            // As the board's MoveEmpty: the neighbour's piece comes in, the
            // neighbour keeps its slice and home and only loses its number.
            CellContent& empty = to[std::size_t(board.Index(x, y))];
            CellContent& next = to[std::size_t(board.Index(x + stepX, y + stepY))];
            empty = next;
            next.Number = 0;
        }
    } else {
        if (move.Changes.size() != 2)
            return false;
        std::swap(to[std::size_t(move.Changes[0].Cell)], to[std::size_t(move.Changes[1].Cell)]);
    }
    // The move changes exactly the cells it names, from what they hold
    // into what it says.
    for (const RecordedChange& change : move.Changes)
        if (!(from[std::size_t(change.Cell)] == change.Before))
            return false;
    std::size_t named = 0;
    for (std::size_t cell = 0; cell < to.size(); ++cell) {
        const bool changed = !(to[cell] == from[cell]);
        const bool listed = named < move.Changes.size() && move.Changes[named].Cell == int(cell);
        if (changed != listed)
            return false;
        if (listed && !(move.Changes[named++].After == to[cell]))
            return false;
    }
    return named == move.Changes.size();
}

bool EmptyAt(const Position& position, const Shape& board, int x, int y)
{
    return position[std::size_t(board.Index(x, y))].Number == 0;
}

} // namespace

std::size_t HistoryRecord::ChangeCount() const
{
    std::size_t count = 0;
    for (const RecordedMove& move : Moves)
        count += move.Changes.size();
    return count;
}

HistoryRecord RecordHistory(const MoveHistory& history) { return HistoryAccess::Record(history); }

void TrimToLimits(HistoryRecord& record)
{
    std::size_t changes = record.ChangeCount();
    std::size_t dropFront = 0;
    const auto tooLong = [&] { return record.Moves.size() - dropFront > HistoryRecord::MaxMoves || changes > HistoryRecord::MaxChanges; };
    while (tooLong() && dropFront < record.Done)
        changes -= record.Moves[dropFront++].Changes.size();
    record.Moves.erase(record.Moves.begin(), record.Moves.begin() + std::ptrdiff_t(dropFront));
    record.Done -= dropFront;
    while (tooLong()) {
        changes -= record.Moves.back().Changes.size();
        record.Moves.pop_back();
    }
}

bool RestoreHistory(MoveHistory& history, const HistoryRecord& record, const Board& puzzle)
{
    if (puzzle.NotPlaying || puzzle.PiecesX < MinPieces || puzzle.PiecesX > MaxPieces || puzzle.PiecesY < MinPieces
        || puzzle.PiecesY > MaxPieces)
        return false;
    if (record.Moves.size() > HistoryRecord::MaxMoves || record.ChangeCount() > HistoryRecord::MaxChanges
        || record.Done > record.Moves.size() || record.MoveCount < 0 || std::size_t(record.MoveCount) < record.Done)
        return false;
    const Shape board{puzzle.PiecesX, puzzle.PiecesY, puzzle.IsSliding()};
    for (const RecordedMove& move : record.Moves)
        if (!WellFormed(move, board))
            return false;

    Position now;
    now.reserve(std::size_t(board.Columns * board.Rows));
    for (int row = 0; row < board.Rows; ++row)
        for (int column = 0; column < board.Columns; ++column) {
            const TTombol& cell = *puzzle.Pieces[row][column];
            now.push_back({cell.SrcRect, cell.Number, cell.HomeX, cell.HomeY});
        }
    if (board.Sliding && (!board.Inside(puzzle.CurEmptyX, puzzle.CurEmptyY)
                          || !EmptyAt(now, board, puzzle.CurEmptyX, puzzle.CurEmptyY)))
        return false;

    // Back to where the past begins...
    Position start = now;
    for (std::size_t i = record.Done; i-- > 0;)
        for (const RecordedChange& change : record.Moves[i].Changes) {
            CellContent& cell = start[std::size_t(change.Cell)];
            if (!(cell == change.After))
                return false;
            cell = change.Before;
        }
    // ... and forwards through every move, done and undone, by the rules.
    Position position = std::move(start), next;
    int emptyX = -1, emptyY = -1;
    if (board.Sliding && !record.Moves.empty()) {
        emptyX = record.Moves.front().EmptyBeforeX;
        emptyY = record.Moves.front().EmptyBeforeY;
        if (!EmptyAt(position, board, emptyX, emptyY))
            return false;
    }
    for (std::size_t i = 0; i < record.Moves.size(); ++i) {
        if (i == record.Done && (position != now || (board.Sliding && (emptyX != puzzle.CurEmptyX || emptyY != puzzle.CurEmptyY))))
            return false;
        const RecordedMove& move = record.Moves[i];
        if (!Replay(move, board, position, emptyX, emptyY, next))
            return false;
        position.swap(next);
        emptyX = move.EmptyAfterX;
        emptyY = move.EmptyAfterY;
    }
    if (record.Done == record.Moves.size()
        && (position != now || (board.Sliding && !record.Moves.empty() && (emptyX != puzzle.CurEmptyX || emptyY != puzzle.CurEmptyY))))
        return false;

    HistoryAccess::Install(history, record);
    return true;
}

} // namespace engine
