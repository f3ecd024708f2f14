// The real frame against files it cannot read or write: named pipes for
// settings and pictures, a disk that fails writes of best times and settings.
#include "app/commands.h"
#include "platform/profile.h"
#include "real_frame.h"
#include "support/files.h"
#include "support/named_pipe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace app;
using testing_support::Get;
using testing_support::Put;

namespace {

bool IsPipe(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// The frame's writes to files whose name contains part fail half-way, as
// on a full disk.
struct FullDisk {
    FullDisk(frame_test::RealFrame& frame, const QString& part) : Frame(frame)
    {
        Frame.SaveFaults = [part](platform::SaveStage stage, const QString& path) {
            return !(path.contains(part) && stage == platform::SaveStage::HalfWritten);
        };
    }
    ~FullDisk() { Frame.SaveFaults = nullptr; }
    frame_test::RealFrame& Frame;
};

// Ends a letter game through the board's own last move, one step from home,
// after the clock has run the given seconds.
void SolveAfter(frame_test::RealFrame& f, int seconds)
{
    f.Frame->Command(CM_SCRAMBLE);
    f.Ticks.Advance(std::uint32_t(seconds) * 1000);
    f.Frame->ClockTick();
    engine::Board& b = f.Board();
    b.Unscramble();
    b.NotPlaying = false;
    QVERIFY(b.KeyMove(engine::Direction::Right));
    QTest::keyClick(f.Frame.get(), Qt::Key_Left);
    QVERIFY(b.NotPlaying);
}

// Answers the next Best Times dialog: notes its rows, then OK or Cancel.
void AnswerBestTimes(testing_support::ScriptedPrompts& prompts, QStringList& rows, bool ok)
{
    prompts.Dialogs.push_back([&rows, ok](QDialog& dialog) {
        const QListWidget* list = dialog.findChild<QListWidget*>("rows");
        rows.clear();
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->item(i)->text();
        if (!ok)
            return int(QDialog::Rejected);
        dialog.findChild<QPushButton*>("ok")->click();
        return dialog.result();
    });
}

} // namespace

class TestFrameHostileFiles : public QObject {
    Q_OBJECT

private slots:
    // A pipe named by the FILE key: the start goes on with letters at once.
    void pictureNamedByTheSettingsIsAPipe()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("photo.jpg");
        QVERIFY(testing_support::MakeNamedPipe(pipe));
        Put(dir.filePath("pikora.ini"), "[PIKORA]\r\nFIRST=1\r\nTYPE=3\r\nFILE=" + pipe.toUtf8() + "\r\n");
        frame_test::RealFrame f(5, dir.path());
        QCOMPARE(f.Prompts.Messages(), QStringList{"Unable to open " + pipe.left(50) + "."});
        QCOMPARE(f.Board().GameKind, std::uint8_t(engine::Alphabet));
        QVERIFY(!f.Frame->PictureName());
        QVERIFY(IsPipe(pipe));
    }

