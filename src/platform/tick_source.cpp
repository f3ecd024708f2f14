/*
 * Supplies the game clock's ticks from steady_clock, which setting the system time does not move.
 */
#include "platform/tick_source.h"

#include <chrono>

namespace platform {

std::uint32_t SteadyTickSource::Ticks() const
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace platform
