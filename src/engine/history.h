// The past of the game in progress: every move and swap since Scramble or
// Load game, to be undone and redone without limit, and the move counter.
#pragma once

#include "engine/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Board;

// What a move changes in a cell. An empty cell keeps the picture slice and
// home of the piece that left it, so these are kept too: undo restores the
// board exactly, not just its numbers.
struct CellContent {
    TRect SrcRect;
    int Number = 0;
    int HomeX = 0, HomeY = 0;
    bool operator==(const CellContent&) const = default;
};

// The board just before a move: its cells in play, row by row, and the
// empty cell (or the jigsaw selection).
struct MoveMark {
    std::vector<CellContent> Cells;
    int Columns = 0, Rows = 0;
    int EmptyX = -1, EmptyY = -1;
    bool Playing = false;
};

class MoveHistory {
public:
    MoveMark Mark(const Board& board) const;
    // Files the move that led from mark to the board as it is now and counts
    // it; the moves undone before it are dropped. A move that changed no
    // cell (a release on the empty cell, a refused key) is neither kept nor
    // counted, and nothing is kept outside a game.
    bool Commit(const Board& board, const MoveMark& mark);

    bool CanUndo() const { return Done > 0; }
    bool CanRedo() const { return Done < Entries.size(); }
    // Put the cells of the last move (or of the next one undone) back as
    // they were, repainting them, and count one move. A board that no
    // longer holds what the history says (changed behind its back) drops
    // the whole history instead, and false comes back.
    bool Undo(Board& board);
    bool Redo(Board& board);

    // A new game, or a board built anew: no past, no moves, no help.
    void Clear();
    // Moves and swaps of this game, undo and redo included.
    int Moves() const { return MoveCount; }
    // Changes with every Clear, so that marks made for one game (a hint, a
    // solution being played) are not taken for another.
    std::uint32_t Serial() const { return SerialNumber; }
    std::size_t Size() const { return Entries.size(); }

    // The player asked for a hint or the solution during this game.
    bool HelpUsed = false;

private:
    friend struct HistoryAccess;  // history_record.cpp: the past as plain data
    struct Change {
        int Cell;  // row * PiecesX + column
        CellContent Before, After;
    };
    struct Entry {
        std::size_t First, Count;  // into Changes
        int EmptyBeforeX, EmptyBeforeY, EmptyAfterX, EmptyAfterY;
    };
    bool Apply(Board& board, const Entry& entry, bool forward);
    void Forget();

    std::vector<Change> Changes;
    std::vector<Entry> Entries;
    std::size_t Done = 0;  // Entries[0 .. Done) are on the board
    int MoveCount = 0;
    std::uint32_t SerialNumber = 0;
};

} // namespace engine
