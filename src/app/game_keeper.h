// The game in progress, kept where the next start finds it: a short while
// after each move, at exit, and when the session ends or a signal asks the
// program to end. It stays on disk until its game ends, so that a crash in
// a resumed game does not lose it either.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QTimer;

namespace app {

class Game;

class GameKeeper : public QObject {
    Q_OBJECT
public:
    // What the keeper asks of the frame about the game on the board.
    struct Frame {
        std::function<bool()> StartFinished;
        std::function<bool()> Playing;
        // Whether the game's picture can come back: a pasted one cannot.
        std::function<bool()> PictureKept;
        std::function<int()> ElapsedSeconds;
        std::function<std::optional<QString>()> PictureName;
        // Writes the settings as at exit; asked when the session ends.
        std::function<void()> WriteSettings;
    };

    GameKeeper(Game& game, QString path, Frame frame, QObject* parent);

    const QString& Path() const { return KeptPath; }
    // What a write cut short by a crash left beside the kept game.
    void RemoveLeftovers() const;

    // True when the game in progress is kept (or there is none to keep).
    // Without a word: it is kept at moments nobody is asked anything, and a
    // close that fails to keep it asks its own question.
    bool KeepQuietly();
    // A move or a new game: kept a moment later, once the moves pause.
    void MoveMade();
    void AutoKeepNow();  // the timer's slot
    bool AutoKeepPending() const;
    void StopAutoKeep();

    // The session is ending, or a signal asks the program to end: the game
    // and the settings are kept as at exit, without a word, and the close
    // that follows asks nothing.
    void SessionEnds();
    bool SessionEnding() const { return Ending; }
    // The player's folder cannot be written: nothing is kept this run.
    void KeepNothing() { Nothing = true; }
    bool KeepingNothing() const { return Nothing; }

    // The kept game came back on the board: it is this run's to replace.
    void Resumed() { Ours = true; }
    // A kept game that cannot come back (damaged) is dropped.
    void Drop() const;
    // The game ended (solved): nothing is left to come back.
    void GameEnded();

private:
    Game& Model;
    QString KeptPath;
    Frame Asks;
    QTimer* AutoKeep = nullptr;
    bool Ours = false;     // the kept game on disk is this run's (resumed or written)
    bool Nothing = false;  // the player's folder cannot be written
    bool Ending = false;   // kept for the session's end
};

} // namespace app
