// Time and length of the solver's solutions, with floors measured in the
// same run: the time merely to apply a solution's moves to a plain array;
// a lower bound of the length (the pieces' distances from home plus their
// row and column conflicts), below which no solution can be; for the 4 x 4
// search, the rate at which the machine reads random entries of its
// tables, which is what a position of the search costs. Boards come from
// the game's own Scramble (seeded) and, uniformly at random, from every
// position the rules can reach (Scramble leaves a large board far nearer
// home than that).
//
// A hint is asked as the game would: within HintSolveTime, past which the
// piece-by-piece answer is given, so that with the hand-over to and from a
// worker thread it comes within 150 ms.
#include "engine/optimal_search.h"
#include "engine/board.h"
#include "engine/search_limit.h"
#include "engine/solver.h"
#include "engine/weighted_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using engine::SolveBudget;
using engine::SolverPosition;

constexpr std::chrono::milliseconds HintTime = engine::HintSolveTime;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Takes its values by copy, so that sorting leaves the caller's vector in order. An even count
// gives the upper of the two middle values, and an empty vector gives zero, so a report with no
// results still prints.
template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

// The index is p times the count, rounded down and capped at the last element. For 122 hints at
// 0.99 that is 120, the second slowest; for 31 values it is 30, the slowest.
template <class T>
T Percentile(std::vector<T> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// Resident and peak memory of the process, in MB.
double StatusMb(const char* field)
{
    // The field is passed with its colon, and the number after it is in kB, hence the division by
    // 1024. A field that is not found gives 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + std::char_traits<char>::length(field)) / 1024.0;
    return 0;
}

// Shared by all the sections below; main turns it into the exit status, so one wrong solution
// makes the whole run fail.
int Failures = 0;

// Whether the steps solve the position; counted as a failure if not.
bool Check(const SolverPosition& p, const std::vector<engine::SolutionStep>& steps)
{
    // The steps are applied to a copy, as callers go on using the position. IsSolved is asked only
    // if ApplySteps accepted the steps.
    SolverPosition end = p;
    const bool ok = engine::ApplySteps(end, steps) && engine::IsSolved(end);
    if (!ok)
        ++Failures;
    return ok;
}

SolverPosition Scrambled(int columns, int rows, int emptyX, int emptyY, int seed)
{
    // A new generator for each call ties the board to its seed alone, whatever was scrambled
    // before it.
    engine::ClockSeededRandom random{std::uint32_t(seed)};
    engine::Board board(columns, rows, nullptr, &random);
    board.SetPieces(columns, rows);
    // The empty cell's home is set after the board has its size and before Unscramble, which puts
    // the board in order ahead of the scramble.
    board.EmptyX = emptyX;
    board.EmptyY = emptyY;
    board.Unscramble();
    board.Scramble();
    return engine::ReadPosition(board);
}

// Any position the rules reach, each as likely; the empty home anywhere
// when emptyHome is negative.
SolverPosition Uniform(int columns, int rows, int emptyHome, std::mt19937& random)
{
    SolverPosition p;
    p.Columns = columns;
    p.Rows = rows;
    // Cells are numbered row by row: on a 4 x 4 board home 5 is column 1, row 1. EmptyX and EmptyY
    // keep this home, while the -1 that marks the empty cell is shuffled among the pieces.
    const int home = emptyHome >= 0 ? emptyHome : int(random() % std::uint32_t(columns * rows));
    p.EmptyX = home % columns;
    p.EmptyY = home / columns;
    for (int c = 0; c < columns * rows; ++c)
        p.Homes.push_back(c == home ? -1 : c);
    std::shuffle(p.Homes.begin(), p.Homes.end(), random);
    // Half of all arrangements cannot be solved. Swapping two pieces flips the parity and makes
    // such a one solvable; the empty cell is passed over, since moving it would change more than
    // the pieces' parity. Each unsolvable arrangement pairs with exactly one solvable one, so the
    // reachable positions stay equally likely.
    if (!engine::IsSolvable(p)) {
        auto first = std::find_if(p.Homes.begin(), p.Homes.end(), [](int h) { return h >= 0; });
        auto second = std::find_if(first + 1, p.Homes.end(), [](int h) { return h >= 0; });
        std::iter_swap(first, second);
    }
    return p;
}

int Bound(const SolverPosition& p) { return engine::ConflictEstimate(p.Columns, p.Rows, p.Homes); }

SolveBudget PieceByPiece()
{
    // With no nodes to spend there is no search, which leaves the piece-by-piece solution that the
    // others are compared with.
    SolveBudget budget;
    budget.Nodes = 0;
    return budget;
}

// ------------------------------------------------------------------ 4 x 4

void FourByFour()
{
    std::mt19937 random(2026);
    const SolverPosition first = Uniform(4, 4, -1, random);
    const double residentBefore = StatusMb("VmRSS:");
    auto t0 = Clock::now();
    // Must be the first solve of the process: it shows what a player gets while the tables are not
    // there yet. A solve put before it could have the tables built already.
    const auto cold = engine::SolveWithin(first, SolveBudget::Within(HintTime));
    auto t1 = Clock::now();
    std::printf("first 4x4 hint, tables not built yet (piece by piece) ms: %.2f\n", Ms(t0, t1));
    if (!cold || !Check(first, cold->Steps))
        std::printf("  not solved\n");
    // Waits until the tables are ready, which the reads below rely on. The build time is counted
    // from t0, so it includes the first hint.
    engine::TablesReady(true);
    auto t2 = Clock::now();
    std::printf("4x4 tables: %.1f MB, built in %.0f ms off the caller's thread (%u threads); resident memory "
                "+%.1f MB after, peak %.1f MB from %.1f MB before\n",
                double(engine::TableBytes()) / 1e6, Ms(t0, t2),
                std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u), StatusMb("VmRSS:") - residentBefore,
                StatusMb("VmHWM:"), residentBefore);

    // The floor: random reads of the tables, as the search makes them.
    const engine::FourByFourTables& tables = *engine::FourByFour(false);
    {
        std::mt19937_64 r(1);
        const std::size_t reads = 4000000;
        std::vector<std::size_t> at(reads);
        // The indexes are drawn before the clock starts, so the generator's cost stays out of the
        // floor. They are drawn from the range of Top and serve Left as well, so both tables need
        // that many entries.
        for (std::size_t& i : at)
            i = std::size_t(r() % tables.Top.Entries());
        long sum = 0;
        auto r0 = Clock::now();
        // Each turn makes two reads, one from each table, so the loop makes as many reads as the
        // count says. The sum is printed below to keep them from being optimised away.
        for (std::size_t i = 0; i < reads; i += 2)
            sum += tables.Top.Extra(at[i]) + tables.Left.Extra(at[i + 1]);
        auto r1 = Clock::now();
        std::vector<int> grid(16);
        SolverPosition hard = Uniform(4, 4, 15, random);
        SolveBudget budget;
        // Bounds the search by positions instead of time. The rate uses the number really visited,
        // so it also holds if the search ends sooner.
        budget.Nodes = 3000000;
        engine::SearchLimit limit(budget);
        auto s0 = Clock::now();
        engine::SolveFourByFour(tables, hard.Homes, 15, limit);
        auto s1 = Clock::now();
        // Positions per millisecond divided by 1000 are millions per second: 3000000 positions in
        // 100 ms make 30000 per ms, or 30 M/s.
        std::printf("4x4 search: %.1f M positions/s; floor: %.1f M random table reads/s (%ld)\n",
                    double(limit.Visited()) / Ms(s0, s1) / 1e3, double(reads) / Ms(r0, r1) / 1e3, sum % 10);
    }

    std::vector<double> hintMs, coveredRatio, otherRatio;
    std::vector<int> optimal, before, bounds;
    int positions = 0;
    // k from 0 to 100 gives uniform positions and from 101 to 121 scrambled ones, where k is also
    // the seed. For k = 101 the empty cell's home is column 1, row 1.
    for (int k = 0; k < 101 + 21; ++k) {
        // Uniform positions with the empty home anywhere, then Scramble's.
        const SolverPosition p = k < 101 ? Uniform(4, 4, -1, random) : Scrambled(4, 4, k % 4, (k / 4) % 4, k);
        ++positions;
        auto h0 = Clock::now();
        const auto hint = engine::SolveWithin(p, SolveBudget::Within(HintTime));
        auto h1 = Clock::now();
        // Recorded before the solution is checked, so that slow hints without a valid answer still
        // weigh in the percentile.
        hintMs.push_back(Ms(h0, h1));
        if (!hint || !Check(p, hint->Steps))
            continue;
        const auto slow = engine::SolveWithin(p, PieceByPiece());
        if (!slow || !Check(p, slow->Steps))
            continue;
        before.push_back(int(slow->Steps.size()));
        bounds.push_back(Bound(p));
        int shortest = int(hint->Steps.size());
        // A hint that is not proved shortest needs a reference, so the position is solved again
        // with the tables waited for and without the hint's time limit. Only an answer marked
        // optimal is used: a hint of 60 steps against a best of 50 gives 1.20.
        if (!hint->Optimal) {
            SolveBudget full;
            full.WaitForTables = true;
            const auto best = engine::SolveWithin(p, full);
            if (!best || !best->Optimal || !Check(p, best->Steps))
                continue;
            shortest = int(best->Steps.size());
            otherRatio.push_back(double(hint->Steps.size()) / shortest);
        } else {
            coveredRatio.push_back(double(hint->Steps.size()) / shortest);
        }
        optimal.push_back(shortest);
    }
    std::printf("hint 4x4 p99 ms: %.1f (target 150; median %.1f, slowest %.1f; %d positions, 101 uniform with the "
                "empty home anywhere, 21 Scramble)\n",
                Percentile(hintMs, 0.99), Median(hintMs), *std::max_element(hintMs.begin(), hintMs.end()),
                positions);
    std::printf("solution 4x4/optimal: %.2f on the %zu positions the budget covers; %zu not covered (%.2f there)\n",
                coveredRatio.empty() ? 0.0 : *std::max_element(coveredRatio.begin(), coveredRatio.end()),
                coveredRatio.size(), otherRatio.size(), otherRatio.empty() ? 0.0 : Median(otherRatio));
    std::printf("median solution length 4x4: %d optimal, %d piece by piece (%.2fx); lower bound %d\n",
                Median(optimal), Median(before), double(Median(before)) / Median(optimal), Median(bounds));
}

