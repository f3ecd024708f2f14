// Opening files from outside only when they are regular files, so a named
// pipe or a device under a picture's name can never block the program.
#pragma once

#include <QFile>
#include <QString>

namespace platform {

// Whether path names a regular file, links followed. Looks without opening,
// so it never blocks.
bool IsRegularFile(const QString& path);

// Opens file (by its fileName()) for reading when it is a regular file,
// links followed; false for anything else and for every failure to open.
// The test is made on the opened file, so nothing can be swapped in between,
// and the open itself never waits for a writer.
bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);

} // namespace platform
