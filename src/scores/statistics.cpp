// The statistics file and its store. The file is checked whole before any
// of it is believed: one value out of place makes the file damaged, and a
// damaged file is renamed aside (to a name no other file has) rather than
// written over, so nothing the player had is lost without a word.
#include "scores/statistics.h"
#include "platform/replace_file.h"

#include "engine/board.h"
#include "engine/types.h"
#include "platform/prompts.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace scores {

namespace {

// ParseStatistics demands this exact text and StatisticsBytes writes it, so changing it makes
// every file already on disk count as damaged.
const QString FormatName = QStringLiteral("Pikora statistics");
// Whole is asked for the range from this number to itself, so a file of another version is
// refused, and the store then sets it aside like a damaged one.
constexpr int FormatVersion = 1;

// Asked on both sides of the file: ParseGame refuses such a key when reading, and GameStarted and
// GameFinished refuse it before they touch anything. A key stored without this check would make
// the whole file damaged at the next read.
bool ValidKey(const GameKey& key)
{
    return !key.list.isEmpty() && key.list.size() <= StatisticsMaxNameLength
           && (key.puzzleType == engine::Sliding || key.puzzleType == engine::Jigsaw)
           && key.columns >= engine::MinPieces && key.columns <= engine::MaxPieces && key.rows >= engine::MinPieces
           && key.rows <= engine::MaxPieces;
}

// A whole number within [low, high], nothing for anything else (a missing
// field, a string, a fraction, a number out of range).
std::optional<qint64> Whole(const QJsonObject& object, const char* name, qint64 low, qint64 high)
{
    const QJsonValue value = object.value(QLatin1StringView(name));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= double(low) && number <= double(high)) || number != std::floor(number))
        return std::nullopt;  // NaN fails the first test
    // The conversion is exact, since the limits passed in here go no higher than 2^53, up to which
    // a double holds each whole number.
    return qint64(number);
}

// Fills one entry and gives up at the first field that does not fit. ParseStatistics then rejects
// the whole file, so no half-read entry reaches the store.
std::optional<GameStats> ParseGame(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    GameStats g;
    const QJsonValue list = o.value(QLatin1StringView("list"));
    const QJsonValue type = o.value(QLatin1StringView("type"));
    if (!list.isString() || !type.isString())
        return std::nullopt;
    g.key.list = list.toString();
    if (type.toString() == QLatin1StringView("sliding"))
        g.key.puzzleType = engine::Sliding;
    else if (type.toString() == QLatin1StringView("jigsaw"))
        g.key.puzzleType = engine::Jigsaw;
    const auto columns = Whole(o, "columns", engine::MinPieces, engine::MaxPieces);
    const auto rows = Whole(o, "rows", engine::MinPieces, engine::MaxPieces);
    const auto started = Whole(o, "started", 0, StatisticsMaxCount);
    const auto finished = Whole(o, "finished", 0, StatisticsMaxCount);
    const auto withoutHelp = Whole(o, "withoutHelp", 0, StatisticsMaxCount);
    if (!columns || !rows || !started || !finished || !withoutHelp)
        return std::nullopt;
    g.key.columns = int(*columns);
    g.key.rows = int(*rows);
    g.started = *started;
    g.finished = *finished;
    g.withoutHelp = *withoutHelp;
    // The counts nest: 5 started, 3 finished and 2 without help pass, while 3 started and 4
    // finished do not. Abandoned relies on this to stay at 0 or above.
    if (!ValidKey(g.key) || g.finished > g.started || g.withoutHelp > g.finished)
        return std::nullopt;
    // StatisticsBytes writes these four fields only when there is a game without help, so they are
    // demanded only then; otherwise they keep their 0.
    if (g.withoutHelp > 0) {
        const auto best = Whole(o, "bestSeconds", 0, StatisticsMaxCount);
        const auto seconds = Whole(o, "totalSeconds", 0, StatisticsMaxTotal);
        const auto fewest = Whole(o, "fewestMoves", 0, StatisticsMaxCount);
        const auto moves = Whole(o, "totalMoves", 0, StatisticsMaxTotal);
        // The best game is part of the sum: games of 40 and 60 seconds give best 40 and total 100,
        // so a best above its total cannot be right.
        if (!best || !seconds || !fewest || !moves || *best > *seconds || *fewest > *moves)
            return std::nullopt;
        g.bestSeconds = *best;
        g.totalSeconds = *seconds;
        g.fewestMoves = *fewest;
        g.totalMoves = *moves;
    }
    // A day too far off for the ISO form is written empty: unknown.
    const QJsonValue last = o.value(QLatin1StringView("lastPlayed"));
    if (!last.isString())
        return std::nullopt;
    if (!last.toString().isEmpty()) {
        g.lastPlayed = QDate::fromString(last.toString(), Qt::ISODate);
        if (!g.lastPlayed.isValid())
            return std::nullopt;
    }
    return g;
}

