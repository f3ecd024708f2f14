// Where the board draws its random numbers from; tests inject their own.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A uniform integer in 0 .. 2^31 - 1.
    virtual std::uint32_t Next() = 0;
};

// The program's generator, seeded once per run from the clock.
class ClockSeededRandom final : public IRandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint32_t seed) : Engine(seed) {}
    std::uint32_t Next() override { return Engine() & 0x7FFFFFFFu; }

private:
    std::mt19937 Engine;
};

} // namespace engine
