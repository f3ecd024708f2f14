// A named pipe (FIFO) for tests; tests using one carry a short TIMEOUT in
// CMake, since a reader that blocks on it fails by hanging.
#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace testing_support {

inline bool MakeNamedPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace testing_support