    // A pipe in place of the settings file: the defaults, and at exit the
    // player hears that the settings could not be kept.
    void settingsFileIsAPipe()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("pikora.ini");
        QVERIFY(testing_support::MakeNamedPipe(ini));
        frame_test::RealFrame f(5, dir.path());
        QVERIFY(f.Prompts.Messages().isEmpty());
        QCOMPARE(f.Board().PiecesX, 3);
        f.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
        QVERIFY(f.Frame->close());
        QCOMPARE(f.Prompts.Messages(), (QStringList{"Do you really want to exit Pikora?", "Unable to save the settings."}));
        QVERIFY(IsPipe(ini));
    }

    // A rewrite of the settings cut short by a crash, where the system had
    // no unnamed temporary file, left its half behind: the next start
    // removes it and reads the settings whole.
    void leftoverOfACrashedRewriteIsRemoved()
    {
        QTemporaryDir dir;
        Put(dir.filePath("pikora.ini"), "[PIKORA]\r\nFIRST=1\r\nPIECESX=4\r\nPIECESY=4\r\n");
        const QString leftover = dir.filePath("pikora.ini.QkZrTp");
        Put(leftover, "[PIKORA]\r\nFIRST=1\r\nPIEC");
        {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
        }
        frame_test::RealFrame f(5, dir.path());
        QVERIFY(!QFile::exists(leftover));
        QCOMPARE(f.Board().PiecesX, 4);
    }

    // A full disk as the settings are written at exit: the message comes
    // while the frame is still there, once, and the old file stays whole.
    void settingsThatCannotBeWrittenAreReported_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full disk") << true;
        QTest::newRow("room enough") << false;
    }
    void settingsThatCannotBeWrittenAreReported()
    {
        QFETCH(bool, full);
        frame_test::RealFrame f(5);
        const QString ini = f.Dir.filePath("pikora.ini");
        const QByteArray before = Get(ini);
        QVERIFY(before.contains("FIRST=1"));
        f.Frame->Command(CommandOfSize(5));
        std::optional<FullDisk> disk;
        if (full)
            disk.emplace(f, "pikora.ini");
        f.Prompts.Clear();
        f.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
        QVERIFY(f.Frame->close());
        // Told by the close itself, before the frame is destroyed.
        QCOMPARE(f.Prompts.Messages().size(), full ? 2 : 1);
        if (full) {
            const auto& r = f.Prompts.Records.back();
            QCOMPARE(r.text, QString("Unable to save the settings."));
            QCOMPARE(r.caption, QString("Pikora"));
            QCOMPARE(r.icon, platform::MsgIcon::Error);
        }
        QCOMPARE(Get(ini) == before, full);
        if (!full)
            QCOMPARE(platform::ReadProfileString(ini, "PIKORA", "PIECESX", "", 9), QString("5"));
        f.Prompts.Clear();
        f.Frame.reset();  // written once: the destructor has nothing to add
        QVERIFY(f.Prompts.Messages().isEmpty());
    }

    // A new best time the disk will not take: the player is told, and the
    // list shows the row anyway, now and at the next look during the run;
    // once the disk takes writes again, OK in the dialog keeps it.
    void bestTimeThatCannotBeWrittenStillShows()
    {
        frame_test::RealFrame f(5);
        const QString times = f.Dir.filePath("Scores/Times.ini");
        QStringList rows;
        {
            FullDisk disk(f, "Scores");
            f.Prompts.Texts.push_back(QString("Ann"));
            AnswerBestTimes(f.Prompts, rows, false);
            SolveAfter(f, 75);
            // The statistics beside the best times cannot be written either:
            // that is told once, first, and is no concern of this test.
            QVERIFY(!f.Prompts.Records.empty());
            QCOMPARE(f.Prompts.Records[0].text, QString("Unable to save the statistics."));
            f.Prompts.Records.erase(f.Prompts.Records.begin());
            QCOMPARE(f.Prompts.Records.size(), std::size_t(3));
            QCOMPARE(f.Prompts.Records[0].kind, QString("text"));
            QCOMPARE(f.Prompts.Records[1].kind, QString("message"));
            QCOMPARE(f.Prompts.Records[1].text, QString("Unable to save the best time."));
            QCOMPARE(f.Prompts.Records[1].caption, QString("Pikora"));
            QCOMPARE(f.Prompts.Records[1].icon, platform::MsgIcon::Error);
            QCOMPARE(f.Prompts.Records[2].kind, QString("dialog"));
            QCOMPARE(rows, QStringList{" 3 x  3 (9 pieces)\tAnn\t00:01:15"});
            QVERIFY(!QFile::exists(times));

            // A slower game of the run is no new best against the kept row.
            f.Prompts.Clear();
            SolveAfter(f, 80);
            QCOMPARE(f.Prompts.Messages().size(), 1);
            QVERIFY(f.Prompts.Messages().front().startsWith("Congratulations."));

            AnswerBestTimes(f.Prompts, rows, true);
            f.Frame->Command(CM_BESTTIMES);
            QCOMPARE(rows, QStringList{" 3 x  3 (9 pieces)\tAnn\t00:01:15"});
            QVERIFY(!QFile::exists(times));
        }
        AnswerBestTimes(f.Prompts, rows, true);
        f.Frame->Command(CM_BESTTIMES);
        QCOMPARE(rows, QStringList{" 3 x  3 (9 pieces)\tAnn\t00:01:15"});
        QCOMPARE(Get(times), QByteArray("[Alphabet]\r\n0= 3~ 3~Ann~75\r\n"));
    }
};

QTEST_MAIN(TestFrameHostileFiles)
#include "test_frame_hostile_files.moc"
