// The start-up handling of the earlier version's score files: the old-file
// conversion into best-times files, and the once-only deletion message and
// import question as a settings file and old files bring them about.
#include "engine/types.h"
#include "platform/profile.h"
#include "scores/best_times.h"
#include "scores/migration.h"
#include "support/scripted_prompts.h"
#include "support/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace scores;
using platform::MsgAnswer;
using testing_support::ScriptedPrompts;

namespace {

using testing_support::Get;
using testing_support::Put;

// The tests compare these texts with the recorded prompts character for character. startUp() also
// uses them to choose which answers to queue and which icon and buttons to expect, so a change of
// wording in the program has to be made here too.
const QString Deleted = "The new version of Pikora uses a timer to track the high scores, instead of number of moves. "
                        "Your current high scores now will be deleted.";
const QString Offer = "Pikora found the high scores lists of the previous version of Pikora. Do you want to use them "
                      "in this new version?";

} // namespace

// Qt Test calls init() before each test function and each data row, so no case sees files left by
// another. Functions ending in _data supply the rows for the test of the same name.
class TestMigration : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and
        // contents.
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        // The trailing slash matters: paths are built by plain concatenation, such as program +
        // "Scores/Times.ini".
        program = dir->path() + '/';
        QVERIFY(QDir(program).mkdir("Scores"));
        QVERIFY(QDir(program).mkdir("old"));
        old = program + "old/";
        settings = program + "pikora.ini";
    }

    // An old file and the best-times files it converts into (the sliding
    // files here), as path -> expected contents.
    void convert_data()
    {
        // In the rows below, digit d becomes key d - 1 and a square board of d + 2 pieces a side.
        // Digit 2 gives key 1, 4 x 4 and 16 pieces. Time stays in plain seconds, and the output
        // has CRLF line ends even where the input has LF.
        QTest::addColumn<QByteArray>("oldFile");
        QTest::addColumn<QStringList>("files");      // relative paths
        QTest::addColumn<QList<QByteArray>>("contents");
        QTest::newRow("one pair")
            << QByteArray("[Alphabet]\r\nT1=95\r\nN1=Ann\r\n") << QStringList{"Scores/Times.ini"}
            << QList<QByteArray>{"[Alphabet]\r\n0= 3~ 3 (9 pieces)~Ann~95\r\n"};
        QTest::newRow("name before time; digit 3 is 5 x 5 at key 2")
            << QByteArray("[Alphabet]\nN3=Bo\nT3=120\n") << QStringList{"Scores/Times.ini"}
            << QList<QByteArray>{"[Alphabet]\r\n2= 5~ 5 (25 pieces)~Bo~120\r\n"};
        QTest::newRow("pictures go to the file of their first letter")
            << QByteArray("[/pics/flower.jpg]\nT2=61\nN2=Cy\n[Numeric]\nT1=5\nN1=Di\n")
            << QStringList{"Scores/Timesf.ini", "Scores/Times.ini"}
            << QList<QByteArray>{"[/pics/flower.jpg]\r\n1= 4~ 4 (16 pieces)~Cy~61\r\n",
                                 "[Numeric]\r\n0= 3~ 3 (9 pieces)~Di~5\r\n"};
        QTest::newRow("without digit 1, key 0 stays free")
            << QByteArray("[Alphabet]\nT2=61\nN2=Cy\n") << QStringList{"Scores/Times.ini"}
            << QList<QByteArray>{"[Alphabet]\r\n1= 4~ 4 (16 pieces)~Cy~61\r\n"};
        // "T1" has no equals sign, X1 is neither a time nor a name, and "; T1=4" does not start
        // with T. None of them may disturb the real T1=95.
        QTest::newRow("lines without = and other lines ignored")
            << QByteArray("[Alphabet]\nT1\nX1=9\n; T1=4\nT1=95\nN1=Ann\n") << QStringList{"Scores/Times.ini"}
            << QList<QByteArray>{"[Alphabet]\r\n0= 3~ 3 (9 pieces)~Ann~95\r\n"};
        QTest::newRow("section name cut at its bracket")
            << QByteArray("junk [Alphabet] junk\nT1=95\nN1=Ann\n") << QStringList{"Scores/Times.ini"}
            << QList<QByteArray>{"[Alphabet]\r\n0= 3~ 3 (9 pieces)~Ann~95\r\n"};
        // 40 sevens come out as 11 and 300 letters as 51, so both limits are pinned exactly.
        QTest::newRow("long name and time cut")
            << "[Alphabet]\nT1=" + QByteArray(40, '7') + "\nN1=" + QByteArray(300, 'n') + "\n"
            << QStringList{"Scores/Times.ini"}
            << QList<QByteArray>{"[Alphabet]\r\n0= 3~ 3 (9 pieces)~" + QByteArray(51, 'n') + "~" + QByteArray(11, '7')
                                 + "\r\n"};
        // No list may come from an empty old file; the expected text is what Get has to return in
        // place of a section.
        QTest::newRow("empty file") << QByteArray() << QStringList{"Scores/Times.ini"}
                                    << QList<QByteArray>{"<missing>"};
    }
    void convert()
    {
        QFETCH(QByteArray, oldFile);
        QFETCH(QStringList, files);
        QFETCH(QList<QByteArray>, contents);
        Put(old + "Scores.ini", oldFile);
        ConvertOldScoreFile(old + "Scores.ini", engine::Sliding, program);
        // files and contents run in parallel, so a row needs one contents entry for each path.
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(Get(program + files[i]), contents[i]);
    }

    void convertedListReadsBack()
    {
        // 95 seconds is 1 min 35 s, and 3700 is 3600 + 100, hence 01:01:40 below. Numeric has only
        // digit 2, which becomes key 1.
        Put(old + "Scorej.ini", "[Alphabet]\nT1=95\nN1=Ann\nT2=3700\nN2=Bo\n[Numeric]\nT2=1\nN2=Cy\n");
        ConvertOldScoreFile(old + "Scorej.ini", engine::Jigsaw, program);
        const platform::Profile file = platform::Profile::Load(program + "Scores/Timej.ini");
        QCOMPARE(ReadList(file, "Alphabet"), QStringList({" 3 x  3 (9 pieces)\tAnn\t00:01:35",
                                                           " 4 x  4 (16 pieces)\tBo\t01:01:40"}));
        QCOMPARE(ReadList(file, "Numeric"), QStringList());  // key 0 free: the list reads as empty
    }

    void damagedOldFiles_data()
    {
        QTest::addColumn<QByteArray>("oldFile");
        QByteArray garbage;
        // The product wraps as unsigned arithmetic and its top byte is kept: 0x00 for i = 0, 0x9E
        // for i = 1. The bytes look random but are the same on each run, so a failure can be
        // repeated.
        for (int i = 0; i < 20000; ++i)
            garbage += char((i * 2654435761u) >> 24);
        QTest::newRow("binary garbage") << garbage;
        // 3 << 20 is 3,145,728 nines with no line end after them.
        QTest::newRow("one endless line") << "[A]\nT1=" + QByteArray(3 << 20, '9');
        // The digit is absent, then a byte outside ASCII, then 0, for which the d - 1 rule would
        // give key -1.
        QTest::newRow("odd digits") << QByteArray("[A]\nT=1\nN=x\nT\xff=2\nN\xff=y\nT0=1\nN0=z\n");
    }
    // No result is compared: the test passes if both calls return.
    void damagedOldFiles()
    {
        QFETCH(QByteArray, oldFile);
        Put(old + "Scores.ini", oldFile);
        ConvertOldScoreFile(old + "Scores.ini", engine::Sliding, program);
        // QBuffer works on oldFile itself through the pointer, so the array has to outlive it.
        QBuffer buffer(&oldFile);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        ReadOldScoreEntries(buffer);  // and the same bytes from memory: no crash, no hang
    }

    void missingOldFileIsSkipped()
    {
        ConvertOldScoreFile(old + "Scores.ini", engine::Sliding, program);
        QCOMPARE(QDir(program + "Scores").entryList(QDir::Files), QStringList());
    }

    // Two starts in a row: what the first shows and leaves, and that the
    // second shows nothing.
    void startUp_data()
    {
        QTest::addColumn<QByteArray>("settingsBefore");
        QTest::addColumn<QStringList>("oldFiles");
        QTest::addColumn<int>("answer");  // to the import question: 1 Yes, 0 No
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("settingsAfter");
        QTest::addColumn<bool>("converted");
        // These two names produce Times.ini and Timej.ini respectively when imported.
        const QStringList both{"Scores.ini", "Scorej.ini"};
        QTest::newRow("first start with old move lists")
            << QByteArray() << both << 1 << QStringList{Deleted} << QByteArray("[PIKORA]\r\nFIRST=1\r\n") << false;
        QTest::newRow("only the jigsaw file") << QByteArray() << QStringList{"Scorej.ini"} << 1
                                              << QStringList{Deleted} << QByteArray("[PIKORA]\r\nFIRST=1\r\n")
                                              << false;
        // FIRST is written even though nothing was shown, so old files turning up later do not
        // bring the deletion message.
        QTest::newRow("first start without old files")
            << QByteArray() << QStringList() << 1 << QStringList() << QByteArray("[PIKORA]\r\nFIRST=1\r\n") << false;
        // The LF line ends survive, which shows that the settings file was not rewritten.
        QTest::newRow("later start") << QByteArray("[PIKORA]\nFIRST=1\n") << both << 1 << QStringList()
                                     << QByteArray("[PIKORA]\nFIRST=1\n") << false;
        // PIECES is what brings the offer. It is gone afterwards, so the question cannot come
        // back.
        QTest::newRow("import answered Yes")
            << QByteArray("[PIKORA]\nFIRST=1\nPIECES=4\n") << both << 1 << QStringList{Offer}
            << QByteArray("[PIKORA]\r\nFIRST=1\r\n") << true;
        // Answering No still removes PIECES and the old files; only the conversion is left out.
        QTest::newRow("import answered No")
            << QByteArray("[PIKORA]\nFIRST=1\nPIECES=4\n") << both << 0 << QStringList{Offer}
            << QByteArray("[PIKORA]\r\nFIRST=1\r\n") << false;
        // The offer still appears, but the files went with the first message, so even Yes converts
        // nothing.
        QTest::newRow("both at once: deleted before the offer")
            << QByteArray("[PIKORA]\nPIECES=4\n") << both << 1 << QStringList{Deleted, Offer}
            << QByteArray("[PIKORA]\r\nFIRST=1\r\n") << false;
        QTest::newRow("PIECES 10000 is no old version")
            << QByteArray("[PIKORA]\nFIRST=1\nPIECES=10000\n") << both << 1 << QStringList()
            << QByteArray("[PIKORA]\nFIRST=1\nPIECES=10000\n") << false;
    }
    void startUp()
    {
        QFETCH(QByteArray, settingsBefore);
        QFETCH(QStringList, oldFiles);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, settingsAfter);
        QFETCH(bool, converted);
        // An empty value means no settings file at all, not an empty one.
        if (!settingsBefore.isEmpty())
            Put(settings, settingsBefore);
        for (const QString& name : oldFiles)
            Put(old + name, "[Alphabet]\nT1=95\nN1=Ann\n");
        ScriptedPrompts prompts;
        prompts.Answers.push_back(MsgAnswer::Ok);
        prompts.Answers.push_back(answer ? MsgAnswer::Yes : MsgAnswer::No);
        // Answers are used from the front. Without a deletion message the Ok has to go, or the
        // import question would receive it instead of Yes or No.
        if (!messages.contains(Deleted))
            prompts.Answers.pop_front();
        // The order counts: with the import first, the "both at once" row would convert the files
        // before they were deleted.
        DropMoveScores(settings, prompts, nullptr, old);
        ImportOldScores(settings, program, prompts, nullptr, old);
        QCOMPARE(prompts.Messages(), messages);
        for (const auto& r : prompts.Records) {
            QCOMPARE(r.caption, QString("Pikora"));
            QCOMPARE(r.icon, r.text == Offer ? platform::MsgIcon::Question : platform::MsgIcon::Information);
            QCOMPARE(r.buttons, r.text == Offer ? platform::MsgButtons::YesNo : platform::MsgButtons::Ok);
        }
        QCOMPARE(Get(settings), settingsAfter);
        // Either message, whatever the answer, ends with the old files gone. Without a message,
        // those the row created must remain.
        const bool acted = !messages.isEmpty();
        QCOMPARE(QFile::exists(old + "Scores.ini"), !acted && oldFiles.contains("Scores.ini"));
        QCOMPARE(QFile::exists(old + "Scorej.ini"), !acted && oldFiles.contains("Scorej.ini"));
        // One flag serves both lists because the rows that convert start with both old files.
        QCOMPARE(Get(program + "Scores/Times.ini").contains("0= 3~ 3 (9 pieces)~Ann~95"), converted);
        QCOMPARE(Get(program + "Scores/Timej.ini").contains("0= 3~ 3 (9 pieces)~Ann~95"), converted);

        // The next start finds nothing to do, even with old files back.
        for (const QString& name : oldFiles)
            Put(old + name, "[Alphabet]\nT1=95\nN1=Ann\n");
        // Clearing the record leaves only the second start's messages to be checked below.
        prompts.Clear();
        DropMoveScores(settings, prompts, nullptr, old);
        ImportOldScores(settings, program, prompts, nullptr, old);
        QCOMPARE(prompts.Messages(), QStringList());
        QCOMPARE(Get(settings), settingsAfter);
    }

    // Without a folder the old files are those of the working folder.
    void oldFilesInTheWorkingFolder()
    {
        // The working folder belongs to the whole process, so it has to be put back for the tests
        // that follow.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(old));
        Put("Scores.ini", "[Alphabet]\nT1=95\nN1=Ann\n");
        Put(settings, "[PIKORA]\nFIRST=1\nPIECES=3\n");
        ScriptedPrompts prompts;
        prompts.Answers.push_back(MsgAnswer::Yes);
        ImportOldScores(settings, program, prompts);
        // This comes before the checks because a failing QCOMPARE or QVERIFY returns at once and
        // would skip it.
        QDir::setCurrent(before);
        QCOMPARE(prompts.Messages(), QStringList({Offer}));
        QVERIFY(!QFile::exists(old + "Scores.ini"));
        QCOMPARE(Get(program + "Scores/Times.ini"), QByteArray("[Alphabet]\r\n0= 3~ 3 (9 pieces)~Ann~95\r\n"));
    }

    // A settings file that cannot be changed would bring the offer back at
    // every start; it is not made.
    void offerNeedsAWritableSettingsFile()
    {
        Put(settings, "[PIKORA]\nFIRST=1\nPIECES=3\n");
        // Each save stage is refused while the file stays readable, so PIECES=3 can still be seen
        // and only the failing save can hold the offer back.
        const platform::SaveHook fullDisk = [](platform::SaveStage, const QString&) { return false; };
        ScriptedPrompts prompts;
        ImportOldScores(settings, program, prompts, nullptr, old, fullDisk);
        QCOMPARE(prompts.Messages(), QStringList());
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    // program and old end in a slash; settings is a full file path. init() sets all three anew.
    QString program, old, settings;
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it, as
// below.
QTEST_MAIN(TestMigration)
#include "test_migration.moc"