// One text per key, for finding duplicates. The list name comes last because it may hold spaces
// itself; the three numbers before it cannot, so two different keys never give the same text.
QString KeyText(const GameKey& key)
{
    return QString::number(key.puzzleType) + ' ' + QString::number(key.columns) + ' ' + QString::number(key.rows)
           + ' ' + key.list;
}

// Missing is the normal state before the first save and simply means empty statistics; Damaged
// makes Fetch move the file away.
enum class FileState { Missing, Read, Damaged };

// Changes games only when the answer is Read; for the other two states the caller's vector stays
// as it was.
FileState ReadGames(const QString& path, std::vector<GameStats>& games)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileState::Missing;
    QFile file(path);
    if (info.size() > StatisticsMaxFileSize || !platform::OpenRegularFile(file))
        return FileState::Damaged;
    // Asked again on the opened file, because the path may have led to another or a longer file
    // when info looked at it. The buffer below is allocated from this number.
    const qint64 size = file.size();
    if (size > StatisticsMaxFileSize)
        return FileState::Damaged;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    char more;
    // The additional one-byte read has to find the end. A file that grew after its size was taken
    // is refused here instead of being parsed from its first part.
    if (file.read(bytes.data(), size) != size || file.error() != QFileDevice::NoError || file.read(&more, 1) != 0)
        return FileState::Damaged;
    auto parsed = ParseStatistics(bytes);
    if (!parsed)
        return FileState::Damaged;
    games = std::move(*parsed);
    return FileState::Read;
}

// Renames the file beside itself to "<name>-damaged.<suffix>", or with a
// number from 2 on when that is taken; never over another file. The new
// path, or nothing when the file could not be moved.
std::optional<QString> SetAside(const QString& path)
{
    const QFileInfo info(path);
    // For "statistics.json" the names tried are "statistics-damaged.json", then
    // "statistics-damaged-2.json" and so on up to 100.
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged"));
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 100; ++n) {
        const QString target = stem + (n == 1 ? QString() : '-' + QString::number(n)) + suffix;
        const QByteArray to = QFile::encodeName(target);
        // Not QFile::rename: when renaming fails it copies, and opening a
        // named pipe to copy it would wait for a writer.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST)
            continue;
        // Other errors do not come from the target name being taken, so trying further numbers
        // would not help.
        if (errno != EINVAL && errno != ENOSYS)
            return std::nullopt;
        // A file system without the no-replace rename: look first.
        struct stat seen;
        // lstat does not follow links, so a symbolic link that points nowhere still counts as a
        // taken name.
        if (::lstat(to.constData(), &seen) == 0)
            continue;
        if (std::rename(from.constData(), to.constData()) == 0)
            return target;
        return std::nullopt;
    }
    return std::nullopt;
}

// The least recently played entries go first when the file must shrink.
void DropOldest(std::vector<GameStats>& games, std::size_t count)
{
    std::vector<std::size_t> order(games.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // An invalid date compares below any valid one, so entries with an unknown day go first; for
    // equal days the stable sort drops the earlier entry.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return games[a].lastPlayed < games[b].lastPlayed; });
    std::vector<bool> drop(games.size(), false);
    for (std::size_t i = 0; i < count && i < order.size(); ++i)
        drop[order[i]] = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < games.size(); ++i)
        if (!drop[i])
            games[kept++] = std::move(games[i]);
    games.resize(kept);
}

// Also lifts negative values to 0, which matters for the seconds and moves a caller hands in.
qint64 Saturated(qint64 value, qint64 limit) { return std::clamp<qint64>(value, 0, limit); }

QString Joined(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    return second.isEmpty() ? first : first + "\n\n" + second;
}

} // namespace

std::optional<qint64> GameStats::AverageSeconds() const
{
    if (withoutHelp <= 0)
        return std::nullopt;
    // Adding half the divisor rounds to the nearest second: 5 seconds over 2 games give (5 + 1) /
    // 2 = 3, where plain division would give 2.
    return (totalSeconds + withoutHelp / 2) / withoutHelp;
}

std::optional<double> GameStats::AverageMoves() const
{
    if (withoutHelp <= 0)
        return std::nullopt;
    return double(totalMoves) / double(withoutHelp);
}

