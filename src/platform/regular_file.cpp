// Opening outside files only when they are regular files: a non-blocking
// open, a look at what was opened, then the ordinary blocking descriptor.
#include "platform/regular_file.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

bool IsRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
#else
    const QFileInfo info(path);
    return info.exists() && info.isFile();
#endif
}

bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    if (mode & QIODevice::WriteOnly)
        return false;  // for reading only: writes go through QSaveFile
    const QString path = file.fileName();
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer, and a device might wait for a carrier.
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    return IsRegularFile(path) && file.open(mode);
#endif
}

} // namespace platform
