// Telling pictures from saved games for the command line and drops.
#include "app/given_file.h"

#include "app/recent_files.h"

#include <QFile>
#include <QFileInfo>

namespace app {

TGivenFile ClassifyGivenFile(const QString& path)
{
    if (TRecentFiles::IsPicturePath(path))
        return TGivenFile::Picture;
    if (path.endsWith(QLatin1String(".pkr"), Qt::CaseInsensitive))
        return TGivenFile::SavedGame;
    // Only a regular file is looked into: a pipe would block the read.
    if (!QFileInfo(path).isFile())
        return TGivenFile::Other;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.read(5) == "PKR20")
        return TGivenFile::SavedGame;
    return TGivenFile::Other;
}

} // namespace app
