// Replacing a file in one step: the bytes written, the permissions kept, a
// link in the file's place replaced and its target untouched, every kind of
// failure leaving the old file whole with no temporary behind, and the
// leftover of a write cut short by a crash removed later.
#include "platform/replace_file.h"
#include "support/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;
using testing_support::Get;
using testing_support::Put;

class ReplaceFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString At(const QString& name) const { return Dir.filePath(name); }
    // Everything in the folder but what the test named: the temporaries.
    QStringList Others(const QStringList& known) const
    {
        QStringList names = QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& k : known)
            names.removeAll(k);
        names.sort();
        return names;
    }

private slots:
    void init()
    {
        for (const QString& name : QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            QFile::setPermissions(At(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (QFileInfo(At(name)).isDir() && !QFileInfo(At(name)).isSymLink())
                QDir(At(name)).removeRecursively();
            else
                QFile::remove(At(name));
        }
    }

    void writesNewAndReplacesOld()
    {
        const QString path = At("game.pkr");
        QCOMPARE(ReplaceFile(path, "first"), ReplaceResult::Replaced);
        QCOMPARE(Get(path), QByteArray("first"));
        QCOMPARE(ReplaceFile(path, "the second, longer"), ReplaceResult::Replaced);
        QCOMPARE(Get(path), QByteArray("the second, longer"));
        QCOMPARE(ReplaceFile(path, ""), ReplaceResult::Replaced);
        QCOMPARE(Get(path), QByteArray());
        QCOMPARE(Others({"game.pkr"}), QStringList());
    }

    void keepsThePermissionsOfTheFileItReplaces()
    {
        const QString path = At("private.ini");
        Put(path, "old");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(ReplaceFile(path, "new"), ReplaceResult::Replaced);
        const auto ownerGroupOther = QFile::permissions(path).toInt() & 0x7077;
        QCOMPARE(ownerGroupOther, (QFile::ReadOwner | QFile::WriteOwner).toInt());
    }

    // What QSaveFile does in Qt 6.4, for contrast: the reason ReplaceFile
    // exists. Should a later Qt stop following links this shows it.
    void qSaveFileFollowsALink()
    {
        const QString target = At("target"), link = At("link");
        Put(target, "target");
        QVERIFY(QFile::link(target, link));
        QSaveFile file(link);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("through");
        QVERIFY(file.commit());
        QCOMPARE(Get(target), QByteArray("through"));
    }

    void aLinkInTheFilesPlaceIsReplacedNotFollowed_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("to a file") << false;
        QTest::newRow("to nothing yet") << true;
    }
    void aLinkInTheFilesPlaceIsReplacedNotFollowed()
    {
        QFETCH(bool, dangling);
        const QString target = At("elsewhere"), path = At("resume.pkr");
        if (!dangling)
            Put(target, "someone else's");
        QVERIFY(QFile::link(target, path));
        QCOMPARE(ReplaceFile(path, "the game"), ReplaceResult::Replaced);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(Get(path), QByteArray("the game"));
        if (dangling)
            QVERIFY(!QFileInfo::exists(target));
        else
            QCOMPARE(Get(target), QByteArray("someone else's"));
    }

    // Every failure: the old file whole, no temporary left, and the kind of
    // failure the caller words its message by.
    void failuresLeaveTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("folder missing") << "missing" << int(ReplaceResult::NotCreated);
        QTest::newRow("a directory in the file's place") << "directory" << int(ReplaceResult::NotWritten);
        QTest::newRow("file-size limit") << "limit" << int(ReplaceResult::NotWritten);
        QTest::newRow("stopped when opened") << "Opened" << int(ReplaceResult::NotWritten);
        QTest::newRow("stopped half-way") << "HalfWritten" << int(ReplaceResult::NotWritten);
        QTest::newRow("stopped before the rename") << "Written" << int(ReplaceResult::NotWritten);
        QTest::newRow("folder unwritable") << "unwritable" << int(ReplaceResult::NotCreated);
    }
    void failuresLeaveTheOldFile()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QVERIFY(QDir(Dir.path()).mkpath("sub"));
        QString path = At("sub/game.pkr");
        const QByteArray old(3000, 'o'), fresh(5000, 'n');
        Put(path, old);
        ReplaceOptions options;
        if (how == "missing")
            path = At("nowhere/game.pkr");
        if (how == "directory") {
            path = At("sub/folder");
            QVERIFY(QDir(Dir.path()).mkpath("sub/folder"));
        }
        for (const SaveStage stage : {SaveStage::Opened, SaveStage::HalfWritten, SaveStage::Written}) {
            const char* names[] = {"Opened", "HalfWritten", "Written"};
            if (how == names[int(stage)])
                options.Stage = [stage](SaveStage now, const QString&) { return now != stage; };
        }
        if (how == "unwritable") {
            if (geteuid() == 0)
                QSKIP("permissions do not bind the superuser");
            QVERIFY(QFile::setPermissions(At("sub"), QFile::ReadOwner | QFile::ExeOwner));
        }
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit saved = limit;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (how == "limit") {
            limit.rlim_cur = 4000;  // the old file fits, the new one does not
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        const ReplaceResult got = ReplaceFile(path, fresh, options);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QFile::setPermissions(At("sub"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(int(got), result);
        QCOMPARE(Get(At("sub/game.pkr")), old);
        QCOMPARE(QDir(At("sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                     .filter(QRegularExpression("^game\\.pkr\\.")),
                 QStringList());
    }

    // A folder that takes no new file: refused, unless the caller allows the
    // file to be rewritten in place; a link there is still never followed.
    void inPlaceWhenTheFolderIsLocked()
    {
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(QDir(Dir.path()).mkpath("locked"));
        const QString path = At("locked/game.pkr"), link = At("locked/link"), target = At("target");
        Put(path, "old game");
        Put(target, "target");
        QVERIFY(QFile::link(target, link));
        QVERIFY(QFile::setPermissions(At("locked"), QFile::ReadOwner | QFile::ExeOwner));
        const ReplaceResult refused = ReplaceFile(path, "new");
        ReplaceOptions inPlace;
        inPlace.RewriteInPlaceWhenFolderLocked = true;
        const ReplaceResult rewritten = ReplaceFile(path, "new", inPlace);
        const ReplaceResult throughLink = ReplaceFile(link, "new", inPlace);
        QFile::setPermissions(At("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(refused, ReplaceResult::NotCreated);
        QCOMPARE(rewritten, ReplaceResult::Replaced);
        QCOMPARE(Get(path), QByteArray("new"));
        QCOMPARE(throughLink, ReplaceResult::NotCreated);
        QCOMPARE(Get(target), QByteArray("target"));
    }

    // A crash between the temporary and the rename leaves "<name>.XXXXXX";
    // once it has settled it is removed, while a young one (another
    // instance's write under way), a link of that form and other names stay.
    void leftoversOfACrashAreRemoved()
    {
        const QString path = At("resume.pkr");
        QCOMPARE(ReplaceFile(path, "game"), ReplaceResult::Replaced);
        const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-600);
        const auto aged = [&](const QString& name) {
            Put(At(name), "half");
            QFile f(At(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        };
        aged("resume.pkr.aB3xY9");
        aged("resume.pkr.Qq1234");
        aged("resume.pkr.toolong1");
        Put(At("resume.pkr.Young1"), "under way");
        Put(At("kept"), "kept");
        QVERIFY(QFile::link(At("kept"), At("resume.pkr.Link01")));
        RemoveLeftoverSaveFiles(path);
        QCOMPARE(Others({"resume.pkr", "kept"}),
                 (QStringList{"resume.pkr.Link01", "resume.pkr.Young1", "resume.pkr.toolong1"}));
        QCOMPARE(Get(At("kept")), QByteArray("kept"));
        QCOMPARE(Get(path), QByteArray("game"));
    }
};

QTEST_GUILESS_MAIN(ReplaceFileTest)
#include "test_replace_file.moc"
