// The solver's fall-back and its quick paths: boards solved piece by piece,
// and the optimal search where it is cheap.
#pragma once

#include "engine/solver.h"

#include <optional>
#include <vector>

namespace engine {

// The solution as the board's moves: each visit of the empty cell is the
// piece there sliding into the cell the empty one left. map takes the
// solver's cells back to the board's.
template <class Map>
std::vector<SolutionStep> StepsOf(const std::vector<int>& holes, int w, Map map)
{
    std::vector<SolutionStep> steps;
    steps.reserve(holes.empty() ? 0 : holes.size() - 1);
    for (std::size_t i = 1; i < holes.size(); ++i) {
        const int from = map(holes[i]), to = map(holes[i - 1]);
        steps.push_back({from % w, from / w, to % w, to / w});
    }
    return steps;
}

// The optimal search first where it is cheap (every 3 x 3 board, larger
// ones a few moves from home): its solution, or nothing.
std::optional<std::vector<SolutionStep>> SolveNearHome(const SolverPosition& p);

// Rows and columns piece by piece, the last block optimally; nothing when
// the position cannot be solved.
std::optional<std::vector<SolutionStep>> SolvePieceByPiece(const SolverPosition& p);

} // namespace engine