// All or nothing: the vector is returned only after each entry has passed, so a caller never sees
// part of a file.
std::optional<std::vector<GameStats>> ParseStatistics(const QByteArray& bytes)
{
    // ReadGames has checked the size already, but this function can also be called with bytes from
    // elsewhere.
    if (bytes.size() > StatisticsMaxFileSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value(QLatin1StringView("format")).toString() != FormatName
        || !Whole(root, "version", FormatVersion, FormatVersion))
        return std::nullopt;
    const QJsonValue list = root.value(QLatin1StringView("games"));
    if (!list.isArray())
        return std::nullopt;
    const QJsonArray array = list.toArray();
    if (array.size() > StatisticsMaxGames)
        return std::nullopt;
    std::vector<GameStats> games;
    games.reserve(std::size_t(array.size()));
    // Used as a set; the stored 0 is never read. It spares comparing each of up to 4000 entries
    // with those before it.
    QHash<QString, int> seen;
    for (const QJsonValue& value : array) {
        auto game = ParseGame(value);
        if (!game)
            return std::nullopt;
        const QString key = KeyText(game->key);
        if (seen.contains(key))
            return std::nullopt;  // two entries of one key: which would be right?
        seen.insert(key, 0);
        games.push_back(std::move(*game));
    }
    return games;
}

