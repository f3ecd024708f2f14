// Choosing the folders of the player's files, the one-time copy of a
// portable copy's files that lie on a disk we cannot write, and the
// one-time move of an earlier version's files out of the data folder.
#include "app/data_folder.h"

#include "platform/profile.h"
#include "platform/replace_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace app {

namespace {

const QString SettingsName = QStringLiteral("pikora.ini");
const QString ScoresName = QStringLiteral("Scores");
const QString KeptGameName = QStringLiteral("resume.pkr");
const QString KeptStateName = QStringLiteral("resume.state");
// A Scores folder holds two files per first letter of a picture's name; far
// more than this is no folder of ours, and is not copied further.
constexpr int MaxCopiedScoreFiles = 2000;

// Only a regular file (after links) of a bounded size is copied: a pipe or a
// device named like a settings file would block or never end.
bool CopyOneFile(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    if (!source.isFile() || source.size() > platform::Profile::MaxFileSize)
        return false;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.read(platform::Profile::MaxFileSize + 1);
    if (bytes.size() > platform::Profile::MaxFileSize)
        return false;
    return platform::ReplaceFile(to, bytes) == platform::ReplaceResult::Replaced;
}

// The best times first and the settings last: a copy broken off half way
// leaves no pikora.ini behind, so the next start copies again.
void CopyPortableFiles(const QString& programFolder, const PlayerFolders& folders)
{
    const QString& dataFolder = folders.Data;
    const QDir scores(programFolder + ScoresName);
    if (scores.exists()) {
        QDir().mkpath(dataFolder + ScoresName);
        const QFileInfoList files = scores.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        int copied = 0;
        for (const QFileInfo& file : files) {
            if (copied++ >= MaxCopiedScoreFiles)
                break;
            const QString target = dataFolder + ScoresName + "/" + file.fileName();
            if (!QFileInfo::exists(target))
                CopyOneFile(file.filePath(), target);
        }
    }
    CopyOneFile(programFolder + SettingsName, folders.Config + SettingsName);
}

bool SameContents(const QString& a, const QString& b)
{
    QFile one(a), other(b);
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) || one.size() != other.size())
        return false;
    return one.read(platform::Profile::MaxFileSize + 1) == other.read(platform::Profile::MaxFileSize + 1);
}

bool RenameInPlace(const QString& from, const QString& to)
{
    // rename(2) itself: QFile::rename would fall back to a copy that is not atomic.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// One file from where an earlier version kept it; false when the stage hook
// stopped the move there. A rename is atomic; across file systems the file
// is copied whole (QSaveFile: complete or not there) before the original
// goes. A start killed after the copy finds both, the same, and drops the
// original. A file already at the new place that differs is the player's
// newer one, and the old one is left alone.
bool MoveOne(const QString& name, const QString& fromFolder, const QString& toFolder, const FolderChoice& choice)
{
    const QString from = fromFolder + name, to = toFolder + name;
    if (!QFileInfo(from).isFile() || from == to)
        return true;
    const auto step = [&choice](const QString& what) { return !choice.BeforeMoveStep || choice.BeforeMoveStep(what); };
    if (!step(name))
        return false;
    if (QFileInfo::exists(to)) {
        if (SameContents(from, to))
            QFile::remove(from);
        return true;
    }
    const auto rename = choice.Rename ? choice.Rename : RenameInPlace;
    if (rename(from, to))
        return true;
    if (!CopyOneFile(from, to) || !SameContents(from, to))
        return true;  // the original stays where it is, and still serves no one: tried again next start
    if (!step(name + " copied"))
        return false;
    QFile::remove(from);
    return true;
}

// The kept game's side file before the game: a game found without its side
// file is still a game, a side file without its game is nothing.
void MoveEarlierFiles(const FolderChoice& choice, const PlayerFolders& folders)
{
    MoveOne(KeptStateName, choice.DataFolder, folders.State, choice)
        && MoveOne(KeptGameName, choice.DataFolder, folders.State, choice)
        && MoveOne(SettingsName, choice.DataFolder, folders.Config, choice);
}

} // namespace

QString XdgFolder(const char* variable, const QString& underHome)
{
    const QString given = qEnvironmentVariable(variable);
    if (!given.isEmpty() && QDir::isAbsolutePath(given))
        return QDir::cleanPath(given) + QStringLiteral("/pikora/");
    const QString home = QDir::homePath();
    if (home.isEmpty())
        return {};
    return QDir::cleanPath(home + u'/' + underHome) + QStringLiteral("/pikora/");
}

bool FolderIsWritable(const QString& folder)
{
    // access() answers for the process as it is, a read-only mount included
    // (where even root is refused).
    const QByteArray path = QFile::encodeName(folder);
    return QFileInfo(folder).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

PlayerFolders ChoosePlayerFolders(const FolderChoice& choice)
{
    const auto canWrite = choice.CanWrite ? choice.CanWrite : FolderIsWritable;
    const bool portable = QFileInfo(choice.ProgramFolder + SettingsName).isFile();
    if (portable && canWrite(choice.ProgramFolder))
        return PlayerFolders::InOne(choice.ProgramFolder);
    if (choice.DataFolder.isEmpty())
        return PlayerFolders::InOne(choice.ProgramFolder);
    // A portable copy is only one that already has its settings beside it:
    // the player's folders are never swapped for the program's because they
    // could not be made (the start says so, and keeps nothing this time).
    if (!QDir().mkpath(choice.DataFolder))
        return PlayerFolders::InOne(choice.DataFolder);
    PlayerFolders folders;
    folders.Data = choice.DataFolder;
    folders.Config = choice.ConfigFolder.isEmpty() ? choice.DataFolder : choice.ConfigFolder;
    folders.State = choice.StateFolder.isEmpty() ? choice.DataFolder : choice.StateFolder;
    // A folder that cannot be made leaves its files where they were.
    if (!QDir().mkpath(folders.Config))
        folders.Config = folders.Data;
    if (!QDir().mkpath(folders.State))
        folders.State = folders.Data;
    MoveEarlierFiles(choice, folders);
    // Once: a config folder with settings of its own is the player's, not ours to overwrite.
    if (portable && !QFileInfo::exists(folders.Config + SettingsName))
        CopyPortableFiles(choice.ProgramFolder, folders);
    return folders;
}

QString ChooseDataFolder(const FolderChoice& choice) { return ChoosePlayerFolders(choice).Data; }

} // namespace app
