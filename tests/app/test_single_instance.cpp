// One game per set of player files: the second start is refused and its
// file (or its request to come forward) reaches the first; another set of
// files is a game of its own; a lock or socket left by a crashed game is
// taken over; what is not our message is dropped.
#include "app/single_instance.h"
#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using app::SingleInstance;

namespace {

// The message is in the primary's socket once SendToPrimary returns; a few
// turns of the loop bring it through the connection, read and signal.
void Deliver(const QSignalSpy& spy)
{
    for (int turn = 0; turn < 200 && spy.isEmpty(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Folder(const QString& name)
    {
        QDir(Dir.path()).mkpath(name);
        return Dir.filePath(name);
    }

private slots:
    void theSecondStartHandsItsFileOver_data()
    {
        QTest::addColumn<std::optional<QString>>("file");
        QTest::newRow("a file") << std::optional<QString>("/home/ann/Pictures/été 1.jpg");
        QTest::newRow("no file: come forward") << std::optional<QString>();
    }
    void theSecondStartHandsItsFileOver()
    {
        QFETCH(std::optional<QString>, file);
        const QString folder = Folder("one");
        SingleInstance first(folder);
        QVERIFY(first.TryBecomePrimary());
        QSignalSpy files(&first, &SingleInstance::fileHanded), raises(&first, &SingleInstance::raiseRequested);

        SingleInstance second(folder);
        QVERIFY(!second.TryBecomePrimary());
        QVERIFY(!second.IsPrimary());
        QVERIFY(second.SendToPrimary(file));
        Deliver(file ? files : raises);
        QCOMPARE(files.count(), file ? 1 : 0);
        QCOMPARE(raises.count(), file ? 0 : 1);
        if (file)
            QCOMPARE(files.at(0).at(0).toString(), *file);
    }

    void theLockGoesWithTheGame()
    {
        const QString folder = Folder("two");
        auto first = std::make_unique<SingleInstance>(folder);
        QVERIFY(first->TryBecomePrimary());
        SingleInstance second(folder);
        QVERIFY(!second.TryBecomePrimary());
        first.reset();
        QVERIFY(!second.SendToPrimary(std::nullopt));  // nobody listens any more
        QVERIFY(second.TryBecomePrimary());
    }

    void otherPlayerFilesAreAnotherGame()
    {
        const QString a = Folder("a"), b = Folder("b");
        QVERIFY(SingleInstance::ServerName(a) != SingleInstance::ServerName(b));
        QCOMPARE(SingleInstance::ServerName(a), SingleInstance::ServerName(a + "/../a"));
        SingleInstance first(a), other(b);
        QVERIFY(first.TryBecomePrimary());
        QVERIFY(other.TryBecomePrimary());
        QSignalSpy toFirst(&first, &SingleInstance::fileHanded), toOther(&other, &SingleInstance::fileHanded);
        SingleInstance second(b);
        QVERIFY(second.SendToPrimary(QString("for b.jpg")));  // relative to this start's folder
        Deliver(toOther);
        QCOMPARE(toOther.count(), 1);
        QCOMPARE(toOther.at(0).at(0).toString(), QDir::current().absoluteFilePath("for b.jpg"));
        QCOMPARE(toFirst.count(), 0);
    }

    // A game killed outright leaves its lock (and its socket) behind.
    void aCrashedGamesLockIsTakenOver()
    {
        const QString folder = Folder("crashed");
        const pid_t child = fork();
        if (child == 0) {
            QLockFile lock(QDir(folder).filePath("pikora.lock"));
            _exit(lock.tryLock(0) ? 0 : 1);  // gone without unlocking
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("pikora.lock")));
        testing_support::Put(SingleInstance::ServerName(folder), "a dead game's socket");

        SingleInstance next(folder);
        QVERIFY(next.TryBecomePrimary());
        QSignalSpy raises(&next, &SingleInstance::raiseRequested);
        SingleInstance second(folder);
        QVERIFY(!second.TryBecomePrimary());
        QVERIFY(second.SendToPrimary(std::nullopt));
        Deliver(raises);
        QCOMPARE(raises.count(), 1);
    }

    // Whatever else connects to the socket is dropped and the game goes on.
    void strangeMessagesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not ours") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("unknown kind") << QByteArray("PIKORA1X");
        QTest::newRow("a path longer than any") << QByteArray("PIKORA1O\xFF\xFF\xFF\x7F", 12);
        QTest::newRow("cut short") << QByteArray("PIKORA1O\x05\0\0\0ab", 14);
    }
    void strangeMessagesAreDropped()
    {
        QFETCH(QByteArray, bytes);
        const QString folder = Folder("strange");
        SingleInstance first(folder);
        QVERIFY(first.TryBecomePrimary());
        QSignalSpy files(&first, &SingleInstance::fileHanded), raises(&first, &SingleInstance::raiseRequested);
        {
            QLocalSocket socket;
            socket.connectToServer(SingleInstance::ServerName(folder));
            QVERIFY(socket.waitForConnected(2000));
            socket.write(bytes);
            QVERIFY(socket.waitForBytesWritten(2000));
        }
        for (int turn = 0; turn < 50; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(files.count() + raises.count(), 0);
        SingleInstance second(folder);
        QVERIFY(second.SendToPrimary(QString("after")));
        Deliver(files);
        QCOMPARE(files.count(), 1);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
