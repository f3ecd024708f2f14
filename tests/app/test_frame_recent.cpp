// The recent files at the end of the "&Game" menu, as the player meets
// them: entered by opening, loading and saving, moved up when used,
// reopened as a picture or a game, and kept across a restart.
#include "app/commands.h"
#include "app/main_window.h"
#include "fake_frame.h"
#include "platform/profile.h"
#include "support/files.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using frame_test::Rig;
using namespace app;

namespace {

// The "&Game" menu from "&Exit" on: separators as "-", items by their text.
QStringList AfterExit(const Rig& rig)
{
    QStringList items;
    bool seen = false;
    for (QAction* a : rig.Frame->GameMenu()->actions()) {
        if (a->data().toInt() == CM_EXIT) {
            seen = true;
            continue;
        }
        if (seen)
            items << (a->isSeparator() ? QString("-") : a->text());
    }
    return items;
}

} // namespace

class TestFrameRecent : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsNoList();
    void fivePicturesLeaveTheLastFour();
    void reopeningMovesTheEntryUp();
    void savedGameReopensWithItsClock();
    void listSurvivesARestart();
    void ampersandInAPathIsShown();
};

void TestFrameRecent::firstStartShowsNoList()
{
    Rig rig;
    QVERIFY(AfterExit(rig).isEmpty());
    rig.Choose(rig.MakePicture("a.bmp"));
    rig.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(AfterExit(rig), (QStringList{"-", "&1 " + rig.Dir.path() + "/a.bmp"}));
    QVERIFY(rig.Frame->Action(CM_RECENT1)->isEnabled());
}

void TestFrameRecent::fivePicturesLeaveTheLastFour()
{
    Rig rig;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}) {
        rig.Choose(rig.MakePicture(name));
        rig.Frame->Command(CM_OPENIMAGE);
    }
    const QString d = rig.Dir.path() + "/";
    QCOMPARE(AfterExit(rig), (QStringList{"-", "&1 " + d + "e.bmp", "&2 " + d + "d.bmp", "&3 " + d + "c.bmp",
                                          "&4 " + d + "b.bmp"}));
}

void TestFrameRecent::reopeningMovesTheEntryUp()
{
    Rig rig;
    int width = 300;  // each picture a size of its own, to tell them apart
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"}) {
        rig.Choose(rig.MakePicture(name, width, 200));
        rig.Frame->Command(CM_OPENIMAGE);
        width += 30;
    }
    const QString d = rig.Dir.path() + "/";
    QCOMPARE(rig.Model().Picture().size(), QSize(390, 200));
    rig.Frame->Command(CM_RECENT1 + 2);  // "&3 ...b.bmp"
    QCOMPARE(rig.Model().Picture().size(), QSize(330, 200));
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(d + "b.bmp"));
    QCOMPARE(AfterExit(rig), (QStringList{"-", "&1 " + d + "b.bmp", "&2 " + d + "d.bmp", "&3 " + d + "c.bmp",
                                          "&4 " + d + "a.bmp"}));

    // A picture that has gone is reported and leaves the picture there was; it stays listed.
    QFile::remove(d + "c.bmp");
    rig.Frame->Command(CM_RECENT1 + 2);
    QCOMPARE(rig.Prompts.Messages().size(), 1);
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Picture));
    QCOMPARE(rig.Model().Picture().size(), QSize(330, 200));
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(d + "b.bmp"));
    QCOMPARE(AfterExit(rig).size(), 5);
}

void TestFrameRecent::savedGameReopensWithItsClock()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(42);
    const QStringList cells = rig.Cells();
    const QString game = rig.Dir.path() + "/letters.PKR";
    rig.Prompts.Files.push_back(game);
    rig.Frame->Command(CM_SAVEGAME);
    QCOMPARE(AfterExit(rig), (QStringList{"-", "&1 " + game}));

    rig.Frame->Command(CM_ALPHABET);
    QVERIFY(rig.Rules().NotPlaying);
    rig.Frame->Command(CM_RECENT1);
    QVERIFY(!rig.Rules().NotPlaying);  // the game as it was saved
    QCOMPARE(rig.Cells(), cells);
    QCOMPARE(rig.Frame->GameFileName(), std::optional<QString>(game));
    QCOMPARE(rig.Clock->Shown(), QString("0:00:42"));
    QVERIFY(rig.Frame->ClockRunning());
    rig.Seconds(1);
    QCOMPARE(rig.Clock->Shown(), QString("0:00:43"));
}

void TestFrameRecent::listSurvivesARestart()
{
    Rig rig;
    for (const char* name : {"a.bmp", "b.bmp"}) {
        rig.Choose(rig.MakePicture(name));
        rig.Frame->Command(CM_OPENIMAGE);
    }
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    const QString ini = rig.Dir.path() + "/pikora.ini";
    const QString d = rig.Dir.path() + "/";
    QCOMPARE(platform::ReadProfileString(ini, "MRUL", "1", "", 254), d + "b.bmp");
    QCOMPARE(platform::ReadProfileString(ini, "MRUL", "2", "", 254), d + "a.bmp");
    QCOMPARE(platform::ReadProfileString(ini, "MRUL", "3", "<none>", 254), QString("<none>"));

    rig.Start();
    // The picture of the last run comes back first and so moves nothing.
    QCOMPARE(AfterExit(rig), (QStringList{"-", "&1 " + d + "b.bmp", "&2 " + d + "a.bmp"}));
}

void TestFrameRecent::ampersandInAPathIsShown()
{
    Rig rig;
    rig.Choose(rig.MakePicture("rock&roll.bmp"));
    rig.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(AfterExit(rig).last(), "&1 " + rig.Dir.path() + "/rock&&roll.bmp");
    QCOMPARE(rig.Frame->Recent().Path(0), std::optional<QString>(rig.Dir.path() + "/rock&roll.bmp"));
}

QTEST_MAIN(TestFrameRecent)
#include "test_frame_recent.moc"