// ------------------------------------------------------------------ 5 x 5

void FiveByFive()
{
    std::mt19937 random(55);
    for (const bool uniform : {false, true}) {
        std::vector<int> before, after, bounds;
        std::vector<double> ms;
        int fellBack = 0;
        for (int k = 1; k <= 31; ++k) {
            // k is the seed and also moves the empty cell's home about: k = 7 puts it at column 2,
            // row 1.
            const SolverPosition p = uniform ? Uniform(5, 5, -1, random) : Scrambled(5, 5, k % 5, (k * 3) % 5, k);
            const auto slow = engine::SolveWithin(p, PieceByPiece());
            auto t0 = Clock::now();
            const auto fast = engine::SolveWithin(p, SolveBudget::Within(HintTime));
            auto t1 = Clock::now();
            // Nothing is recorded unless both solutions hold, so the four vectors stay in step and
            // the medians describe the same positions.
            if (!slow || !fast || !Check(p, slow->Steps) || !Check(p, fast->Steps))
                continue;
            before.push_back(int(slow->Steps.size()));
            after.push_back(int(fast->Steps.size()));
            bounds.push_back(Bound(p));
            ms.push_back(Ms(t0, t1));
            // Steps identical to the piece-by-piece ones are taken as the sign that the budget ran
            // out before anything shorter was found.
            if (fast->Steps == slow->Steps)
                ++fellBack;
        }
        // The saving compares the two medians: 200 steps before and 150 after print as 25%
        // shorter.
        std::printf("median solution length 5x5 %s: %d before, %d after (%.0f%% shorter) in a median of %.1f ms "
                    "(p99 %.1f); %d of %zu piece by piece; lower bound %d\n",
                    uniform ? "uniform" : "Scramble", Median(before), Median(after),
                    100.0 * (1.0 - double(Median(after)) / Median(before)), Median(ms), Percentile(ms, 0.99),
                    fellBack, ms.size(), Median(bounds));
    }
}

