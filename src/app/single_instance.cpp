// The message on the socket: "PIKORA1", a kind ('R' raise, 'O' open), and
// for an open the path's length (4 bytes, little-endian) and UTF-8 bytes.
// The sender does not wait for an answer: the message is in the socket's
// buffer once written, so a primary on the same event loop (tests) or one
// busy with a dialog still gets it when it next reads.
#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace app {

namespace {

const QByteArray Magic = QByteArrayLiteral("PIKORA1");
constexpr qsizetype MaxPath = 64 * 1024;
constexpr qsizetype MaxMessage = 7 + 1 + 4 + MaxPath;
constexpr int ConnectMs = 2000;

QString CanonicalFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Nothing left of the game that wrote the lock: its process is gone.
bool OwnerGone(QLockFile& lock)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;  // a game on another machine sharing the folder
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

SingleInstance::SingleInstance(const QString& stateFolder, QObject* parent)
    : QObject(parent), Folder(stateFolder), Lock(QDir(stateFolder).filePath(QStringLiteral("pikora.lock")))
{
    // Only a game that is gone gives up its lock, however long it has run.
    Lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (Server)
        Server->close();
}

QString SingleInstance::ServerName(const QString& stateFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalFolder(stateFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = QStringLiteral("pikora-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    // The user's own runtime folder when there is one; else Qt's choice
    // (the temporary folder), where the user's id in the name keeps the
    // players of one machine apart.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

bool SingleInstance::TryBecomePrimary()
{
    if (Server)
        return true;
    if (!Lock.tryLock(0)) {
        if (Lock.error() != QLockFile::LockFailedError || !OwnerGone(Lock) || !Lock.removeStaleLockFile()
            || !Lock.tryLock(0))
            return false;
    }
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(Folder);
    // We hold the lock, so a socket of this name is a crashed game's.
    if (!server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server->listen(name)) {
            delete server;
            Lock.unlock();
            return false;
        }
    }
    Server = server;
    connect(Server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    return true;
}

bool SingleInstance::SendToPrimary(const std::optional<QString>& file)
{
    QByteArray message = Magic;
    if (file) {
        // The running game has a working folder of its own.
        const QByteArray path = QFileInfo(*file).absoluteFilePath().toUtf8();
        if (path.size() > MaxPath)
            return false;
        message += 'O';
        for (int i = 0; i < 4; ++i)
            message += char((quint32(path.size()) >> (8 * i)) & 0xFF);
        message += path;
    } else {
        message += 'R';
    }
    QLocalSocket socket;
    socket.connectToServer(ServerName(Folder));
    if (!socket.waitForConnected(ConnectMs))
        return false;
    if (socket.write(message) != message.size())
        return false;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(ConnectMs))
            return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = Server->nextPendingConnection()) {
        Pending.insert(socket, {});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { Pending.remove(socket); });
        Read(socket);  // what came before the connection was handed over
    }
}

void SingleInstance::Read(QLocalSocket* socket)
{
    const auto pending = Pending.find(socket);
    if (pending == Pending.end())
        return;  // its message has been taken (or refused) already
    QByteArray& buffer = *pending;
    buffer += socket->read(MaxMessage + 1 - buffer.size());
    const auto finish = [&] {
        Pending.erase(pending);
        socket->disconnectFromServer();
    };
    // A message that cannot be ours is dropped at its first wrong byte.
    if (!Magic.startsWith(buffer.left(Magic.size())) || buffer.size() > MaxMessage)
        return finish();
    if (buffer.size() < Magic.size() + 1)
        return;
    const char kind = buffer[Magic.size()];
    if (kind == 'R') {
        finish();
        emit raiseRequested();
        return;
    }
    const qsizetype at = Magic.size() + 1;
    if (kind != 'O')
        return finish();
    if (buffer.size() < at + 4)
        return;
    quint32 length = 0;
    for (int i = 0; i < 4; ++i)
        length |= quint32(std::uint8_t(buffer[at + i])) << (8 * i);
    if (length > quint32(MaxPath))
        return finish();
    if (buffer.size() < at + 4 + qsizetype(length))
        return;
    const QString path = QString::fromUtf8(buffer.mid(at + 4, length));
    finish();
    emit fileHanded(path);
}

} // namespace app
