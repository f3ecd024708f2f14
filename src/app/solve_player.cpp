#include "app/solve_player.h"

#include "app/game.h"

#include <QKeyEvent>
#include <algorithm>

namespace app {

namespace {

// A short solution moves one piece a frame at the slowest pace; a long one
// gets more moves a frame, at the fastest, so that none takes longer.
constexpr int SlowestFrameMs = 150;
constexpr int FastestFrameMs = 40;
constexpr int LongestSolveMs = 9600;

// Shift, Ctrl, Alt and the like only change the key that follows: that one
// stops Solve, and is kept from doing anything else (Ctrl+Z undoes nothing).
bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

} // namespace

SolvePlayer::SolvePlayer(Game& game, QObject* parent) : QObject(parent), Model(game)
{
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, &SolvePlayer::Tick);
    connect(&Model, &Game::solveReady, this, &SolvePlayer::Begin);
}

SolvePlayer::Pace SolvePlayer::PaceFor(int moves)
{
    if (moves <= 0)
        return {SlowestFrameMs, 1};
    const int interval = std::clamp(LongestSolveMs / moves, FastestFrameMs, SlowestFrameMs);
    const int frames = LongestSolveMs / interval;
    return {interval, std::max(1, (moves + frames - 1) / frames)};
}

void SolvePlayer::Start()
{
    Stop();
    if (Model.Board().NotPlaying) {
        emit planned(0);
        return;
    }
    On = true;
    Waiting = true;
    Model.AskSolve();  // Begin comes now or once planned
}

void SolvePlayer::Begin(int moves)
{
    if (!On || !Waiting)
        return;
    Waiting = false;
    if (moves <= 0) {
        On = false;
    } else {
        const Pace pace = PaceFor(moves);
        MovesPerFrame = pace.MovesPerFrame;
        Timer.setInterval(pace.IntervalMs);
        Timer.start();
    }
    emit planned(moves);
}

void SolvePlayer::Tick()
{
    if (!On || Waiting)
        return;
    // The last moves end the game and show its message, which must not find
    // the timer still going.
    Timer.stop();
    const int left = Model.PlaySolve(MovesPerFrame);
    if (left > 0 && On && !Model.Board().NotPlaying)
        Timer.start();
    else
        Stop();
}

void SolvePlayer::Stop()
{
    Timer.stop();
    if (!On)
        return;
    On = false;
    if (Waiting)
        Model.DropHelp();
    Waiting = false;
    Model.StopSolve();
}

bool SolvePlayer::Interrupt(QEvent* e)
{
    const QEvent::Type type = e->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
    if (On) {
        if (key && IsModifierKey(static_cast<QKeyEvent*>(e)->key()))
            return false;
        Stop();
        if (type == QEvent::ShortcutOverride) {
            // The key that stops Solve does nothing else: neither its
            // shortcut nor the press that comes next.
            SwallowedKey = static_cast<QKeyEvent*>(e)->key();
            e->accept();
        }
        return true;
    }
    if (type != QEvent::KeyPress)
        return false;
    const bool swallowed = SwallowedKey != 0 && static_cast<QKeyEvent*>(e)->key() == SwallowedKey;
    SwallowedKey = 0;
    return swallowed;
}

} // namespace app
