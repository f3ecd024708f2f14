// The solver. A sliding board is first tried with an optimal search (IDA*
// on the Manhattan distance): always on 3 x 3, and with a small node budget
// on larger boards that stand only a few moves from home. A 4 x 4 board is
// then searched optimally on pattern databases (optimal_search.h) and a
// 5 x 5 one by weighted A* (weighted_search.h), each within the caller's
// budget. Otherwise, or past the budget, the board is solved piece by piece
// (piece_by_piece.h).
#include "engine/solver.h"

#include "engine/optimal_search.h"
#include "engine/piece_by_piece.h"
#include "engine/board.h"
#include "engine/search_limit.h"
#include "engine/weighted_search.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace engine {

namespace {

// Weighted A* on 5 x 5 counts the estimate of what is left this many times:
// 2 finds solutions about a third shorter than piece by piece in a median
// of 25 ms here, but a few in 5 boards need more than 100 000 positions
// (some over a million); 3 finds them a fifth shorter, in 5 ms.
constexpr double FiveByFiveCloser = 2.0;
constexpr double FiveByFiveFaster = 3.0;
// Each weight's positions expanded at most: about 15 MB and 60-130 ms here.
constexpr long long FiveByFiveNodes = 100000;

// Cell by cell in reading order: the piece that belongs in a cell holding
// a stranger swaps with it.
std::vector<SolutionStep> SolveJigsaw(const SolverPosition& p)
{
    std::vector<int> homes = p.Homes;
    std::vector<int> where(homes.size());
    for (std::size_t c = 0; c < homes.size(); ++c)
        where[std::size_t(homes[c])] = int(c);
    std::vector<SolutionStep> steps;
    const int w = p.Columns;
    for (int c = 0; c < int(homes.size()); ++c) {
        if (homes[std::size_t(c)] == c)
            continue;
        const int from = where[std::size_t(c)];
        steps.push_back({from % w, from / w, c % w, c / w});
        const int stranger = homes[std::size_t(c)];
        homes[std::size_t(from)] = stranger;
        where[std::size_t(stranger)] = from;
        homes[std::size_t(c)] = c;
        where[std::size_t(c)] = c;
    }
    return steps;
}

} // namespace

SolverPosition ReadPosition(const Board& board)
{
    SolverPosition p;
    p.Columns = board.PiecesX;
    p.Rows = board.PiecesY;
    p.EmptyX = board.EmptyX;
    p.EmptyY = board.EmptyY;
    p.Sliding = board.IsSliding();
    p.Homes.reserve(std::size_t(p.Columns * p.Rows));
    for (int row = 0; row < p.Rows; ++row)
        for (int column = 0; column < p.Columns; ++column)
            p.Homes.push_back(board.Pieces[row][column]->Number - 1);
    return p;
}

bool IsSolvable(const SolverPosition& p)
{
    if (p.Columns < MinPieces || p.Columns > MaxPieces || p.Rows < MinPieces || p.Rows > MaxPieces)
        return false;
    const int n = p.Columns * p.Rows;
    if (int(p.Homes.size()) != n)
        return false;
    const int home = p.EmptyY * p.Columns + p.EmptyX;
    if (p.Sliding && (p.EmptyX < 0 || p.EmptyX >= p.Columns || p.EmptyY < 0 || p.EmptyY >= p.Rows))
        return false;
    // As a permutation of the cells, the empty cell standing for its home.
    std::vector<int> perm(static_cast<std::size_t>(n));
    std::vector<char> seen(std::size_t(n), 0);
    int empty = -1;
    for (int c = 0; c < n; ++c) {
        int target = p.Homes[std::size_t(c)];
        if (target == -1 && p.Sliding && empty < 0) {
            empty = c;
            target = home;
        } else if (target < 0 || target >= n || (p.Sliding && target == home)) {
            return false;
        }
        if (seen[std::size_t(target)])
            return false;
        seen[std::size_t(target)] = 1;
        perm[std::size_t(c)] = target;
    }
    if (!p.Sliding)
        return true;
    if (empty < 0)
        return false;
    // A move is one transposition and one step of the empty cell, so the
    // permutation's parity and the empty cell's distance from home agree.
    int cycles = 0;
    std::fill(seen.begin(), seen.end(), 0);
    for (int c = 0; c < n; ++c) {
        if (seen[std::size_t(c)])
            continue;
        ++cycles;
        for (int k = c; !seen[std::size_t(k)]; k = perm[std::size_t(k)])
            seen[std::size_t(k)] = 1;
    }
    const int distance = std::abs(empty % p.Columns - p.EmptyX) + std::abs(empty / p.Columns - p.EmptyY);
    return (n - cycles) % 2 == distance % 2;
}

