// Choosing the folder of the player's files, and the one-time copy of a
// portable copy's files that lie on a disk we cannot write.
#include "app/data_folder.h"

#include "platform/profile.h"
#include "platform/replace_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace app {

namespace {

const QString SettingsName = QStringLiteral("pikora.ini");
const QString ScoresName = QStringLiteral("Scores");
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
void CopyPortableFiles(const QString& programFolder, const QString& dataFolder)
{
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
    CopyOneFile(programFolder + SettingsName, dataFolder + SettingsName);
}

} // namespace

bool FolderIsWritable(const QString& folder)
{
    // access() answers for the process as it is, a read-only mount included
    // (where even root is refused).
    const QByteArray path = QFile::encodeName(folder);
    return QFileInfo(folder).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

QString ChooseDataFolder(const FolderChoice& choice)
{
    const auto canWrite = choice.CanWrite ? choice.CanWrite : FolderIsWritable;
    const bool portable = QFileInfo(choice.ProgramFolder + SettingsName).isFile();
    if (portable && canWrite(choice.ProgramFolder))
        return choice.ProgramFolder;
    // A portable copy is only one that already has its settings beside it:
    // the player's folder is never swapped for the program's because it
    // could not be made (the start says so, and keeps nothing this time).
    if (choice.DataFolder.isEmpty())
        return choice.ProgramFolder;  // no per-user folder at all: nowhere else to look
    if (!QDir().mkpath(choice.DataFolder))
        return choice.DataFolder;
    // Once: a data folder with settings of its own is the player's, not ours to overwrite.
    if (portable && !QFileInfo::exists(choice.DataFolder + SettingsName))
        CopyPortableFiles(choice.ProgramFolder, choice.DataFolder);
    return choice.DataFolder;
}

} // namespace app
