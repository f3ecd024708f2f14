/*
 * Seeds the generator from the system clock.
 */
#include "engine/random_source.h"

#include <chrono>

namespace engine {

// The cast keeps the tick count's low 32 bits.
ClockSeededRandom::ClockSeededRandom()
    : Engine(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

} // namespace engine
