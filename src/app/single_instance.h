// One game per set of player files: the first start takes a lock file in
// the state folder and listens on a local socket named after that folder;
// a later start finds the lock held, hands the file it was given (or only
// a request to come forward) to the running game over the socket, and
// ends. A lock left by a game that crashed is taken over.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace app {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // stateFolder holds the lock ("pikora.lock"); it must exist.
    explicit SingleInstance(const QString& stateFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, taking over one whose game is gone, and starts
    // listening. False when another game holds it (or the folder cannot
    // take the lock, in which case the game is not alone for certain
    // either: the caller decides, as for any unwritable folder).
    bool TryBecomePrimary();
    bool IsPrimary() const { return Server != nullptr; }

    // For a start that is not the primary: gives file (made absolute here;
    // or, without one, a request to raise its window) to the running game. True once the
    // message is in the running game's socket; false when nobody listens.
    bool SendToPrimary(const std::optional<QString>& file);

    // The socket's name: of the folder, so two sets of player files never meet.
    static QString ServerName(const QString& stateFolder);

signals:
    void fileHanded(const QString& path);
    void raiseRequested();

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QString Folder;
    QLockFile Lock;
    QLocalServer* Server = nullptr;
    QHash<QLocalSocket*, QByteArray> Pending;  // connections whose message is not whole yet
};

} // namespace app
