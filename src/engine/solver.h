// The solver: the moves that take a board from where it stands to solved.
// Sliding boards of every size the game makes, with the empty cell's home
// anywhere: 3 x 3 (and any board a few moves from home) optimally, larger
// ones piece by piece, rows and columns, ending with an optimal last 3 x 3
// block. Jigsaw boards: one swap per piece put home.
#pragma once

#include <optional>
#include <vector>

namespace engine {

class Board;

// One move of a solution. Sliding: the piece at (X, Y) slides into the
// empty cell next to it, (ToX, ToY). Jigsaw: the piece at (X, Y) changes
// places with the one at (ToX, ToY), which is its home.
struct TStep {
    int X = 0, Y = 0, ToX = 0, ToY = 0;
    bool operator==(const TStep&) const = default;
};

// A board as the solver sees it.
struct TPosition {
    int Columns = 0, Rows = 0;
    int EmptyX = 0, EmptyY = 0;  // where the empty cell belongs (sliding)
    bool Sliding = true;
    // Row by row, the home of the piece in each cell as an index
    // (row * Columns + column); -1 for the empty cell.
    std::vector<int> Homes;
};

// The board's position: a piece's home is where its number belongs, as the
// solved test sees it.
TPosition ReadPosition(const Board& board);

// Whether the position is a board of 3..20 x 3..20 whose pieces the rules
// can bring home: every home once and, sliding, one empty cell, with the
// pieces in an order that moves can undo.
bool IsSolvable(const TPosition& position);

// The moves from the position to the solved board (none when it is solved
// already); nothing when it cannot be solved.
std::optional<std::vector<TStep>> Solve(const TPosition& position);

// Every piece at home (and, sliding, the empty cell at its own).
bool IsSolved(const TPosition& position);

// Plays the steps on the position itself, for tests and the benchmark;
// false at the first step that is not a legal move.
bool ApplySteps(TPosition& position, const std::vector<TStep>& steps);

} // namespace engine
