// Solve at play: the game's solution played a few moves a frame on a timer,
// at a pace a player can follow on a small board and never much longer than
// ten seconds in all. Any key or click in the game's windows stops it, and
// that key does nothing else.
#pragma once

#include <QObject>
#include <QTimer>

class QEvent;

namespace app {

class Game;

class SolvePlayer : public QObject {
    Q_OBJECT
public:
    explicit SolvePlayer(Game& game, QObject* parent = nullptr);

    // A frame every IntervalMs, with MovesPerFrame moves each.
    struct Pace {
        int IntervalMs;
        int MovesPerFrame;
    };
    static Pace PaceFor(int moves);

    // Plans the solution (off this thread on boards whose search takes
    // time) and plays it once planned; it counts as playing from now on, so
    // a key or click meanwhile stops it before it starts.
    void Start();
    // The timer's frame, callable directly by tests.
    void Tick();
    void Stop();
    bool Playing() const { return On; }

    // A key press, shortcut or click in one of the game's windows: while a
    // solution plays it stops it and is used up (true), and so is the press
    // of the key whose shortcut stopped it. Modifier keys stop nothing.
    bool Interrupt(QEvent* event);

signals:
    // The plan: its number of moves, -1 when there is none, 0 when there was
    // nothing to play (the board was solved already and its game is over).
    void planned(int moves);

private:
    void Begin(int moves);

    Game& Model;
    QTimer Timer;
    bool On = false;
    bool Waiting = false;  // for the plan
    int MovesPerFrame = 1;
    int SwallowedKey = 0;  // the key press that follows the key that stopped Solve
};

} // namespace app
