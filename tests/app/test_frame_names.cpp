// What the frame keeps by name between commands: the saved game's file, the
// recent list, the remembered player name, a best time that was not written.
#include "app/commands.h"
#include "fake_frame.h"

#include <QTest>

using frame_test::Rig;
using namespace app;

namespace {

// Ends the game in progress after the given seconds, as the board's last
// move would.
void Solve(Rig& rig, std::uint32_t seconds)
{
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(seconds);
    QVERIFY(rig.Solve());
}

} // namespace

class TestFrameNames : public QObject {
    Q_OBJECT

private slots:
    // Once another picture or the tiles take the board, Save game no longer
    // proposes the game file it was saved to.
    void savedGameNameGoesWithTheGame_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("open image") << int(CM_OPENIMAGE);
        QTest::newRow("alphabet") << int(CM_ALPHABET);
        QTest::newRow("numeric") << int(CM_NUMERIC);
        QTest::newRow("a recent picture") << int(CM_RECENT1);
    }
    void savedGameNameGoesWithTheGame()
    {
        QFETCH(int, command);
        Rig rig;
        const QString picture = rig.MakePicture("cat.bmp");
        rig.Choose(picture);
        rig.Frame->Command(CM_OPENIMAGE);
        rig.Frame->Command(CM_SCRAMBLE);
        const QString path = rig.Dir.path() + "/cat.PKR";
        rig.Prompts.Files.push_back(path);
        rig.Frame->Command(CM_SAVEGAME);
        QCOMPARE(rig.Frame->GameFileName(), std::optional<QString>(path));
        if (command == CM_OPENIMAGE)
            rig.Choose(rig.MakePicture("dog.bmp"));
        if (command == CM_RECENT1)
            QCOMPARE(rig.Frame->Recent().Path(1), std::optional<QString>(picture));
        rig.Frame->Command(command == CM_RECENT1 ? CM_RECENT1 + 1 : command);
        QVERIFY(!rig.Frame->GameFileName());
    }

    // A game loaded goes to the top of the recent list, as a saved one does.
    void loadedGameEntersTheRecentList()
    {
        Rig rig;
        const QString picture = rig.MakePicture("cat.bmp");
        rig.Choose(picture);
        rig.Frame->Command(CM_OPENIMAGE);
        QCOMPARE(rig.Frame->Recent().Path(0), std::optional<QString>(picture));
        const QString path = rig.WriteGame("game.PKR", picture, 5);
        rig.Prompts.Files.push_back(path);
        rig.Frame->Command(CM_LOADGAME);
        QVERIFY(!rig.Rules().NotPlaying);
        QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(picture));
        QCOMPARE(rig.Frame->Recent().Path(0), std::optional<QString>(path));
        QCOMPARE(rig.Frame->Recent().Path(1), std::optional<QString>(picture));
        QCOMPARE(rig.Frame->Action(CM_RECENT1)->text(), "&1 " + path);
    }

    // A cancelled name prompt leaves the name entered before for the next
    // prompt of the run.
    void cancelledPromptKeepsTheRememberedName()
    {
        Rig rig;
        rig.Best->NewBest = true;
        rig.Prompts.Texts.push_back(QString("Ann"));
        Solve(rig, 10);
        QCOMPARE(rig.Frame->LastPlayerName(), QString("Ann"));
        rig.Prompts.Texts.push_back(std::nullopt);
        Solve(rig, 9);
        QCOMPARE(rig.Prompts.LastTextInitial, QString("Ann"));
        QCOMPARE(rig.Frame->LastPlayerName(), QString("Ann"));
        rig.Prompts.Texts.push_back(std::nullopt);
        Solve(rig, 8);
        QCOMPARE(rig.Prompts.LastTextInitial, QString("Ann"));
    }

    // The store could not write the new best time: the player is told in an
    // error box, and the list is shown all the same (the store keeps the row
    // for the run).
    void unsavedBestTimeIsReportedAndShown_data()
    {
        QTest::addColumn<bool>("stores");
        QTest::newRow("written") << true;
        QTest::newRow("not written") << false;
    }
    void unsavedBestTimeIsReportedAndShown()
    {
        QFETCH(bool, stores);
        Rig rig;
        rig.Best->NewBest = true;
        rig.Best->Stores = stores;
        rig.Prompts.Texts.push_back(QString("Ann"));
        Solve(rig, 70);
        QCOMPARE(rig.Best->Calls.mid(1), (QStringList{"IsNewBest Alphabet 1 3x3 0:1:10",
                                                      "AddBestTime Alphabet 1 3x3 0:1:10 Ann", "ShowDialog Alphabet 1"}));
        QCOMPARE(rig.Prompts.Records.size(), std::size_t(stores ? 1 : 2));
        if (stores)
            return;
        const auto& box = rig.Prompts.Records[1];
        QCOMPARE(box.kind, QString("message"));
        QCOMPARE(box.text, QString("Unable to save the best time."));
        QCOMPARE(box.caption, QString("Pikora"));
        QCOMPARE(box.icon, platform::MsgIcon::Error);
        QCOMPARE(box.buttons, platform::MsgButtons::Ok);
    }
};

QTEST_MAIN(TestFrameNames)
#include "test_frame_names.moc"
