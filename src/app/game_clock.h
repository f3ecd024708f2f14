// The game clock: the seconds of the game in progress, on the injected tick
// source (unsigned 32-bit arithmetic, so it survives the counter's wrap),
// shown on the clock face. It stops while the game's windows are not
// active (a minimised frame among them) and goes on where it was; the time
// away is not counted. Its timer wakes once a second, just past the second
// the face shows next, and not at all while it is stopped or paused.
#pragma once

#include "app/parts.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <cstdint>

namespace platform {
class ITickSource;
}

namespace app {

class GameClock : public QObject {
    Q_OBJECT
public:
    // ticks: the milliseconds the clock counts; the system's steady clock when null.
    GameClock(platform::ITickSource* ticks, IClockFace& face, QObject* parent = nullptr);
    ~GameClock() override;

    // A new game: from 0 now. The face is not touched (Reset shows 0).
    void Start();
    // A game that had run for `seconds` goes on from there, shown at once.
    void StartAt(std::uint32_t seconds);
    // No game runs: the timer stops and nothing is paused any more.
    void Stop();
    // The face shows 0, repainted; the next game's first second repaints too.
    void Reset();
    // The face at `seconds`, without a repaint.
    void Show(std::uint32_t seconds);
    // The focus went away (the clock stops, the time away is not counted)
    // and came back (it goes on); the frame calls these only while a game is
    // in progress.
    void Pause();
    void Resume();
    // The timer's tick: the face follows the elapsed second, and the timer
    // is set for the next one while the clock runs.
    void Tick();
    bool Running() const { return On && !Paused; }
    // Milliseconds from now to the next wake: just past the next second of
    // the game; -1 when the timer is not set.
    int NextWakeMs() const { return Timer.isActive() ? Timer.interval() : -1; }

private:
    std::unique_ptr<platform::ITickSource> OwnTicks;
    platform::ITickSource& Ticks;
    IClockFace& Face;
    // Sets the timer for the next second of the game.
    void Arm();

    QTimer Timer;
    bool On = false;
    std::uint32_t StartTick = 0;
    std::int32_t ShownSecond = 0;
    std::uint32_t PausedAt = 0;
    bool Paused = false;
};

} // namespace app
