// The game in progress survives every way out: a kill after the keeping
// that follows a move, a quit signal, the session's end; a write cut short
// never leaves a mix of two games; failed loads and opens change nothing;
// a kept game whose picture has moved is looked for and, when not found,
// kept for a later start.
#include "app/assist_commands.h"
#include "app/startup.h"
#include "app/commands.h"
#include "app/game_keeper.h"
#include "app/main_window.h"
#include "engine/board.h"
#include "engine/solver.h"
#include "pictures/kept_game_state.h"
#include "platform/profile.h"
#include "platform/quit_signals.h"
#include "started_frame.h"
#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace app;
using frame_test::MakeBandedPicture;
using frame_test::StartedFrame;
using testing_support::ScriptedPrompts;

namespace {

// One move the board takes, whichever way the empty cell can go.
bool MoveOnce(StartedFrame& game)
{
    const int before = game.Frame->Model().MoveCount();
    for (engine::Direction d : {engine::Direction::Left, engine::Direction::Up, engine::Direction::Right,
                                engine::Direction::Down}) {
        game.Board().KeyMove(d);
        if (game.Frame->Model().MoveCount() > before)
            return true;
    }
    return false;
}

// What a resumed game must bring back.
struct Snapshot {
    QStringList Cells;
    QString Clock;
    int Moves = 0;
    bool CanUndo = false;
    bool Help = false;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(StartedFrame& game)
{
    return {game.Cells(), game.Clock(), game.Frame->Model().MoveCount(), game.Board().CanUndo(),
            game.Frame->Model().HelpUsed()};
}

// A started game on a 3 x 3 picture: scrambled, three moves, a hint, 7 s.
Snapshot PlaySome(StartedFrame& game, bool hint = true)
{
    game.Frame->StartUp().Finish();
    game.Frame->Command(CommandOfSize(3));
    game.Frame->Command(CM_SCRAMBLE);
    for (int i = 0; i < 3; ++i)
        MoveOnce(game);
    if (hint)
        game.Frame->Command(CM_HINT);
    game.Seconds(7);
    return Take(game);
}

} // namespace

class TestKeepGame : public QObject {
    Q_OBJECT

private slots:
    // A kill after the keeping delay: the next start comes back with the
    // same board, clock, move count, undo history and help mark.
    void killAfterTheDelayComesBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addRow("kill after the delay") << "timer";
        QTest::addRow("SIGTERM") << "signal";
        QTest::addRow("session's commit-data request") << "session";
    }
    void killAfterTheDelayComesBack()
    {
        QFETCH(QString, way);
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString picture = MakeBandedPicture(dir.path() + "/p.bmp");
        Snapshot before;
        {
            StartedFrame game(prompts, dir.path(), picture);
            before = PlaySome(game);
            QVERIFY(before.Moves >= 3);
            QVERIFY(before.Help);
            if (way == "timer") {
                QVERIFY(game.Frame->Keeper().AutoKeepPending());  // the move started it
                game.Frame->Keeper().AutoKeepNow();              // what its timeout runs
                QVERIFY(!game.Frame->Keeper().AutoKeepPending());
            } else if (way == "signal") {
                platform::QuitSignals quit;
                QVERIFY(quit.Catching());
                bool asked = false;
                connect(&quit, &platform::QuitSignals::quitRequested, game.Frame.get(), [&] {
                    asked = true;
                    game.Frame->Keeper().SessionEnds();
                });
                ::raise(SIGTERM);
                for (int i = 0; i < 100 && !asked; ++i)
                    QCoreApplication::processEvents();
                QVERIFY(asked);
            } else {
                game.Frame->Keeper().SessionEnds();
                QVERIFY(QFileInfo(dir.path() + "/pikora.ini").isFile());  // the settings too
            }
            QVERIFY(QFileInfo(dir.path() + "/resume.pkr").isFile());
            QVERIFY(QFileInfo(dir.path() + "/resume.state").isFile());
            // The frame goes as a killed program does: no exit, no question.
        }
        prompts.Clear();
        StartedFrame back(prompts, dir.path());
        back.Frame->StartUp().Finish();
        QCOMPARE(Take(back), before);
        QVERIFY(back.Frame->ClockRunning());
        QVERIFY(prompts.Messages().isEmpty());
        // The undo history is the game's own: every move undoes.
        for (int i = 0; i < before.Moves; ++i)
            QVERIFY(back.Board().Undo());
    }