// The counterpart of ParseStatistics: a field added, renamed or left out here needs the same
// change in ParseGame, or the store will refuse its own file at the next read.
QByteArray StatisticsBytes(const std::vector<GameStats>& games)
{
    QJsonArray array;
    for (const GameStats& g : games) {
        QJsonObject o;
        o.insert("list", g.key.list);
        o.insert("type", g.key.puzzleType == engine::Sliding ? "sliding" : "jigsaw");
        o.insert("columns", g.key.columns);
        o.insert("rows", g.key.rows);
        o.insert("started", g.started);
        o.insert("finished", g.finished);
        o.insert("withoutHelp", g.withoutHelp);
        if (g.withoutHelp > 0) {
            o.insert("bestSeconds", g.bestSeconds);
            o.insert("totalSeconds", g.totalSeconds);
            o.insert("fewestMoves", g.fewestMoves);
            o.insert("totalMoves", g.totalMoves);
        }
        // An invalid day gives an empty text, which ParseGame takes as unknown.
        o.insert("lastPlayed", g.lastPlayed.toString(Qt::ISODate));
        array.append(o);
    }
    QJsonObject root;
    root.insert("format", FormatName);
    root.insert("version", FormatVersion);
    root.insert("games", array);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Statistics::Statistics(const QString& programDirectory, platform::SaveHook hook)
    : path(FileName(programDirectory)), saveHook(std::move(hook))
{
}

QString Statistics::FileName(const QString& programDirectory)
{
    return programDirectory + QStringLiteral("Scores/statistics.json");
}

// The pointer leads into games, so it must not be kept across a call that reads or changes the
// statistics, Refresh included.
const GameStats* Statistics::Find(const GameKey& key) const
{
    for (const GameStats& g : games)
        if (g.key == key)
            return &g;
    return nullptr;
}

GameStats Statistics::Totals() const
{
    GameStats total;
    for (const GameStats& g : games) {
        // Each part is at most 2^53, so no sum of two overflows.
        total.started = Saturated(total.started + g.started, StatisticsMaxTotal);
        total.finished = Saturated(total.finished + g.finished, StatisticsMaxTotal);
        total.withoutHelp = Saturated(total.withoutHelp + g.withoutHelp, StatisticsMaxTotal);
        total.totalSeconds = Saturated(total.totalSeconds + g.totalSeconds, StatisticsMaxTotal);
        total.totalMoves = Saturated(total.totalMoves + g.totalMoves, StatisticsMaxTotal);
        // The total starts with an invalid date, which is below any valid one, so the first known
        // day replaces it.
        if (g.lastPlayed > total.lastPlayed)
            total.lastPlayed = g.lastPlayed;
    }
    return total;
}

// Finds the key's entry or appends an empty one. The reference holds only until games changes
// again, so callers finish with it before Store, which may drop entries.
GameStats& Statistics::Entry(const GameKey& key)
{
    for (GameStats& g : games)
        if (g.key == key)
            return g;
    // At the limit of 4000 this drops 4000 - 4000 + 1 = 1 entry, leaving room for the new one; a
    // file with 4001 would be refused on reading.
    if (games.size() >= std::size_t(StatisticsMaxGames))
        DropOldest(games, games.size() - StatisticsMaxGames + 1);
    GameStats fresh;
    fresh.key = key;
    games.push_back(fresh);
    return games.back();
}

// Brings games up to date before a change or a showing. It replaces the whole vector, so it has to
// run before Entry hands out a reference.
QString Statistics::Fetch()
{
    // While statistics are held, the disk is not read: its file lacks the changes that could not
    // be written, and reading it would lose them.
    if (held) {
        games = *held;
        return {};
    }
    std::vector<GameStats> read;
    switch (ReadGames(path, read)) {
    case FileState::Missing:
        games.clear();
        return {};
    case FileState::Read:
        games = std::move(read);
        return {};
    case FileState::Damaged:
        break;
    }
    games.clear();
    if (auto aside = SetAside(path))
        return tr("The statistics file is damaged and has been set aside as \"%1\".")
            .arg(QDir::toNativeSeparators(*aside));
    damagedInPlace = true;
    // Holding the empty list stops later calls from reading the same damaged file and telling the
    // player again; damagedInPlace makes Store try the move once more before it writes.
    held = games;
    return tr("The statistics file is damaged and could not be set aside. It is left as it is, and the statistics "
              "of this run will not be saved.");
}

// Writes games whole, or keeps a copy in held when that fails, so the next Fetch continues from
// it.
QString Statistics::Store()
{
    QByteArray bytes = StatisticsBytes(games);
    // Long names can pass the size limit well below 4000 entries, and ReadGames would call such a
    // file damaged. Each round drops an eighth, at least one: 4000 entries become 3500, then 3063.
    while (bytes.size() > StatisticsMaxFileSize && !games.empty()) {
        DropOldest(games, std::max<std::size_t>(1, games.size() / 8));
        bytes = StatisticsBytes(games);
    }
    QString told;
    if (damagedInPlace) {
        const auto aside = SetAside(path);
        if (!aside) {
            // Nothing is written while the damaged file is still in place. The answer is empty
            // because Fetch told the player when it first failed to move the file.
            held = games;
            return {};
        }
        damagedInPlace = false;
        told = tr("The statistics file is damaged and has been set aside as \"%1\".")
                   .arg(QDir::toNativeSeparators(*aside));
    }
    platform::ReplaceOptions options;
    options.Stage = saveHook;
    if (platform::ReplaceFile(path, bytes, options) == platform::ReplaceResult::Replaced) {
        // With held empty the next Fetch reads the disk again, and clearing toldUnsaved lets a
        // later failure be told anew.
        held.reset();
        toldUnsaved = false;
        return told;
    }
    held = games;
    // The failed write was told before, but a file set aside in this very call is still news.
    if (toldUnsaved)
        return told;
    toldUnsaved = true;
    return Joined(told, tr("Unable to save the statistics."));
}

QString Statistics::GameStarted(const GameKey& key, const QDate& today)
{
    if (!ValidKey(key))
        return {};
    const QString message = Fetch();
    GameStats& g = Entry(key);
    g.started = Saturated(g.started + 1, StatisticsMaxCount);
    // Without a valid day the entry keeps the one it had.
    if (today.isValid())
        g.lastPlayed = today;
    return Joined(message, Store());
}

QString Statistics::GameFinished(const GameKey& key, qint64 seconds, qint64 moves, bool helped, const QDate& today)
{
    if (!ValidKey(key))
        return {};
    const QString message = Fetch();
    GameStats& g = Entry(key);
    g.finished = Saturated(g.finished + 1, StatisticsMaxCount);
    // For a game whose start was not counted, 0 started and 1 finished become 1 and 1; ParseGame
    // would refuse the file otherwise.
    g.started = std::max(g.started, g.finished);
    if (!helped) {
        seconds = Saturated(seconds, StatisticsMaxCount);
        moves = Saturated(moves, StatisticsMaxCount);
        // Has to look at withoutHelp before it is raised below: the stored 0 means no game yet,
        // and std::min would keep it as the best forever. A first game of 90 seconds gives 90, a
        // second of 70 gives 70.
        g.bestSeconds = g.withoutHelp == 0 ? seconds : std::min(g.bestSeconds, seconds);
        g.fewestMoves = g.withoutHelp == 0 ? moves : std::min(g.fewestMoves, moves);
        g.withoutHelp = Saturated(g.withoutHelp + 1, StatisticsMaxCount);
        g.totalSeconds = Saturated(g.totalSeconds + seconds, StatisticsMaxTotal);
        g.totalMoves = Saturated(g.totalMoves + moves, StatisticsMaxTotal);
    }
    if (today.isValid())
        g.lastPlayed = today;
    return Joined(message, Store());
}

QString Statistics::Reset()
{
    // Read first, so a file damaged since it was shown is set aside rather
    // than replaced.
    const QString message = Fetch();
    games.clear();
    return Joined(message, Store());
}

// When a damaged file was set aside, games is now empty and no new file appears until the next
// change is stored.
QString Statistics::Refresh() { return Fetch(); }

// An empty message is the usual answer of the store, so callers can pass on whatever an operation
// returned.
void ShowStatisticsMessage(platform::IPrompts& prompts, QWidget* owner, const QString& message)
{
    if (!message.isEmpty())
        prompts.Message(owner, message, QStringLiteral("Pikora"), platform::MsgIcon::Error);
}

} // namespace scores
