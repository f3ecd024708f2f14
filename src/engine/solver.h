// The solver: the moves that take a board from where it stands to solved.
// Sliding boards of every size the game makes, with the empty cell's home
// anywhere: 3 x 3 and 4 x 4 (and any board a few moves from home)
// optimally, 5 x 5 by a weighted search for a short solution, larger ones
// piece by piece, rows and columns, ending with an optimal last 3 x 3
// block. The searches of 4 x 4 and 5 x 5 run within a budget; past it the
// piece-by-piece solution is given instead. Jigsaw boards: one swap per
// piece put home.
//
// Everything here may be called from any thread, several at once.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Board;

// One move of a solution. Sliding: the piece at (X, Y) slides into the
// empty cell next to it, (ToX, ToY). Jigsaw: the piece at (X, Y) changes
// places with the one at (ToX, ToY), which is its home.
struct SolutionStep {
    int X = 0, Y = 0, ToX = 0, ToY = 0;
    bool operator==(const SolutionStep&) const = default;
};

// A board as the solver sees it.
struct SolverPosition {
    int Columns = 0, Rows = 0;
    int EmptyX = 0, EmptyY = 0;  // where the empty cell belongs (sliding)
    bool Sliding = true;
    // Row by row, the home of the piece in each cell as an index
    // (row * Columns + column); -1 for the empty cell.
    std::vector<int> Homes;
};

// The board's position: a piece's home is where its number belongs, as the
// solved test sees it.
SolverPosition ReadPosition(const Board& board);

// Whether the position is a board of 3..20 x 3..20 whose pieces the rules
// can bring home: every home once and, sliding, one empty cell, with the
// pieces in an order that moves can undo.
bool IsSolvable(const SolverPosition& position);

// The moves from the position to the solved board (none when it is solved
// already); nothing when it cannot be solved. SolveWithin for
// DefaultSolveTime.
std::optional<std::vector<SolutionStep>> Solve(const SolverPosition& position);

// How long the 4 x 4 and 5 x 5 searches may go on before the piece-by-piece
// solution is given instead. All limits apply together; none is the default.
struct SolveBudget {
    using Clock = std::chrono::steady_clock;
    // Positions the search may visit: the same outcome on every machine.
    // Negative: no limit.
    long long Nodes = -1;
    Clock::time_point Deadline = Clock::time_point::max();
    // Asked every thousand or so positions; true stops the search (the
    // game it was for is gone, or a newer question came).
    std::function<bool()> ShouldStop;
    // The 4 x 4 search's tables are built in a worker thread the first time
    // a 4 x 4 board asks for help. Until they are ready the answer is the
    // piece-by-piece one, unless this asks to wait for them (up to the
    // deadline).
    bool WaitForTables = false;

    static SolveBudget Within(std::chrono::milliseconds time)
    {
        SolveBudget budget;
        budget.Deadline = Clock::now() + time;
        return budget;
    }
};

struct Solution {
    std::vector<SolutionStep> Steps;
    // No solution is shorter. False when a budget ran out, and on boards
    // of 5 x 5 and larger unless they stand a few moves from home.
    bool Optimal = false;
};

// The moves from the position to the solved board, as short as the budget
// allows; nothing when the position cannot be solved.
std::optional<Solution> SolveWithin(const SolverPosition& position, const SolveBudget& budget);

// Solve's budget: short enough for a hint asked on the caller's thread.
constexpr std::chrono::milliseconds DefaultSolveTime{100};
// A hint's budget on a worker thread: with the hand-over to it and back,
// the hint comes within 150 ms.
constexpr std::chrono::milliseconds HintSolveTime{140};

// Starts building the 4 x 4 tables now (in their worker thread) if they
// are neither built nor being built: a game of 4 x 4 can call it when it
// starts, so its first hint is already optimal. The tables last until the
// program's static objects go: a search on another thread still running
// then must be stopped (ShouldStop) and waited for before.
void PrepareTables();
// Whether the 4 x 4 tables are built; with wait, builds them first.
bool TablesReady(bool wait = false);
// What the 4 x 4 tables hold, once built.
std::size_t TableBytes();

// Every piece at home (and, sliding, the empty cell at its own).
bool IsSolved(const SolverPosition& position);

// Plays the steps on the position itself, for tests and the benchmark;
// false at the first step that is not a legal move.
bool ApplySteps(SolverPosition& position, const std::vector<SolutionStep>& steps);

} // namespace engine
