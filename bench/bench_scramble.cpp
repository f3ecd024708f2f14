// Time of one Scramble (10000 steps) on a 20 x 20 board, sliding and jigsaw.
#include "engine/board.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double MedianMicroseconds(engine::Board& board, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // Solving the board again stays outside the clock, and every run starts from the same
        // arrangement.
        board.Unscramble();
        auto start = std::chrono::steady_clock::now();
        board.Scramble();
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // With 200 runs the median is element 100 of the sorted times, the upper of the two middle
    // ones.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    engine::ClockSeededRandom random(12345);
    engine::Board board(20, 20, nullptr, &random);
    board.SetPieces(20, 20);
    const int runs = 200;
    std::printf("scramble 20x20 sliding: %.1f us per scramble (median of %d)\n", MedianMicroseconds(board, runs), runs);
    // The second call goes on with the same board and random source; only the puzzle type changes.
    board.SetPuzzleType(engine::Jigsaw);
    std::printf("scramble 20x20 jigsaw:  %.1f us per scramble (median of %d)\n", MedianMicroseconds(board, runs), runs);
    return 0;
}
