// What the main frame does at every start about the score files of earlier
// versions: "Scores.ini" and "Scorej.ini" in the working folder. Move-count
// lists are deleted once per settings file; time lists are offered for
// import once and converted into the best-times files.
#pragma once

#include "platform/profile.h"

#include <QHash>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QWidget;

namespace platform {
class IPrompts;
}

namespace scores {

// Old files are looked up here when no folder is given: the working folder.
QString OldScoreFilePath(const QString& fileName, const QString& oldFilesFolder = {});

// Runs once per settings file (key "FIRST" of "PIKORA"): deletes the old
// move-count lists after telling the player through prompts. Every write
// of a file, here and in ImportOldScores, asks saveHook.
void DropMoveScores(const QString& settingsPath, platform::IPrompts& prompts, QWidget* owner = nullptr,
                    const QString& oldFilesFolder = {}, const platform::SaveHook& saveHook = {});
// Runs once while the key "PIECES" of "PIKORA" is there: offers (through
// prompts) to convert the old lists into the program directory's
// best-times files, then deletes the old files whatever the answer.
// programDirectory ends with '/'.
void ImportOldScores(const QString& settingsPath, const QString& programDirectory, platform::IPrompts& prompts,
                     QWidget* owner = nullptr, const QString& oldFilesFolder = {},
                     const platform::SaveHook& saveHook = {});

// One entry of an old file, ready to be written.
struct ConvertedEntry {
    QString listName;
    QString value;  // full form
    int key = 0;
};
// Old lines longer than this are cut; the rest of such a line is dropped.
constexpr int OldLineLimit = 254;
constexpr int OldNameLimit = 51;
constexpr int OldTimeLimit = 11;
constexpr int OldSectionLimit = 255;
// An old file is small; beyond this much a damaged one is not read further.
constexpr qint64 OldFileReadLimit = 4 * 1024 * 1024;
// The entries of an old score file in the order they complete.
std::vector<ConvertedEntry> ReadOldScoreEntries(QIODevice& file);

// The converted entries waiting to be written, one profile per target file,
// so a conversion rewrites each file once.
class ConvertedFiles {
public:
    explicit ConvertedFiles(QString programDirectory, platform::SaveHook saveHook = {})
        : programDirectory(std::move(programDirectory)), saveHook(std::move(saveHook))
    {
    }
    platform::Profile& At(const QString& path);
    bool SaveAll();
    const QString& ProgramDirectory() const { return programDirectory; }

private:
    QString programDirectory;
    platform::SaveHook saveHook;
    QHash<QString, platform::Profile> files;
    QStringList order;
};

// Writes the value under key keyNumber of section listName of the best-times
// file for that list and puzzle type.
void WriteConvertedEntry(ConvertedFiles& files, std::uint8_t puzzleType, const QString& listName,
                         const QString& value, int keyNumber);
// Converts one old file, when it can be opened, into the best-times files.
void ConvertOldScoreFile(const QString& oldFilePath, std::uint8_t puzzleType, const QString& programDirectory,
                         const platform::SaveHook& saveHook = {});

} // namespace scores
