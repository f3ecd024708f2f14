// The start-up handling of the earlier versions' score files and the
// conversion of their time lists into the best-times files.
#include "scores/migration.h"

#include "engine/types.h"
#include "platform/prompts.h"
#include "platform/regular_file.h"
#include "scores/best_times.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace scores {

namespace {

const char* const SettingsSection = "PIKORA";
const char* const SlidingOldFile = "Scores.ini";
const char* const JigsawOldFile = "Scorej.ini";

// The old files were written by a Windows program in its ANSI code page;
// take UTF-8 when the bytes are UTF-8 and Latin-1 otherwise.
QString DecodeOldLine(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// One line of at most OldLineLimit bytes; the rest of a longer line is read
// and dropped. Nothing once the file or the read budget is used up.
std::optional<QByteArray> ReadOldLine(QIODevice& file, qint64& budget)
{
    if (budget <= 0 || file.atEnd())
        return std::nullopt;
    QByteArray line = file.readLine(OldLineLimit);
    budget -= line.size();
    if (line.isEmpty())
        return std::nullopt;
    if (!line.endsWith('\n')) {
        while (budget > 0 && !file.atEnd()) {
            const QByteArray rest = file.readLine(4096);
            budget -= rest.size();
            if (rest.isEmpty() || rest.endsWith('\n'))
                break;
        }
    }
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

void RemoveOldFiles(const QString& folder)
{
    QFile::remove(OldScoreFilePath(SlidingOldFile, folder));
    QFile::remove(OldScoreFilePath(JigsawOldFile, folder));
}

} // namespace

QString OldScoreFilePath(const QString& fileName, const QString& oldFilesFolder)
{
    return oldFilesFolder.isEmpty() ? fileName : QDir(oldFilesFolder).filePath(fileName);
}

std::vector<ConvertedEntry> ReadOldScoreEntries(QIODevice& file)
{
    std::vector<ConvertedEntry> entries;
    QString section, lastTime, lastName;
    int current = 0;
    qint64 budget = OldFileReadLimit;
    while (auto bytes = ReadOldLine(file, budget)) {
        const QString line = DecodeOldLine(*bytes);
        const qsizetype open = line.indexOf(u'[');
        if (open >= 0) {
            section = line.mid(open + 1);
            const qsizetype close = section.indexOf(u']');
            if (close >= 0)
                section.truncate(close);
            section.truncate(OldSectionLimit);
            continue;
        }
        if (!line.startsWith(u'T') && !line.startsWith(u'N'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // The digit stands for the square board of digit + 2 rows and columns.
        const int digit = (line.size() > 1 ? int(line[1].unicode()) : 0) - '0';
        if (line[0] == u'T')
            lastTime = line.mid(equals + 1).left(OldTimeLimit);
        else
            lastName = line.mid(equals + 1).left(OldNameLimit);
        // A "T" and an "N" line of the same digit, in either order, make one entry.
        if (digit == current)
            entries.push_back({section, BuildEntry(current + 2, current + 2, lastName, lastTime), current - 1});
        else
            current = digit;
    }
    return entries;
}

platform::Profile& ConvertedFiles::At(const QString& path)
{
    auto it = files.find(path);
    if (it == files.end()) {
        it = files.insert(path, platform::Profile::Load(path));
        order << path;
    }
    return *it;
}

bool ConvertedFiles::SaveAll()
{
    bool ok = true;
    for (const QString& path : order) {
        const platform::Profile& file = files[path];
        if (file.Changed())
            ok = file.Save(path, saveHook) && ok;
    }
    return ok;
}

void WriteConvertedEntry(ConvertedFiles& files, std::uint8_t puzzleType, const QString& listName,
                         const QString& value, int keyNumber)
{
    const QString path = ScoresFileName(files.ProgramDirectory(), listName, puzzleType);
    files.At(path).Write(listName, QString::number(keyNumber), value);
}

void ConvertOldScoreFile(const QString& oldFilePath, std::uint8_t puzzleType, const QString& programDirectory,
                         const platform::SaveHook& saveHook)
{
    QFile file(oldFilePath);
    if (!platform::OpenRegularFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return;
    const std::vector<ConvertedEntry> entries = ReadOldScoreEntries(file);
    file.close();
    ConvertedFiles files(programDirectory, saveHook);
    for (const ConvertedEntry& e : entries)
        WriteConvertedEntry(files, puzzleType, e.listName, e.value, e.key);
    files.SaveAll();  // a failed write loses the entries silently, like any best-times write
}

void DropMoveScores(const QString& settingsPath, platform::IPrompts& prompts, QWidget* owner,
                    const QString& oldFilesFolder, const platform::SaveHook& saveHook)
{
    if (platform::ReadProfileInt(settingsPath, SettingsSection, "FIRST", 0) == 1)
        return;
    platform::WriteProfileString(settingsPath, SettingsSection, "FIRST", "1", saveHook);
    bool found = false;
    for (const char* name : {SlidingOldFile, JigsawOldFile}) {
        QFile file(OldScoreFilePath(name, oldFilesFolder));
        if (platform::OpenRegularFile(file))
            found = true;
    }
    if (!found)
        return;
    prompts.Message(owner,
                    QCoreApplication::translate(
                        "Migration",
                        "The new version of Pikora uses a timer to track the high scores, instead of "
                        "number of moves. Your current high scores now will be deleted."),
                    "Pikora", platform::MsgIcon::Information, platform::MsgButtons::Ok);
    RemoveOldFiles(oldFilesFolder);
}

void ImportOldScores(const QString& settingsPath, const QString& programDirectory, platform::IPrompts& prompts,
                     QWidget* owner, const QString& oldFilesFolder, const platform::SaveHook& saveHook)
{
    if (platform::ReadProfileInt(settingsPath, SettingsSection, "PIECES", 10000) == 10000)
        return;
    // The removed key is what keeps the offer to one start; when the settings
    // file cannot be changed, asking would repeat at every start.
    if (!platform::DeleteProfileKey(settingsPath, SettingsSection, "PIECES", saveHook))
        return;
    const platform::MsgAnswer answer = prompts.Message(
        owner,
        QCoreApplication::translate("Migration",
                                    "Pikora found the high scores lists of the previous version of Pikora. Do you "
                                    "want to use them in this new version?"),
        "Pikora", platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer == platform::MsgAnswer::Yes) {
        ConvertOldScoreFile(OldScoreFilePath(SlidingOldFile, oldFilesFolder), engine::Sliding, programDirectory,
                            saveHook);
        ConvertOldScoreFile(OldScoreFilePath(JigsawOldFile, oldFilesFolder), engine::Jigsaw, programDirectory,
                            saveHook);
    }
    RemoveOldFiles(oldFilesFolder);
}

} // namespace scores
