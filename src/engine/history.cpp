// The undo and redo history of a game: each move kept as the cells it
// changed, before and after, so that a move of many steps (a click that
// slides a whole row) is one entry and restores exactly.
#include "engine/history.h"

#include "engine/board.h"

namespace engine {

namespace {

// Mark copies the board before a move, Commit compares that copy with the board after it, and Undo
// and Redo write the stored contents back through Apply. The changed cells of all entries lie end
// to end in Changes, each entry owning the run given by First and Count. Done splits Entries:
// those before it are on the board, those from it on can be redone. The mark must therefore be
// taken before the move and committed after it.
CellContent ContentOf(const TTombol& cell) { return {cell.SrcRect, cell.Number, cell.HomeX, cell.HomeY}; }

} // namespace

MoveMark MoveHistory::Mark(const Board& board) const
{
    MoveMark mark;
    mark.Playing = !board.NotPlaying;
    if (!mark.Playing)
        return mark;
    mark.Columns = board.PiecesX;
    mark.Rows = board.PiecesY;
    mark.EmptyX = board.CurEmptyX;
    mark.EmptyY = board.CurEmptyY;
    mark.Cells.reserve(std::size_t(board.PiecesX * board.PiecesY));
    for (int row = 0; row < board.PiecesY; ++row)
        for (int column = 0; column < board.PiecesX; ++column)
            mark.Cells.push_back(ContentOf(*board.Pieces[row][column]));
    return mark;
}

bool MoveHistory::Commit(const Board& board, const MoveMark& mark)
{
    // The mark is asked whether a game was on, not the board: the move that solves the puzzle ends
    // the game and is still filed. Equal sizes keep index within mark.Cells.
    if (!mark.Playing || mark.Columns != board.PiecesX || mark.Rows != board.PiecesY)
        return false;
    // With entries starting at 0, 2 and 4 and Done at 1, first is 2: the last two entries go, and
    // their changes with them.
    const std::size_t first = Done < Entries.size() ? Entries[Done].First : Changes.size();
    Entries.resize(Done);
    Changes.resize(first);
    for (int row = 0; row < board.PiecesY; ++row)
        for (int column = 0; column < board.PiecesX; ++column) {
            // Going row by row files the cells in ascending order, which RestoreHistory demands of
            // a record.
            const int index = row * board.PiecesX + column;
            const CellContent now = ContentOf(*board.Pieces[row][column]);
            const CellContent& before = mark.Cells[std::size_t(index)];
            if (!(now == before))
                Changes.push_back({index, before, now});
        }
    if (Changes.size() == first)
        return false;
    Entries.push_back({first, Changes.size() - first, mark.EmptyX, mark.EmptyY, board.CurEmptyX, board.CurEmptyY});
    Done = Entries.size();
    ++MoveCount;
    return true;
}

bool MoveHistory::Undo(Board& board)
{
    if (!CanUndo())
        return false;
    if (!Apply(board, Entries[Done - 1], false))
        return false;
    // Only after success: a failed Apply has already set Done to 0, and lowering that would wrap
    // around.
    --Done;
    return true;
}

bool MoveHistory::Redo(Board& board)
{
    if (!CanRedo())
        return false;
    if (!Apply(board, Entries[Done], true))
        return false;
    ++Done;
    return true;
}

bool MoveHistory::Apply(Board& board, const Entry& entry, bool forward)
{
    const int columns = board.PiecesX;
    const int cells = columns * board.PiecesY;
    // All cells are checked before the first is written, so a refusal leaves the board and its
    // selection untouched.
    for (std::size_t i = entry.First; i < entry.First + entry.Count; ++i) {
        const Change& change = Changes[i];
        if (change.Cell >= cells
            || !(ContentOf(*board.Pieces[change.Cell / columns][change.Cell % columns])
                 == (forward ? change.Before : change.After))) {
            // Whatever changed the board did not go through here: the past
            // no longer leads to it. The game itself goes on as it was.
            Forget();
            return false;
        }
    }
    if (!board.IsSliding() && board.CurEmptyX >= 0 && board.CurEmptyY >= 0
        && board.CurEmptyX < columns && board.CurEmptyY < board.PiecesY) {
        // The selection goes; its cell is drawn raised again.
        TTombol& selected = *board.Pieces[board.CurEmptyY][board.CurEmptyX];
        board.CurEmptyX = board.CurEmptyY = -1;
        selected.SetNumber(selected.Number, true);
    }
    for (std::size_t i = entry.First; i < entry.First + entry.Count; ++i) {
        const Change& change = Changes[i];
        const CellContent& content = forward ? change.After : change.Before;
        TTombol& cell = *board.Pieces[change.Cell / columns][change.Cell % columns];
        // Slice and home go in before SetNumber, which repaints the cell.
        cell.SrcRect = content.SrcRect;
        cell.HomeX = content.HomeX;
        cell.HomeY = content.HomeY;
        cell.SetNumber(content.Number, true);
    }
    if (board.IsSliding()) {
        board.CurEmptyX = forward ? entry.EmptyAfterX : entry.EmptyBeforeX;
        board.CurEmptyY = forward ? entry.EmptyAfterY : entry.EmptyBeforeY;
    } else {
        board.CurEmptyX = board.CurEmptyY = -1;
    }
    // Undo raises the count while Done falls, so it stays at least Done, as RestoreHistory
    // requires.
    ++MoveCount;
    return true;
}

void MoveHistory::Clear()
{
    Forget();
    MoveCount = 0;
    HelpUsed = false;
}

// MoveCount and HelpUsed survive, since Apply also calls this in mid-game.
void MoveHistory::Forget()
{
    Changes.clear();
    Entries.clear();
    Done = 0;
    ++SerialNumber;
}

} // namespace engine