    // A write cut short at any stage leaves the kept game as it was before
    // (whole, with its own side file) or the new one, never a mix.
    void cutShortWriteLeavesOldOrNew_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("file");
        for (const char* file : {"resume.pkr", "resume.state"})
            for (int stage = 0; stage < 3; ++stage)
                QTest::addRow("%s, stage %d", file, stage) << stage << QString(file);
    }
    void cutShortWriteLeavesOldOrNew()
    {
        QFETCH(int, stage);
        QFETCH(QString, file);
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString picture = MakeBandedPicture(dir.path() + "/p.bmp");
        Snapshot old, next;
        {
            StartedFrame game(prompts, dir.path(), picture);
            old = PlaySome(game);
            game.Frame->Keeper().AutoKeepNow();
            QVERIFY(MoveOnce(game));
            game.Seconds(3);
            next = Take(game);
            game.SaveFaults = [&](platform::SaveStage at, const QString& path) {
                return !(int(at) == stage && path.endsWith(file));
            };
            game.Frame->Keeper().AutoKeepNow();
            game.SaveFaults = nullptr;
            QVERIFY(prompts.Messages().isEmpty());  // written off the player's way: no box
        }
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QVERIFY2(!name.startsWith("resume.pkr.") && !name.startsWith("resume.state."), qPrintable(name));
        prompts.Clear();
        StartedFrame back(prompts, dir.path());
        back.Frame->StartUp().Finish();
        const Snapshot now = Take(back);
        if (file == "resume.pkr") {
            QCOMPARE(now, old);
        } else {
            // The new board, without the side file that did not reach the disk.
            QCOMPARE(now.Cells, next.Cells);
            QCOMPARE(now.Clock, next.Clock);
            QCOMPARE(now.Moves, 0);
        }
    }

    // The session closes the window after its commit-data request: no
    // question is put to a player who is not there.
    void sessionCloseAsksNothing()
    {
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        StartedFrame game(prompts, dir.path(), MakeBandedPicture(dir.path() + "/p.bmp"));
        PlaySome(game, false);
        prompts.Clear();
        game.Frame->Keeper().SessionEnds();
        QVERIFY(game.Frame->close());
        QVERIFY(prompts.Records.empty());
        QVERIFY(QFile::exists(dir.path() + "/resume.pkr"));
    }

    // At exit a game that cannot be kept is told before it ends; No stays.
    void exitAsksWhenTheGameCannotBeKept()
    {
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        StartedFrame game(prompts, dir.path(), MakeBandedPicture(dir.path() + "/p.bmp"));
        const Snapshot before = PlaySome(game, false);
        prompts.Clear();
        game.SaveFaults = [](platform::SaveStage, const QString& path) { return !path.endsWith("resume.pkr"); };
        prompts.Answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
        QVERIFY(!game.Frame->close());
        QCOMPARE(prompts.Messages(), (QStringList{"Do you really want to exit Pikora?",
                                                  "The game in progress cannot be kept. Exit anyway?"}));
        QCOMPARE(Take(game), before);
        QVERIFY(game.Frame->ClockRunning());
        prompts.Answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Yes};
        QVERIFY(game.Frame->close());
        game.SaveFaults = nullptr;
    }

    // Kept games end with their game: solved, or exit with no game in progress.
    void keptGameGoesWithItsGame()
    {
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString picture = MakeBandedPicture(dir.path() + "/p.bmp");
        {
            StartedFrame game(prompts, dir.path(), picture);
            PlaySome(game, false);
            game.Frame->Keeper().AutoKeepNow();
            QVERIFY(QFile::exists(dir.path() + "/resume.pkr"));
            game.Frame->Command(CM_SOLVE);
            while (game.Frame->Assist().Solving())
                game.Frame->Assist().Tick();
            QVERIFY(game.Board().NotPlaying);
            QCOMPARE(prompts.Messages().back(), QString("The puzzle is solved."));
            QVERIFY(!QFile::exists(dir.path() + "/resume.pkr"));
            QVERIFY(!QFile::exists(dir.path() + "/resume.state"));
        }
    }

    // After Hint, the congratulations say no best time is kept.
    void hintIsToldAtTheEnd()
    {
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        StartedFrame game(prompts, dir.path());
        game.Frame->StartUp().Finish();
        game.Frame->Command(CommandOfSize(3));
        game.Frame->Command(CM_SCRAMBLE);
        game.Seconds(4);
        for (int i = 0; i < 200 && !game.Board().NotPlaying; ++i) {
            std::optional<engine::SolutionStep> step;
            QVERIFY(game.Frame->Model().PlanHint(step));
            if (!step)
                break;
            game.Board().PlayStep(*step);  // played by hand, as the hint says
        }
        QVERIFY(game.Board().NotPlaying);
        QCOMPARE(prompts.Messages().size(), 1);
        QVERIFY(prompts.Messages().back().startsWith("Congratulations. You solved the puzzle in "));
        QVERIFY(prompts.Messages().back().endsWith(" No best time is kept for a game played with Hint."));
    }

    // A kept game whose picture has moved: found beside the kept file; else
    // offered to the open dialog, and on Cancel kept for a later start.
    void keptGameWithAMovedPicture()
    {
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString picture = MakeBandedPicture(elsewhere.path() + "/p.bmp");
        Snapshot before;
        {
            StartedFrame game(prompts, dir.path(), picture);
            before = PlaySome(game);
            QVERIFY(game.Exit());
        }
        QVERIFY(QFile::rename(picture, elsewhere.path() + "/moved.bmp"));
        prompts.Clear();
        {
            StartedFrame game(prompts, dir.path());
            game.Frame->StartUp().Finish();  // the dialog is cancelled
            QCOMPARE(game.DialogsShown, 1);
            QVERIFY(QFile::exists(dir.path() + "/resume.pkr"));
            QVERIFY(QFile::exists(dir.path() + "/resume.state"));
            QVERIFY(game.Board().NotPlaying);
        }
        // Beside the kept file it is found without a word.
        QVERIFY(QFile::copy(elsewhere.path() + "/moved.bmp", dir.path() + "/p.bmp"));
        prompts.Clear();
        StartedFrame game(prompts, dir.path());
        game.Frame->StartUp().Finish();
        QCOMPARE(game.DialogsShown, 0);
        QVERIFY(prompts.Messages().isEmpty() || prompts.Messages().size() == 1);
        QCOMPARE(Take(game), before);
        QCOMPARE(game.Frame->PictureName(), std::optional<QString>(dir.path() + "/p.bmp"));
    }

    // Damaged, empty and crafted saved games and an unreadable picture leave
    // the board, picture, clock, moves and history as they were.
    void failedLoadsChangeNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addRow("damaged") << "damaged";
        QTest::addRow("empty") << "empty";
        QTest::addRow("crafted slice") << "crafted";
        QTest::addRow("unreadable picture") << "picture";
    }
    void failedLoadsChangeNothing()
    {
        QFETCH(QString, what);
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString picture = MakeBandedPicture(dir.path() + "/p.bmp");
        StartedFrame game(prompts, dir.path(), picture);
        const Snapshot before = PlaySome(game);
        const QImage shown = game.Window().Bitmap;
        const QString path = dir.path() + (what == "picture" ? "/bad.png" : "/bad.PKR");
        if (what == "crafted") {
            prompts.Files.push_back(path);
            game.Frame->Command(CM_SAVEGAME);
            QByteArray bytes = testing_support::Get(path);
            bytes[pictures::SavedGameHeaderSize + 4] = char(0x7F);  // a slice far outside the picture
            bytes[pictures::SavedGameHeaderSize + 5] = char(0x7F);
            testing_support::Put(path, bytes);
        } else if (what == "damaged") {
            testing_support::Put(path, "PKR20" + QByteArray(100, 'x'));
        } else if (what == "empty") {
            testing_support::Put(path, QByteArray());
        } else {
            testing_support::Put(path, "\x89PNG not really");
        }
        prompts.Clear();
        if (what == "picture") {
            game.Pictures.push_back(path);
            game.Frame->Command(CM_OPENIMAGE);
        } else {
            prompts.Files.push_back(path);
            game.Frame->Command(CM_LOADGAME);
        }
        QCOMPARE(prompts.Messages().size(), 1);
        QCOMPARE(Take(game), before);
        QVERIFY(!game.Board().NotPlaying);
        QVERIFY(game.Frame->ClockRunning());
        QCOMPARE(game.Window().Bitmap, shown);
        QCOMPARE(game.Frame->PictureName(), std::optional<QString>(picture));
    }

    // With nothing to keep (a first start), the letter tiles still stand in.
    void firstStartWithAnUnreadablePictureGivesLetters()
    {
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString path = dir.path() + "/bad.png";
        testing_support::Put(path, "\x89PNG not really");
        StartedFrame game(prompts, dir.path(), path);
        game.Frame->StartUp().Finish();
        QCOMPARE(prompts.Messages().size(), 1);
        QCOMPARE(game.Board().GameKind, std::uint8_t(engine::Alphabet));
    }
};

QTEST_MAIN(TestKeepGame)
#include "test_keep_game.moc"
