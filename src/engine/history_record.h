// The undo and redo history as plain data, so that a game kept at exit (or
// kept now and then while it is played) comes back with its past and its
// move count. Restoring checks every move against the board it is given:
// a past that does not lead, by moves the rules can make, to that very
// board is refused whole.
#pragma once

#include "engine/history.h"

#include <cstddef>
#include <vector>

namespace engine {

class Board;

struct RecordedChange {
    int Cell = 0;  // row * PiecesX + column
    CellContent Before, After;
    bool operator==(const RecordedChange&) const = default;
};

// One move: the cells it changed, in ascending order, and the empty cell
// (the jigsaw selection) before and after it.
struct RecordedMove {
    std::vector<RecordedChange> Changes;
    int EmptyBeforeX = -1, EmptyBeforeY = -1, EmptyAfterX = -1, EmptyAfterY = -1;
    bool operator==(const RecordedMove&) const = default;
};

struct HistoryRecord {
    std::vector<RecordedMove> Moves;
    std::size_t Done = 0;  // Moves[0 .. Done) are on the board, the rest can be redone
    int MoveCount = 0;
    bool HelpUsed = false;
    bool operator==(const HistoryRecord&) const = default;

    // The most a record may hold; a longer past loses its oldest moves.
    static constexpr std::size_t MaxMoves = 32768;
    static constexpr std::size_t MaxChanges = 65536;
    std::size_t ChangeCount() const;
};

HistoryRecord RecordHistory(const MoveHistory& history);

// Drops the oldest moves, then the newest undone ones, until the record
// keeps within MaxMoves and MaxChanges. The count and the help mark stay.
void TrimToLimits(HistoryRecord& record);

// Makes record the history of the game on board. Refused (false, history
// unchanged) when there is no game in progress, the record breaks its
// limits, or its moves are not the slides or swaps the rules make, from
// one position to the next, reaching the board as it is after Done moves.
bool RestoreHistory(MoveHistory& history, const HistoryRecord& record, const Board& board);

} // namespace engine
