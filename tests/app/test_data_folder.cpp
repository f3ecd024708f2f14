// Where the player's files live: the per-user data folder, the program's
// folder for a portable copy, and a portable copy on a disk that cannot be
// written, whose files are copied once into the data folder. The
// writability probe is the test's: the tests run as root, who may write
// anywhere the disk allows.
#include "app/data_folder.h"
#include "support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using testing_support::Get;
using testing_support::Put;

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    void chooses_data();
    void chooses();
    void readOnlyCopyIsCopiedOnce();
    void realProbe();
    void unmadeDataFolderIsNoPortableCopy();
};

void TestDataFolder::chooses_data()
{
    QTest::addColumn<QString>("beside");     // what stands beside the executable: "", "ini", "folder"
    QTest::addColumn<bool>("writable");      // the program's folder
    QTest::addColumn<bool>("dataKnown");     // a per-user data folder exists for this user
    QTest::addColumn<QString>("chosen");     // "program" or "data"
    QTest::addColumn<bool>("copied");
    QTest::addRow("installed: nothing beside") << "" << false << true << "data" << false;
    QTest::addRow("build folder: nothing beside") << "" << true << true << "data" << false;
    QTest::addRow("portable copy") << "ini" << true << true << "program" << false;
    QTest::addRow("portable copy on a read-only disk") << "ini" << false << true << "data" << true;
    QTest::addRow("a folder named pikora.ini") << "folder" << true << true << "data" << false;
    QTest::addRow("no data folder at all") << "" << true << false << "program" << false;
}

void TestDataFolder::chooses()
{
    QFETCH(QString, beside);
    QFETCH(bool, writable);
    QFETCH(bool, dataKnown);
    QFETCH(QString, chosen);
    QFETCH(bool, copied);
    QTemporaryDir program, home;
    const QString programFolder = program.path() + "/";
    const QString dataFolder = home.path() + "/share/pikora/";
    if (beside == "ini") {
        Put(programFolder + "pikora.ini", "[PIKORA]\nPIECESX=7\n");
        QDir().mkpath(programFolder + "Scores");
        Put(programFolder + "Scores/Timesc.ini", "[/p/cat.bmp]\n1=Ann\n");
    } else if (beside == "folder") {
        QDir().mkpath(programFolder + "pikora.ini");
    }
    QStringList probed;
    app::FolderChoice choice;
    choice.ProgramFolder = programFolder;
    choice.DataFolder = dataKnown ? dataFolder : QString();
    choice.CanWrite = [&](const QString& folder) {
        probed << folder;
        return folder == programFolder ? writable : true;
    };
    const QString folder = app::ChooseDataFolder(choice);
    QCOMPARE(folder, chosen == "program" ? programFolder : dataFolder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QFileInfo::exists(dataFolder + "pikora.ini"), copied);
    if (copied) {
        QCOMPARE(Get(dataFolder + "pikora.ini"), QByteArray("[PIKORA]\nPIECESX=7\n"));
        QCOMPARE(Get(dataFolder + "Scores/Timesc.ini"), QByteArray("[/p/cat.bmp]\n1=Ann\n"));
        QCOMPARE(Get(programFolder + "pikora.ini"), QByteArray("[PIKORA]\nPIECESX=7\n"));  // left as it was
    }
    if (chosen == "program" && dataKnown)
        QVERIFY(!QFileInfo::exists(dataFolder));  // a portable copy leaves the home alone
}

// The data folder's files are the player's from then on: a later start
// neither copies them again nor adds what has come beside the program since.
void TestDataFolder::readOnlyCopyIsCopiedOnce()
{
    QTemporaryDir program, home;
    const QString programFolder = program.path() + "/";
    const QString dataFolder = home.path() + "/pikora/";
    Put(programFolder + "pikora.ini", "[PIKORA]\nTYPE=2\n");
    app::FolderChoice choice{programFolder, dataFolder, [&](const QString& f) { return f != programFolder; }};
    QCOMPARE(app::ChooseDataFolder(choice), dataFolder);
    QCOMPARE(Get(dataFolder + "pikora.ini"), QByteArray("[PIKORA]\nTYPE=2\n"));
    Put(dataFolder + "pikora.ini", "[PIKORA]\nTYPE=3\n");  // written by the game since
    QDir().mkpath(programFolder + "Scores");
    Put(programFolder + "Scores/Timesd.ini", "[/d.bmp]\n");
    QCOMPARE(app::ChooseDataFolder(choice), dataFolder);
    QCOMPARE(Get(dataFolder + "pikora.ini"), QByteArray("[PIKORA]\nTYPE=3\n"));
    QVERIFY(!QFileInfo::exists(dataFolder + "Scores/Timesd.ini"));
}

// A data folder that cannot be made (a file where its parent should be)
// is still the answer: the start says it cannot be written, rather than
// quietly making the program's folder a portable copy.
void TestDataFolder::unmadeDataFolderIsNoPortableCopy()
{
    QTemporaryDir program, home;
    Put(home.path() + "/share", "a file, not a folder");
    app::FolderChoice choice;
    choice.ProgramFolder = program.path() + "/";
    choice.DataFolder = home.path() + "/share/pikora/";
    choice.CanWrite = [](const QString&) { return true; };
    QCOMPARE(app::ChooseDataFolder(choice), choice.DataFolder);
    QVERIFY(!app::FolderIsWritable(choice.DataFolder));
    QVERIFY(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestDataFolder::realProbe()
{
    QTemporaryDir dir;
    QVERIFY(app::FolderIsWritable(dir.path() + "/"));
    QVERIFY(!app::FolderIsWritable(dir.path() + "/not-there/"));
    Put(dir.path() + "/file", "x");
    QVERIFY(!app::FolderIsWritable(dir.path() + "/file"));
}

QTEST_MAIN(TestDataFolder)
#include "test_data_folder.moc"