// ------------------------------------------------------------ larger boards

void Larger()
{
    std::mt19937 random(7);
    for (const int n : {3, 6, 10, 20}) {
        for (const bool uniform : {false, true}) {
            std::vector<int> lengths, bounds;
            std::vector<double> ratios, ms;
            for (int k = 1; k <= 21; ++k) {
                // The empty cell's home is the bottom right corner in both cases; for n = 6 that
                // is cell 35, column 5, row 5.
                const SolverPosition p = uniform ? Uniform(n, n, n * n - 1, random) : Scrambled(n, n, n - 1, n - 1, k);
                auto t0 = Clock::now();
                const auto solution = engine::SolveWithin(p, SolveBudget::Within(HintTime));
                auto t1 = Clock::now();
                if (!solution || !Check(p, solution->Steps))
                    continue;
                lengths.push_back(int(solution->Steps.size()));
                bounds.push_back(Bound(p));
                // A position that is already home has a bound of 0, and the maximum keeps the
                // division defined. The report shows the median of these ratios, not the ratio of
                // the two medians.
                ratios.push_back(double(lengths.back()) / std::max(1, bounds.back()));
                ms.push_back(Ms(t0, t1));
            }
            std::printf("median solution length %dx%d %s: %d, lower bound %d, %.2fx the bound, in %.2f ms\n", n, n,
                        uniform ? "uniform" : "Scramble", Median(lengths), Median(bounds), Median(ratios),
                        Median(ms));
        }
    }
}

