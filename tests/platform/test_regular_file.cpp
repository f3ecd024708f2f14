// Only regular files are opened from outside: the helper against pipes,
// devices, folders and links, and the profile reader against a pipe.
#include "platform/profile.h"
#include "platform/regular_file.h"
#include "support/files.h"
#include "support/named_pipe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

// Checks that IsRegularFile and OpenRegularFile accept regular files, also through links, and turn
// down everything else. One temporary folder, filled once before the first test, serves all the
// tests, so each adds files under names of its own. Opening a pipe for reading normally waits for
// a writer, and none exists here, so a check that opened one that way would hang instead of
// failing. The last test puts such a pipe where the profile functions expect their settings.
class TestRegularFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        testing_support::Put(dir.filePath("plain.bmp"), "BM plain bytes");
        QVERIFY(testing_support::MakeNamedPipe(dir.filePath("pipe.bmp")));
        QVERIFY(QDir(dir.path()).mkdir("folder.jpg"));
        QVERIFY(QFile::link(dir.filePath("plain.bmp"), dir.filePath("link.bmp")));
        QVERIFY(QFile::link(dir.filePath("pipe.bmp"), dir.filePath("pipelink.bmp")));
        // Nothing creates gone.bmp, so this link has no target.
        QVERIFY(QFile::link(dir.filePath("gone.bmp"), dir.filePath("dangling.bmp")));
    }

    void onlyRegularFilesOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("regular");
        QTest::newRow("regular file") << "plain.bmp" << true;
        QTest::newRow("link to a regular file") << "link.bmp" << true;
        QTest::newRow("named pipe") << "pipe.bmp" << false;
        QTest::newRow("link to a named pipe") << "pipelink.bmp" << false;
        QTest::newRow("folder") << "folder.jpg" << false;
        QTest::newRow("dangling link") << "dangling.bmp" << false;
        QTest::newRow("missing") << "missing.bmp" << false;
        QTest::newRow("character device") << "/dev/null" << false;
        QTest::newRow("no name") << "" << false;
    }
    void onlyRegularFilesOpen()
    {
        QFETCH(QString, name);
        QFETCH(bool, regular);
        // Absolute and empty names are used as they are: QTemporaryDir::filePath refuses an
        // absolute path, and for an empty name it would give the folder itself.
        const QString path = name.startsWith('/') || name.isEmpty() ? name : dir.filePath(name);
        QCOMPARE(IsRegularFile(path), regular);
        QFile file(path);
        QCOMPARE(OpenRegularFile(file), regular);
        QCOMPARE(file.isOpen(), regular);
        if (regular) {
            // "BM plain bytes" is 14 bytes long, and the link row must give the size of its
            // target, not of the link.
            QCOMPARE(file.size(), qint64(14));
            QCOMPARE(file.readAll(), QByteArray("BM plain bytes"));
        }
    }

    void readsOnlyAndInTextMode()
    {
        QFile writer(dir.filePath("plain.bmp"));
        // plain.bmp is a regular file and opens for reading, so it is the mode alone that is
        // refused here.
        QVERIFY(!OpenRegularFile(writer, QIODevice::ReadWrite));
        testing_support::Put(dir.filePath("lines.txt"), "a\r\nb\r\n");
        QFile text(dir.filePath("lines.txt"));
        QVERIFY(OpenRegularFile(text, QIODevice::ReadOnly | QIODevice::Text));
        // Text mode drops each carriage return, so the 6 bytes written are read as 4.
        QCOMPARE(text.readAll(), QByteArray("a\nb\n"));
    }

    // A pipe named like the settings file reads as a damaged file: defaults,
    // and never written over.
    void namedPipeIsNoProfile()
    {
        const QString path = dir.filePath("pikora.ini");
        QVERIFY(testing_support::MakeNamedPipe(path));
        const Profile profile = Profile::Load(path);
        QVERIFY(!profile.Usable());
        QCOMPARE(ReadProfileString(path, "PIKORA", "FILE", "dflt", 254), QString("dflt"));
        QVERIFY(!WriteProfileString(path, "PIKORA", "FIRST", "1"));
        struct stat info {};
        // Looks at the path again after the refused write: a writer that replaces files could have
        // left a regular file in the pipe's place.
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "test_regular_file.moc"
