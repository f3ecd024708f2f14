// Time and length of the solver's solutions on boards scrambled by the
// game's own Scramble (seeded), with two floors measured in the same run:
// the time merely to apply the solution's moves to a plain array, and the
// sum of the pieces' distances from home, below which no solution can be.
// Playing the moves on the board itself (history, solved test) is shown
// too: that is what Solve pays, spread over its ten seconds.
#include "engine/board.h"
#include "engine/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> SolveMs, HintMs, ApplyMs, PlayMs;
    std::vector<int> Lengths, Distances;
    int Failures = 0;
};

int Distance(const engine::TPosition& p)
{
    int sum = 0;
    for (int c = 0; c < int(p.Homes.size()); ++c) {
        const int h = p.Homes[std::size_t(c)];
        if (h >= 0)
            sum += std::abs(h % p.Columns - c % p.Columns) + std::abs(h / p.Columns - c / p.Columns);
    }
    return sum;
}

Figures Run(int columns, int rows, int emptyX, int emptyY, int boards)
{
    Figures f;
    for (int seed = 1; seed <= boards; ++seed) {
        engine::ClockSeededRandom random{std::uint32_t(seed)};
        engine::Board board(columns, rows, nullptr, &random);
        board.SetPieces(columns, rows);
        board.EmptyX = emptyX;
        board.EmptyY = emptyY;
        board.Unscramble();
        board.Scramble();
        const engine::TPosition start = engine::ReadPosition(board);

        auto t0 = Clock::now();
        const auto solution = engine::Solve(start);
        auto t1 = Clock::now();
        // A hint, as the board makes one: its position read, the first move
        // of the same solution.
        const auto first = engine::Solve(engine::ReadPosition(board));
        auto t2 = Clock::now();
        if (!first || first->empty() || !solution || solution->empty() || !(first->front() == solution->front()))
            ++f.Failures;

        engine::TPosition end = start;
        auto t5 = Clock::now();
        const bool applied = solution && engine::ApplySteps(end, *solution);
        auto t6 = Clock::now();
        if (!applied || !engine::IsSolved(end)) {
            ++f.Failures;
            continue;
        }
        auto t3 = Clock::now();
        for (const engine::TStep& step : *solution)
            board.PlayStep(step, false);
        auto t4 = Clock::now();
        if (!board.NotPlaying)
            ++f.Failures;

        f.SolveMs.push_back(Ms(t0, t1));
        f.HintMs.push_back(Ms(t1, t2));
        f.ApplyMs.push_back(Ms(t5, t6));
        f.PlayMs.push_back(Ms(t3, t4));
        f.Lengths.push_back(int(solution->size()));
        f.Distances.push_back(Distance(start));
    }
    return f;
}

} // namespace

int main()
{
    const int boards = 21;
    const Figures big = Run(20, 20, 19, 19, boards);
    std::printf("solve 20x20 ms: %.2f\n", Median(big.SolveMs));
    std::printf("hint 20x20 ms: %.2f\n", Median(big.HintMs));
    std::printf("floor: applying the 20x20 solution to an array ms: %.3f\n", Median(big.ApplyMs));
    std::printf("playing the 20x20 solution on the board ms: %.2f\n", Median(big.PlayMs));
    std::printf("slowest 20x20 solve ms: %.2f\n", *std::max_element(big.SolveMs.begin(), big.SolveMs.end()));

    const Figures centre = Run(20, 20, 10, 9, boards);
    std::printf("solve 20x20, empty home at (10, 9), ms: %.2f\n", Median(centre.SolveMs));

    const Figures four = Run(4, 4, 3, 3, 101);
    const Figures ten = Run(10, 10, 9, 9, boards);
    std::printf("median solution length 4x4: %d (distance floor %d)\n", Median(four.Lengths), Median(four.Distances));
    std::printf("median solution length 10x10: %d (distance floor %d)\n", Median(ten.Lengths), Median(ten.Distances));
    std::printf("median solution length 20x20: %d (distance floor %d)\n", Median(big.Lengths), Median(big.Distances));

    const Figures three = Run(3, 3, 2, 2, 101);
    std::printf("median solution length 3x3 (optimal): %d, slowest 3x3 solve ms: %.2f\n", Median(three.Lengths),
                *std::max_element(three.SolveMs.begin(), three.SolveMs.end()));
    const int failures = big.Failures + centre.Failures + four.Failures + ten.Failures + three.Failures;
    std::printf("boards not solved: %d\n", failures);
    return failures == 0 ? 0 : 1;
}
