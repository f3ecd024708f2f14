// Short solutions of sliding boards of at most 25 cells (5 x 5): weighted
// A*, which counts the estimate of what is left several times over what
// was walked, and so reaches home far sooner than a search for the
// shortest way, on a way somewhat longer.
#pragma once

#include <optional>
#include <vector>

namespace engine {

class SearchLimit;

// The estimate: the pieces' distances from home, plus two moves for each
// piece that must leave its row or column to let others in it pass.
int ConflictEstimate(int columns, int rows, const std::vector<int>& grid);

// The cells the empty cell visits from its start to the solved board (the
// first being where it is); nothing when the budget runs out first. Grid
// holds row by row each cell's piece's home, -1 for the empty cell. The
// estimate counts weight times (at least 1).
std::optional<std::vector<int>> SearchWeighted(int columns, int rows, const std::vector<int>& grid, int emptyHome,
                                               double weight, SearchLimit& limit);

} // namespace engine
