// Telling pictures from saved games for the command line and drops.
#include "app/given_file.h"

#include "app/recent_files.h"

#include <QFile>
#include <QFileInfo>

namespace app {

GivenFile ClassifyGivenFile(const QString& path)
{
    if (RecentFileList::IsPicturePath(path))
        return GivenFile::Picture;
    if (path.endsWith(QLatin1String(".pkr"), Qt::CaseInsensitive))
        return GivenFile::SavedGame;
    // Only a regular file is looked into: a pipe would block the read.
    if (!QFileInfo(path).isFile())
        return GivenFile::Other;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.read(5) == "PKR20")
        return GivenFile::SavedGame;
    return GivenFile::Other;
}

} // namespace app
