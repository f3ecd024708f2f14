// What the frame adds for players beside its written commands: Pause (the
// clock stops, no move gets through, the thumbnail goes, P or a click goes
// on), the hidden clock, the Animate moves option and its key, the
// statistics counted through a game (finished, helped, abandoned, after a
// restart, from a damaged file) and the usual desktop keys.
#include "app/assist_commands.h"
#include "app/commands.h"
#include "app/pause_panel.h"
#include "app/player_extras.h"
#include "fake_frame.h"
#include "pictures/thumbnail.h"
#include "scores/statistics.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace app;
using frame_test::Rig;

namespace {

const scores::GameStats* LetterStats(Rig& rig)
{
    rig.Frame->Extras().Statistics().Refresh();
    return rig.Frame->Extras().Statistics().Find({"Alphabet", engine::Sliding, 3, 3});
}

QString IniText(Rig& rig)
{
    QFile file(rig.Dir.path() + "/pikora.ini");
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

class TestFramePlayers : public QObject {
    Q_OBJECT

private slots:
    void pauseStopsTheClockAndTheMoves()
    {
        Rig rig;
        rig.Frame->EnableCommands();
        QVERIFY(!rig.Frame->Action(CM_PAUSE)->isEnabled());  // no game yet
        rig.Frame->Command(CM_PAUSE);
        QVERIFY(!rig.Frame->Extras().Paused());
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Frame->EnableCommands();
        QVERIFY(rig.Frame->Action(CM_PAUSE)->isEnabled());
        rig.Seconds(3);
        QCOMPARE(rig.Clock->Shown(), QString("0:00:03"));

        rig.Frame->Command(CM_PAUSE);
        QVERIFY(rig.Frame->Extras().Paused());
        QVERIFY(rig.Checked(CM_PAUSE));
        QVERIFY(!rig.Frame->ClockRunning());
        QVERIFY(rig.Frame->Extras().Cover()->isVisible());
        QCOMPARE(rig.Frame->Extras().Cover()->geometry(), rig.Window().geometry());
        QCOMPARE(rig.Frame->Extras().Cover()->text(), QString("The game is paused. Press P or click to go on."));
        rig.Frame->EnableCommands();
        for (int id : {CM_UNDO, CM_HINT, CM_SOLVE})
            QVERIFY(!rig.Frame->Action(id)->isEnabled());
        // No move gets through: neither the keys nor the board's mouse.
        const QStringList cells = rig.Cells();
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QTest::keyClick(rig.Frame.get(), Qt::Key_Left);
        QTest::keyClick(rig.Frame.get(), Qt::Key_Up);
        QCoreApplication::processEvents();
        QCOMPARE(rig.Cells(), cells);
        QVERIFY(!rig.Window().isEnabled());
        // Time away from the game is not counted, nor is the focus coming back.
        rig.Ticks.Advance(60000);
        rig.Frame->Extras().FocusChanged(false);
        rig.Frame->Extras().FocusChanged(true);
        QVERIFY(rig.Frame->Extras().Paused());
        QVERIFY(!rig.Frame->ClockRunning());

        // A click on the panel goes on.
        QTest::mouseClick(rig.Frame->Extras().Cover(), Qt::LeftButton);
        QVERIFY(!rig.Frame->Extras().Paused());
        QVERIFY(!rig.Frame->Extras().Cover()->isVisible());
        QVERIFY(rig.Frame->ClockRunning());
        QVERIFY(rig.Window().isEnabled());
        rig.Seconds(1);
        QCOMPARE(rig.Clock->Shown(), QString("0:00:04"));
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QVERIFY(rig.Cells() != cells);
    }

    // Focus loss alone stops the clock without covering the board.
    void focusLossPausesOnlyTheClock()
    {
        Rig rig;
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Frame->Extras().FocusChanged(false);
        QVERIFY(!rig.Frame->ClockRunning());
        QVERIFY(!rig.Frame->Extras().Paused());
        QVERIFY(!rig.Frame->Extras().Cover() || !rig.Frame->Extras().Cover()->isVisible());
        rig.Frame->Extras().FocusChanged(true);
        QVERIFY(rig.Frame->ClockRunning());
    }

    // The thumbnail goes with the board and comes back with it; a new
    // game ends the pause.
    void pauseHidesTheThumbnail()
    {
        Rig rig;
        const QString picture = rig.MakePicture("photo.bmp");
        rig.Choose(picture);
        rig.Frame->Command(CM_OPENIMAGE);
        rig.Frame->Command(CM_THUMBNAIL);
        QVERIFY(rig.Frame->Thumbnail());
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Frame->Command(CM_PAUSE);
        QVERIFY(!rig.Frame->Thumbnail()->isVisible());
        rig.Frame->Command(CM_PAUSE);
        QVERIFY(rig.Frame->Thumbnail()->isVisible());
        rig.Frame->Command(CM_PAUSE);
        rig.Frame->Command(CM_SCRAMBLE);
        QVERIFY(!rig.Frame->Extras().Paused());
        QVERIFY(rig.Frame->Thumbnail()->isVisible());
        QVERIFY(rig.Frame->ClockRunning());
    }

    // The clock runs hidden and the best times are asked as ever.
    void hiddenClockStillRuns()
    {
        Rig rig;
        rig.Frame->Command(CM_HIDECLOCK);
        QVERIFY(rig.Checked(CM_HIDECLOCK));
        QVERIFY(rig.Clock->Widget()->isHidden());
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Seconds(7);
        QVERIFY(rig.Frame->ClockRunning());
        QVERIFY(rig.Solve());
        QVERIFY(rig.Best->Calls.join('\n').contains("IsNewBest Alphabet 1 3x3 0:0:7"));
        rig.Frame->Command(CM_HIDECLOCK);
        QVERIFY(!rig.Clock->Widget()->isHidden());
    }

    // On by default, off by the item, kept in the settings.
    void animateMovesIsKept()
    {
        Rig rig;
        QVERIFY(rig.Checked(CM_ANIMATE));
        QVERIFY(rig.Window().Glide.Enabled());
        rig.Frame->Command(CM_SCRAMBLE);
        QCoreApplication::processEvents();
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QVERIFY(rig.Window().Glide.Running());
        rig.Frame->Command(CM_ANIMATE);
        QVERIFY(!rig.Window().Glide.Enabled());
        QVERIFY(!rig.Window().Glide.Running());
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QVERIFY(!rig.Window().Glide.Running());
        QCOMPARE(rig.Window().Glide.Timer().state(), QAbstractAnimation::Stopped);
        rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
        rig.Frame.reset();
        QVERIFY(IniText(rig).contains("ANIMATE=0"));
        rig.Start();
        QVERIFY(!rig.Checked(CM_ANIMATE));
        QVERIFY(!rig.Window().Glide.Enabled());
    }

    // Solve's playback glides at a slow pace and jumps when several moves
    // share a frame; its end gives the player's moves their glide back.
    void solveGlidesOnlyAtItsPace()
    {
        Rig rig;
        rig.Frame->Command(CommandOfSize(5));
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Frame->Command(CM_SOLVE);
        QVERIFY(rig.Frame->Assist().Solving());
        QVERIFY(rig.Window().Glide.Duration() <= view::PieceAnimation::DurationMs);
        rig.Frame->Command(CM_STATUSBAR);  // any command stops Solve
        QVERIFY(!rig.Frame->Assist().Solving());
        QCOMPARE(rig.Window().Glide.Duration(), view::PieceAnimation::DurationMs);
    }

    void statisticsCountTheGames()
    {
        Rig rig;
        // Finished by the player's own moves.
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Seconds(9);
        QVERIFY(rig.Solve());
        const int moves = rig.Rules().History.Moves();
        const scores::GameStats* s = LetterStats(rig);
        QVERIFY(s);
        QCOMPARE(s->started, 1);
        QCOMPARE(s->finished, 1);
        QCOMPARE(s->withoutHelp, 1);
        QCOMPARE(s->bestSeconds, 9);
        QCOMPARE(s->fewestMoves, moves);
        // Helped: finished, but not without help, and no time kept.
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Frame->Command(CM_HINT);
        rig.Seconds(4);
        QVERIFY(rig.Solve());
        s = LetterStats(rig);
        QCOMPARE(s->started, 2);
        QCOMPARE(s->finished, 2);
        QCOMPARE(s->withoutHelp, 1);
        QCOMPARE(s->bestSeconds, 9);
        // Abandoned: scrambled again before the end.
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Frame->Command(CM_SCRAMBLE);
        s = LetterStats(rig);
        QCOMPARE(s->started, 4);
        QCOMPARE(s->finished, 2);
        QCOMPARE(s->Abandoned(), 2);
        // The next start finds them on disk.
        rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
        rig.Frame.reset();
        rig.Start();
        s = LetterStats(rig);
        QVERIFY(s);
        QCOMPARE(s->started, 4);
        QCOMPARE(s->finished, 2);
        QCOMPARE(s->withoutHelp, 1);
        QVERIFY(QFile::exists(scores::Statistics::FileName(rig.Dir.path() + "/")));
        for (const QString& message : rig.Prompts.Messages())
            QVERIFY2(message.startsWith("Congratulations."), qPrintable(message));
    }

    // A damaged file is told of and set aside; the count starts afresh.
    void damagedStatisticsFile()
    {
        Rig rig(Rig::Later);
        QDir().mkpath(rig.Dir.path() + "/Scores");
        const QString path = scores::Statistics::FileName(rig.Dir.path() + "/");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"games\": [ {\"list\": 12");
        }
        rig.Start();
        rig.Frame->Command(CM_SCRAMBLE);
        QCOMPARE(rig.Prompts.Messages().size(), 1);
        const QStringList kept = QDir(rig.Dir.path() + "/Scores").entryList(QDir::Files);
        QVERIFY2(kept.size() == 2, qPrintable(kept.join(", ")));  // the new file and the damaged one
        const scores::GameStats* s = LetterStats(rig);
        QVERIFY(s);
        QCOMPARE(s->started, 1);
    }

