// The millisecond tick counter the game clock reads (unsigned 32 bits, so
// differences stay right across the wrap); tests inject a fake one.
#pragma once

#include <cstdint>

namespace platform {

class ITickSource {
public:
    virtual ~ITickSource() = default;
    virtual std::uint32_t Ticks() const = 0;
};

// Milliseconds of a monotonic clock, truncated to 32 bits.
class SteadyTickSource final : public ITickSource {
public:
    std::uint32_t Ticks() const override;
};

// A hand-wound source for tests.
class ManualTickSource final : public ITickSource {
public:
    std::uint32_t Ticks() const override { return Now; }
    void Advance(std::uint32_t ms) { Now += ms; }
    std::uint32_t Now = 0;
};

} // namespace platform
