// Playing a sound never starts a process: without a session bus to be found
// the first sound used to fork the game (libdbus autolaunching a bus for
// SDL). Forks are counted in this process with an at-fork handler. A bus
// that can be found, by its address or its socket, is left to be used.
#include "platform/sound.h"

#include <QTemporaryDir>
#include <QTest>

#include <pthread.h>

namespace {

int Forks = 0;

} // namespace

class TestSoundNoFork : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(pthread_atfork([] { ++Forks; }, nullptr, nullptr) == 0);
        // A machine as a bare X session leaves it: an X display, no bus
        // address, no bus socket in the runtime folder.
        QVERIFY(Runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
        qputenv("DISPLAY", ":77");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void firstSoundStartsNoProcess()
    {
        Forks = 0;
        QVERIFY(platform::PlayResourceSound(platform::SoundResourceClick));
        QVERIFY(platform::PlayResourceSound(platform::SoundResourceSwap));
        QCOMPARE(Forks, 0);
        // The address now names no bus, for libdbus and anyone after it.
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
        platform::CloseSound();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    void theUsersBusSocketIsLeftToBeFound()
    {
        QFile socket(Runtime.filePath("bus"));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();
        QVERIFY(platform::PlayResourceSound(platform::SoundResourceClick));
        QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        platform::CloseSound();
        QVERIFY(socket.remove());
    }

    void anAddressGivenIsLeftAlone()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pikora-test-bus");
        Forks = 0;
        QVERIFY(platform::PlayResourceSound(platform::SoundResourceClick));
        QCOMPARE(Forks, 0);
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/nonexistent/pikora-test-bus"));
        platform::CloseSound();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    QTemporaryDir Runtime;
};

QTEST_GUILESS_MAIN(TestSoundNoFork)
#include "test_sound_no_fork.moc"
