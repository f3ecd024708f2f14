// The signals that ask a program to end (SIGTERM from kill or a logout,
// SIGHUP from a closed terminal, SIGINT from Ctrl+C) brought onto the event
// loop: the handler only writes the signal's number into a socket, and the
// loop reads it and emits quitRequested, where keeping the game and the
// settings is safe.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

class QuitSignals final : public QObject {
    Q_OBJECT

public:
    // Catches the three signals while this object lives; the handlers found
    // are put back by the destructor. A signal ignored when the program
    // started (nohup, a background job) stays ignored. Only one object at a
    // time catches: a second one is inert (Catching() false).
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Catching() const { return Notifier != nullptr; }

signals:
    // Once for each signal caught, on the thread that made this object.
    void quitRequested(int signo);

private:
    void Drain();

    QSocketNotifier* Notifier = nullptr;
    int Fds[2] = {-1, -1};  // [0] read by the loop, [1] written by the handler
};

} // namespace platform