    // The usual keys beside the written ones, which the menus show first;
    // no key runs two commands.
    void usualKeys()
    {
        Rig rig;
        using K = QKeySequence;
        const auto keys = [&rig](int id) { return rig.Frame->Action(id)->shortcuts(); };
        QCOMPARE(keys(CM_SCRAMBLE), (QList<K>{K(Qt::Key_F2), K(Qt::CTRL | Qt::Key_N)}));
        QCOMPARE(keys(CM_EXIT), (QList<K>{K(Qt::ALT | Qt::Key_F4), K(Qt::CTRL | Qt::Key_Q)}));
        QCOMPARE(keys(CM_HELP).value(0), K(Qt::Key_F1));
        QVERIFY(keys(CM_REDO).contains(K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        QCOMPARE(keys(CM_PAUSE), (QList<K>{K(Qt::Key_P), K(Qt::Key_Pause)}));
        QMap<QString, int> owner;
        for (int id : {CM_SCRAMBLE, CM_UNSCRAMBLE, CM_UNDO, CM_REDO, CM_HINT, CM_SOLVE, CM_PAUSE, CM_OPENIMAGE,
                       CM_PASTE, CM_LOADGAME, CM_SAVEGAME, CM_BESTTIMES, CM_STATISTICS, CM_EXIT, CM_ZOOMIN,
                       CM_ZOOMOUT, CM_HIDECLOCK, CM_ANIMATE, CM_HELP, CM_ABOUT})
            for (const K& k : keys(id)) {
                QVERIFY2(!owner.contains(k.toString()), qPrintable(k.toString()));
                owner[k.toString()] = id;
            }
        // The keys themselves: Ctrl+N scrambles, P pauses and goes on.
        rig.Frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.Frame.get()));
        QTest::keyClick(rig.Frame.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!rig.Rules().NotPlaying);
        QTest::keyClick(rig.Frame.get(), Qt::Key_P);
        QVERIFY(rig.Frame->Extras().Paused());
        QTest::keyClick(rig.Frame.get(), Qt::Key_Pause);
        QVERIFY(!rig.Frame->Extras().Paused());
    }
};

QTEST_MAIN(TestFramePlayers)
#include "test_frame_players.moc"
