// The temporary and the rename work relative to a descriptor of the folder,
// so the folder cannot be swapped for another between the steps.
#include "platform/replace_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : Value(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return Value; }
    void Reset(int fd)
    {
        Close();
        Value = fd;
    }
    bool Close()
    {
        if (Value < 0)
            return true;
        const int fd = std::exchange(Value, -1);
        return ::close(fd) == 0 || errno == EINTR;  // after EINTR the descriptor is gone on Linux
    }

private:
    int Value;
};

template <typename Call>
auto Retry(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = Retry([&] { return ::write(fd, data, std::size_t(size)); });
        if (n <= 0)
            return false;  // an error, or no room at all (a file-size limit, a full disk)
        data += n;
        size -= n;
    }
    return true;
}

// Six letters and digits, the form RemoveLeftoverSaveFiles looks for.
QByteArray TemporaryName(const QByteArray& name)
{
    static const char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray tail(6, '\0');
    for (char& c : tail)
        c = Alphabet[QRandomGenerator::global()->bounded(int(sizeof Alphabet - 1))];
    return name + '.' + tail;
}

bool GoesOn(const ReplaceOptions& options, SaveStage stage, const QString& path)
{
    return !options.Stage || options.Stage(stage, path);
}

ReplaceResult RewriteInPlace(int folder, const QByteArray& name, QByteArrayView bytes, const ReplaceOptions& options,
                             const QString& path)
{
    Fd file(Retry([&] { return ::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY); }));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return ReplaceResult::NotCreated;
    const qsizetype half = bytes.size() / 2;
    const bool ok = GoesOn(options, SaveStage::Opened, path) && WriteAll(file.Get(), bytes.data(), half)
                    && GoesOn(options, SaveStage::HalfWritten, path)
                    && WriteAll(file.Get(), bytes.data() + half, bytes.size() - half)
                    && ::ftruncate(file.Get(), off_t(bytes.size())) == 0 && GoesOn(options, SaveStage::Written, path)
                    && ::fsync(file.Get()) == 0;
    return file.Close() && ok ? ReplaceResult::Replaced : ReplaceResult::NotWritten;
}

} // namespace

ReplaceResult ReplaceFile(const QString& path, QByteArrayView bytes, const ReplaceOptions& options)
{
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name == "." || name == "..")
        return ReplaceResult::NotCreated;
    Fd folder(Retry([&] {
        return ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }));
    if (folder.Get() < 0)
        return ReplaceResult::NotCreated;

    // A plain file keeps its permissions; a new one (or one whose place a
    // link took) gets the usual 0666 less the umask.
    struct stat old {};
    const bool oldIsFile = ::fstatat(folder.Get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0
                           && S_ISREG(old.st_mode);

    QByteArray temporary;
    Fd file;
    int openError = 0;
    for (int attempt = 0; attempt < 100 && file.Get() < 0; ++attempt) {
        temporary = TemporaryName(name);
        file.Reset(Retry([&] {
            return ::openat(folder.Get(), temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        }));
        openError = file.Get() < 0 ? errno : 0;
        if (openError != EEXIST)
            break;
    }
    if (file.Get() < 0) {
        if (options.RewriteInPlaceWhenFolderLocked && oldIsFile && (openError == EACCES || openError == EPERM))
            return RewriteInPlace(folder.Get(), name, bytes, options, path);
        return ReplaceResult::NotCreated;
    }

    const qsizetype half = bytes.size() / 2;
    bool ok = GoesOn(options, SaveStage::Opened, path) && (!oldIsFile || ::fchmod(file.Get(), old.st_mode & 07777) == 0)
              && WriteAll(file.Get(), bytes.data(), half) && GoesOn(options, SaveStage::HalfWritten, path)
              && WriteAll(file.Get(), bytes.data() + half, bytes.size() - half) && ::fsync(file.Get()) == 0
              && GoesOn(options, SaveStage::Written, path);
    ok = file.Close() && ok;
    ok = ok && ::renameat(folder.Get(), temporary.constData(), folder.Get(), name.constData()) == 0;
    if (!ok) {
        ::unlinkat(folder.Get(), temporary.constData(), 0);
        return ReplaceResult::NotWritten;
    }
    // The rename itself reaches the disk with the folder; a file system
    // that cannot sync folders has done what it can.
    ::fsync(folder.Get());
    return ReplaceResult::Replaced;
}

} // namespace platform