// ------------------------------------------------------------------ 20 x 20

void Twenty()
{
    std::vector<double> solveMs, applyMs, playMs;
    for (int seed = 1; seed <= 21; ++seed) {
        // Builds the board here instead of calling Scrambled, because the solution is later played
        // on this same board and not just on a position read from it.
        engine::ClockSeededRandom random{std::uint32_t(seed)};
        engine::Board board(20, 20, nullptr, &random);
        board.SetPieces(20, 20);
        board.EmptyX = 19;
        board.EmptyY = 19;
        board.Unscramble();
        board.Scramble();
        const SolverPosition start = engine::ReadPosition(board);
        auto t0 = Clock::now();
        // Solve is called without a budget, unlike the hints above.
        const auto solution = engine::Solve(start);
        auto t1 = Clock::now();
        if (!solution)
            continue;
        SolverPosition end = start;
        auto t2 = Clock::now();
        // The floor: the same steps applied to a bare position, with no board behind it.
        engine::ApplySteps(end, *solution);
        auto t3 = Clock::now();
        if (!engine::IsSolved(end))
            ++Failures;
        for (const engine::SolutionStep& step : *solution)
            board.PlayStep(step, false);
        auto t4 = Clock::now();
        // Playing the whole solution must bring the board home, and NotPlaying is how the board
        // shows that its game is over.
        if (!board.NotPlaying)
            ++Failures;
        solveMs.push_back(Ms(t0, t1));
        applyMs.push_back(Ms(t2, t3));
        playMs.push_back(Ms(t3, t4));
    }
    std::printf("solve 20x20 ms: %.2f (slowest %.2f)\n", Median(solveMs),
                *std::max_element(solveMs.begin(), solveMs.end()));
    std::printf("floor: applying the 20x20 solution to an array ms: %.3f\n", Median(applyMs));
    std::printf("playing the 20x20 solution on the board ms: %.2f\n", Median(playMs));
}

} // namespace

int main()
{
    // Runs first because it times a hint before the 4 x 4 tables exist and measures how much
    // memory they add.
    FourByFour();
    FiveByFive();
    Larger();
    Twenty();
    std::printf("solutions not legal or not found: %d\n", Failures);
    return Failures == 0 ? 0 : 1;
}
