// Optimal solutions of sliding boards of at most 16 cells: IDA* whose
// estimate is the sum of a partition's pattern databases (the larger of
// several partitions' sums, when the board is seen in a mirror too).
#pragma once

#include "engine/pattern_database.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class SearchLimit;
struct SolveBudget;

// A partition of the pieces into groups with a table each, looked up for
// the board as it is, or as it stands in a mirror: a piece whose home is
// h, at cell c, is looked up as the piece whose home is Mirror[h] at cell
// Mirror[c]. An empty Mirror is the board as it is.
struct PatternLookup {
    std::vector<const PatternDatabase*> Groups;
    std::vector<int> Mirror;
};

// The cells the empty cell visits from its start to the solved board (the
// first being where it is) on a shortest way; nothing when the budget runs
// out first. Grid holds row by row each cell's piece's home, -1 for the
// empty cell; every lookup's groups together hold every piece.
std::optional<std::vector<int>> SearchOptimally(int columns, int rows, const std::vector<int>& grid, int emptyHome,
                                                const std::vector<PatternLookup>& lookups, SearchLimit& limit);

// The 4 x 4 tables: two groups of six pieces and, for each empty home
// among the bottom right 2 x 2 cells, the three others there. Any other
// empty home is turned or mirrored into that block first.
struct FourByFourTables {
    PatternDatabase Top, Left;
    PatternDatabase Corner[4];
    std::size_t Bytes() const;
};

// The tables once built (nothing while they are being built, and the
// build started); with wait, until they are built or the deadline or stop
// of the limit's budget comes.
const FourByFourTables* FourByFour(bool wait, const SolveBudget* budget = nullptr);
// The tables if they are built, without starting a build.
const FourByFourTables* FourByFourBuilt();

// The shortest solution of a 4 x 4 position that IsSolvable accepts, with
// the empty cell's home anywhere, as the cells the empty cell visits.
std::optional<std::vector<int>> SolveFourByFour(const FourByFourTables& tables, const std::vector<int>& grid,
                                                int emptyHome, SearchLimit& limit);

} // namespace engine
