#include "app/game_clock.h"

#include "platform/tick_source.h"

namespace app {

GameClock::GameClock(platform::ITickSource* ticks, IClockFace& face, QObject* parent)
    : QObject(parent),
      OwnTicks(ticks ? nullptr : std::make_unique<platform::SteadyTickSource>()),
      Ticks(ticks ? *ticks : *OwnTicks),
      Face(face)
{
    Timer.setSingleShot(true);
    // The face changes once a second: a precise timer lands a wake just past
    // the change instead of one coarse enough to show it late.
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, &GameClock::Tick);
}

GameClock::~GameClock() = default;

void GameClock::Start()
{
    StartTick = Ticks.Ticks();
    Paused = false;
    On = true;
    Arm();
}

void GameClock::StartAt(std::uint32_t seconds)
{
    Show(seconds);
    ShownSecond = std::int32_t(seconds);
    StartTick = Ticks.Ticks() - seconds * 1000u;
    Paused = false;
    On = true;
    Arm();
}

void GameClock::Stop()
{
    Timer.stop();
    On = false;
    Paused = false;
}

void GameClock::Reset()
{
    Show(0);
    // Without this a new game could start at a second equal to the last
    // shown one of the game before and skip its first repaint.
    ShownSecond = 0;
    Face.Invalidate();
}

void GameClock::Show(std::uint32_t s) { Face.SetTime(int(s / 3600), int((s % 3600) / 60), int(s % 60)); }

void GameClock::Arm()
{
    const std::uint32_t ms = std::uint32_t(Ticks.Ticks() - StartTick) % 1000u;
    // A millisecond past the boundary, so the wake finds the new second.
    Timer.start(int(1000u - ms) + 1);
}

void GameClock::Tick()
{
    const std::uint32_t elapsed = std::uint32_t(Ticks.Ticks() - StartTick) / 1000u;
    if (On && !Paused)
        Arm();
    if (std::int32_t(elapsed) == ShownSecond)
        return;
    Show(elapsed);
    Face.Invalidate();
    ShownSecond = std::int32_t(elapsed);
}

void GameClock::Pause()
{
    if (Paused)
        return;
    PausedAt = Ticks.Ticks();
    Paused = true;
    Timer.stop();
}

void GameClock::Resume()
{
    if (Paused) {
        StartTick += Ticks.Ticks() - PausedAt;
        Paused = false;
    }
    On = true;
    Arm();
}

} // namespace app
