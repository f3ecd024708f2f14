// Where the player's files live: the XDG config, state and data folders,
// the program's folder for a portable copy, a portable copy on a disk that
// cannot be written, whose files are copied once, and an earlier version's
// files, moved once out of the data folder even when that start is killed. The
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
    void xdgFolders_data();
    void xdgFolders();
    void threePlaces();
    void earlierFilesMoveOnce_data();
    void earlierFilesMoveOnce();
    void playersNewerFileStays();
};

namespace {

// An earlier version's files, all in the data folder.
const QList<std::pair<QString, QByteArray>> EarlierFiles = {
    {"pikora.ini", "[PIKORA]\nPIECESX=5\n[RECENT]\n1=/p/cat.bmp\n"},
    {"resume.pkr", "PKR20 the kept game"},
    {"resume.state", "the kept game's side file"},
    {"Scores/Timesc.ini", "[/p/cat.bmp]\n1=Ann\n"},
};

// Where each file belongs now.
QString NewPlace(const QString& name, const app::PlayerFolders& folders)
{
    if (name == "pikora.ini")
        return folders.Config + name;
    if (name.startsWith("resume."))
        return folders.State + name;
    return folders.Data + name;
}

struct Home {
    QTemporaryDir Root, Program;
    app::FolderChoice Choice;
    app::PlayerFolders Expected;
    Home()
    {
        Choice.ProgramFolder = Program.path() + "/";
        Choice.DataFolder = Root.path() + "/share/pikora/";
        Choice.ConfigFolder = Root.path() + "/config/pikora/";
        Choice.StateFolder = Root.path() + "/state/pikora/";
        Expected = {Choice.ConfigFolder, Choice.StateFolder, Choice.DataFolder};
    }
    void PutEarlierFiles() const
    {
        QDir().mkpath(Choice.DataFolder + "Scores");
        for (const auto& [name, bytes] : EarlierFiles)
            Put(Choice.DataFolder + name, bytes);
    }
};

} // namespace

void TestDataFolder::xdgFolders_data()
{
    QTest::addColumn<QByteArray>("value");  // of the variable; null: unset
    QTest::addColumn<QString>("expected");  // "home" for the default under $HOME
    QTest::addRow("absolute") << QByteArray("/srv/state") << "/srv/state/pikora/";
    QTest::addRow("trailing slash") << QByteArray("/srv/state/") << "/srv/state/pikora/";
    QTest::addRow("unset") << QByteArray() << "home";
    QTest::addRow("empty") << QByteArray("") << "home";
    QTest::addRow("relative: ignored") << QByteArray("state") << "home";
}

void TestDataFolder::xdgFolders()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const char* const variable = "PIKORA_TEST_XDG_STATE_HOME";
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
    const QString folder = app::XdgFolder(variable, ".local/state");
    qunsetenv(variable);
    QCOMPARE(folder, expected == "home" ? QDir::homePath() + "/.local/state/pikora/" : expected);
}

// A fresh home: each kind of file in its own folder, all three made.
void TestDataFolder::threePlaces()
{
    Home home;
    const app::PlayerFolders folders = app::ChoosePlayerFolders(home.Choice);
    QCOMPARE(folders, home.Expected);
    for (const QString& folder : {folders.Config, folders.State, folders.Data})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QCOMPARE(app::ChooseDataFolder(home.Choice), home.Choice.DataFolder);
    // A portable copy keeps all three beside the executable.
    Put(home.Choice.ProgramFolder + "pikora.ini", "[PIKORA]\n");
    QCOMPARE(app::ChoosePlayerFolders(home.Choice), app::PlayerFolders::InOne(home.Choice.ProgramFolder));
}

// The files an earlier version kept in the data folder move at the first
// start, by rename or (another file system) by copy, and a start killed at
// any step loses nothing: the next start finishes the move.
void TestDataFolder::earlierFilesMoveOnce_data()
{
    QTest::addColumn<bool>("acrossFileSystems");
    QTest::addColumn<int>("killedAt");  // the step the first start dies before; -1: it does not
    for (const bool across : {false, true}) {
        const int steps = across ? 6 : 3;  // the copy is a step of its own
        for (int k = -1; k < steps; ++k)
            QTest::addRow("%s, killed at %d", across ? "copy" : "rename", k) << across << k;
    }
}

void TestDataFolder::earlierFilesMoveOnce()
{
    QFETCH(bool, acrossFileSystems);
    QFETCH(int, killedAt);
    Home home;
    home.PutEarlierFiles();
    if (acrossFileSystems)
        home.Choice.Rename = [](const QString&, const QString&) { return false; };  // EXDEV
    QStringList steps;
    home.Choice.BeforeMoveStep = [&](const QString& step) {
        if (int(steps.size()) == killedAt)
            return false;
        steps << step;
        return true;
    };
    const app::PlayerFolders first = app::ChoosePlayerFolders(home.Choice);
    QCOMPARE(first, home.Expected);
    // Whatever the kill left: every file whole, at its old place or its new.
    for (const auto& [name, bytes] : EarlierFiles) {
        const QString old = home.Choice.DataFolder + name, now = NewPlace(name, first);
        QVERIFY2(Get(old) == bytes || Get(now) == bytes, qPrintable(name));
        if (QFileInfo::exists(now))
            QCOMPARE(Get(now), bytes);
    }
    home.Choice.BeforeMoveStep = {};
    const app::PlayerFolders second = app::ChoosePlayerFolders(home.Choice);
    QCOMPARE(second, home.Expected);
    for (const auto& [name, bytes] : EarlierFiles) {
        QCOMPARE(Get(NewPlace(name, second)), bytes);
        if (!name.startsWith("Scores/"))
            QVERIFY2(!QFileInfo::exists(home.Choice.DataFolder + name), qPrintable(name));
    }
    if (killedAt < 0)
        QCOMPARE(steps, acrossFileSystems ? QStringList({"resume.state", "resume.state copied", "resume.pkr",
                                                         "resume.pkr copied", "pikora.ini", "pikora.ini copied"})
                                          : QStringList({"resume.state", "resume.pkr", "pikora.ini"}));
    // Once: the game's own writes since stay as they are.
    Put(second.Config + "pikora.ini", "[PIKORA]\nPIECESX=6\n");
    QCOMPARE(app::ChoosePlayerFolders(home.Choice), home.Expected);
    QCOMPARE(Get(second.Config + "pikora.ini"), QByteArray("[PIKORA]\nPIECESX=6\n"));
}

// Settings already in the config folder (written by this version) are not
// replaced by an older file in the data folder, which is left alone.
void TestDataFolder::playersNewerFileStays()
{
    Home home;
    home.PutEarlierFiles();
    QDir().mkpath(home.Choice.ConfigFolder);
    Put(home.Choice.ConfigFolder + "pikora.ini", "[PIKORA]\nPIECESX=9\n");
    app::ChoosePlayerFolders(home.Choice);
    QCOMPARE(Get(home.Choice.ConfigFolder + "pikora.ini"), QByteArray("[PIKORA]\nPIECESX=9\n"));
    QCOMPARE(Get(home.Choice.DataFolder + "pikora.ini"), EarlierFiles.front().second);
    QCOMPARE(Get(home.Choice.StateFolder + "resume.pkr"), QByteArray("PKR20 the kept game"));
}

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
    app::FolderChoice choice;
    choice.ProgramFolder = programFolder;
    choice.DataFolder = dataFolder;
    choice.CanWrite = [&](const QString& f) { return f != programFolder; };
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