bool IsSolved(const SolverPosition& p)
{
    const int home = p.EmptyY * p.Columns + p.EmptyX;
    for (int c = 0; c < int(p.Homes.size()); ++c) {
        const int expected = p.Sliding && c == home ? -1 : c;
        if (p.Homes[std::size_t(c)] != expected)
            return false;
    }
    return true;
}

std::optional<Solution> SolveWithin(const SolverPosition& position, const SolveBudget& budget)
{
    if (!IsSolvable(position))
        return std::nullopt;
    if (IsSolved(position))
        return Solution{{}, true};
    // As few swaps as the pieces' cycles allow.
    if (!position.Sliding)
        return Solution{SolveJigsaw(position), true};
    const int w = position.Columns, h = position.Rows;
    const int home = position.EmptyY * w + position.EmptyX;
    const auto same = [](int c) { return c; };
    const FourByFourTables* tables = w == 4 && h == 4 ? FourByFour(budget.WaitForTables, &budget) : nullptr;
    if (tables) {
        SearchLimit limit(budget);
        if (auto holes = SolveFourByFour(*tables, position.Homes, home, limit))
            return Solution{StepsOf(*holes, w, same), true};
    } else if (auto steps = SolveNearHome(position)) {
        return Solution{std::move(*steps), true};
    } else if (w == 3 && h == 3) {
        return std::nullopt;
    }
    auto steps = SolvePieceByPiece(position);
    if (!steps)
        return std::nullopt;
    if (w == 5 && h == 5) {
        // The closer weight first, with most of the time; the other one
        // reaches home in a fraction of it when the first does not. Each
        // keeps to a number of positions that bounds its memory.
        const auto now = SolveBudget::Clock::now();
        for (const auto& [weight, share] : {std::pair{FiveByFiveCloser, 0.6}, std::pair{FiveByFiveFaster, 1.0}}) {
            SolveBudget part = budget;
            part.Nodes = budget.Nodes < 0 ? FiveByFiveNodes : std::min(budget.Nodes, FiveByFiveNodes);
            if (budget.Deadline != SolveBudget::Clock::time_point::max())
                part.Deadline = now + std::chrono::duration_cast<SolveBudget::Clock::duration>(
                                          (budget.Deadline - now) * share);
            SearchLimit limit(part);
            if (auto holes = SearchWeighted(w, h, position.Homes, home, weight, limit)) {
                if (holes->size() - 1 < steps->size())
                    return Solution{StepsOf(*holes, w, same), false};
                break;
            }
            if (SearchLimit(budget).Expired())
                break;
        }
    }
    return Solution{std::move(*steps), false};
}

std::optional<std::vector<SolutionStep>> Solve(const SolverPosition& position)
{
    auto solution = SolveWithin(position, SolveBudget::Within(DefaultSolveTime));
    if (!solution)
        return std::nullopt;
    return std::move(solution->Steps);
}

void PrepareTables() { FourByFour(false); }

bool TablesReady(bool wait) { return FourByFour(wait) != nullptr; }

std::size_t TableBytes()
{
    const FourByFourTables* tables = FourByFourBuilt();
    return tables ? tables->Bytes() : 0;
}

bool ApplySteps(SolverPosition& p, const std::vector<SolutionStep>& steps)
{
    const auto inside = [&p](int x, int y) { return x >= 0 && x < p.Columns && y >= 0 && y < p.Rows; };
    for (const SolutionStep& s : steps) {
        if (!inside(s.X, s.Y) || !inside(s.ToX, s.ToY))
            return false;
        int& from = p.Homes[std::size_t(s.Y * p.Columns + s.X)];
        int& to = p.Homes[std::size_t(s.ToY * p.Columns + s.ToX)];
        if (p.Sliding && (to != -1 || std::abs(s.X - s.ToX) + std::abs(s.Y - s.ToY) != 1))
            return false;
        std::swap(from, to);
    }
    return true;
}

} // namespace engine
