// Statistics of the games played, beside the best times: for every picture
// (or the letter and number tiles), puzzle type and board size, how many
// games were started and finished, how many without help, the best and
// average time and moves, and the day of the last game. They live in a JSON
// file of their own in the "Scores" folder, which no best-times code reads
// or writes; a file that cannot be read back is moved aside, never written
// over. Dates come from the caller, so nothing here reads the clock.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/profile.h"

class QByteArray;
class QWidget;

namespace platform {
class IPrompts;
}

namespace scores {

// The lists are named as the best-times lists are: the picture's path,
// "Alphabet" or "Numeric". puzzleType is the board's (engine::Sliding or
// engine::Jigsaw); the tiles are always sliding puzzles.
struct GameKey {
    QString list;
    std::uint8_t puzzleType = 0;
    int columns = 0;
    int rows = 0;
    bool operator==(const GameKey&) const = default;
};

// What is known of the games of one key. A game started and never finished
// (scrambled again, another picture opened, the program closed) counts
// only as started. Times and moves are of the games finished without help:
// a hint or Solve makes them no measure of the player, as it keeps a game
// out of the best times. Every count of one key is at most
// StatisticsMaxCount.
struct GameStats {
    GameKey key;
    qint64 started = 0;
    qint64 finished = 0;
    qint64 withoutHelp = 0;
    qint64 bestSeconds = 0;   // of the games without help; 0 while there are none
    qint64 totalSeconds = 0;
    qint64 fewestMoves = 0;
    qint64 totalMoves = 0;
    QDate lastPlayed;         // the day of the last start or finish

    qint64 Abandoned() const { return started - finished; }
    // Rounded to whole seconds; nothing before the first game without help.
    std::optional<qint64> AverageSeconds() const;
    std::optional<double> AverageMoves() const;
};

// A damaged file's limits. The program never writes more than MaxGames
// entries or a larger file (the least recently played keys make room), so
// a file beyond them is not one of ours.
constexpr qint64 StatisticsMaxFileSize = 4 * 1024 * 1024;
constexpr int StatisticsMaxGames = 4000;
constexpr int StatisticsMaxNameLength = 4096;  // a path's longest, in characters
constexpr qint64 StatisticsMaxCount = 2147483647;
// Sums of times and moves stay exact in a JSON number.
constexpr qint64 StatisticsMaxTotal = qint64(1) << 53;

// The file's form, for the tests and anything that checks one: nothing
// when the bytes are not a whole, consistent statistics file.
std::optional<std::vector<GameStats>> ParseStatistics(const QByteArray& bytes);
QByteArray StatisticsBytes(const std::vector<GameStats>& games);

// The store. Every change reads the file anew (another copy of the program
// may have written it since), changes it and writes it back whole through
// QSaveFile. Each operation answers the message to show the player, or an
// empty text: the file was damaged and has been set aside (the store then
// starts afresh), or it could not be written. A write that fails keeps the
// statistics in this store for the rest of the run, so the dialog still
// shows them and the next write that succeeds puts them on disk; that
// failure is told once, not at every game.
class Statistics {
    Q_DECLARE_TR_FUNCTIONS(Statistics)
public:
    // programDirectory ends with '/'; every write asks saveHook. Touches
    // no file.
    explicit Statistics(const QString& programDirectory, platform::SaveHook saveHook = {});
    // "Scores/statistics.json" in the program directory.
    static QString FileName(const QString& programDirectory);
    const QString& Path() const { return path; }

    // A game of key begins (Scramble).
    QString GameStarted(const GameKey& key, const QDate& today);
    // The game of key was solved in seconds and moves; helped: a hint or
    // Solve was used. A game whose start this store never saw (a saved
    // game from elsewhere, statistics reset while it ran) counts as started
    // too, so a key never has more games finished than started.
    QString GameFinished(const GameKey& key, qint64 seconds, qint64 moves, bool helped, const QDate& today);
    // Empties the statistics (the Reset button, once the player agreed).
    QString Reset();
    // Reads the file for showing, changing nothing but a damaged file.
    QString Refresh();

    // As last read or changed; in the order first played.
    const std::vector<GameStats>& Games() const { return games; }
    const GameStats* Find(const GameKey& key) const;
    // The sums of every key with the latest day. The best time and fewest
    // moves stay 0: boards of different sizes do not compare.
    GameStats Totals() const;

    // Whether the statistics of this run are held here because the file
    // could not take them.
    bool Held() const { return held.has_value(); }

private:
    QString Fetch();
    QString Store();
    GameStats& Entry(const GameKey& key);

    QString path;
    platform::SaveHook saveHook;
    std::vector<GameStats> games;
    std::optional<std::vector<GameStats>> held;
    bool damagedInPlace = false;  // a damaged file that could not be moved: never written over
    bool toldUnsaved = false;
};

// Shows a message the store answered (error icon, caption "Pikora"), if
// any, through prompts.
void ShowStatisticsMessage(platform::IPrompts& prompts, QWidget* owner, const QString& message);

} // namespace scores
