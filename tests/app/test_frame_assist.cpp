// The frame's help for the player with a scripted board: enabling of Hint,
// Solve, Undo and Redo, their keys and access keys, the pace of Solve and
// what stops it, the move counter, and the end of a game with and without
// help.
#include "app/commands.h"
#include "app/main_window.h"
#include "fake_frame.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

using namespace app;
using frame_test::Rig;

namespace {

bool Enabled(Rig& rig, int id) { return rig.Frame->Action(id)->isEnabled(); }

// Shortcuts go to the active window only.
bool Activate(Rig& rig)
{
    rig.Frame->activateWindow();
    return QTest::qWaitForWindowActive(rig.Frame.get());
}

// The access keys of a menu's items, lower case, with the items' texts.
void AccessKeys(QMenu* menu, QStringList& clashes)
{
    QMap<QChar, QString> seen;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString text = a->text();
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&')
                continue;
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            const QChar key = text[i + 1].toLower();
            if (seen.contains(key))
                clashes << menu->title() + ": " + seen[key] + " / " + text;
            seen[key] = text;
            break;
        }
        if (a->menu())
            AccessKeys(a->menu(), clashes);
    }
}

} // namespace

class TestFrameAssist : public QObject {
    Q_OBJECT

private slots:
    void helpIsForAGameInProgress()
    {
        Rig rig;
        QVERIFY(Activate(rig));
        for (int id : {CM_HINT, CM_SOLVE, CM_UNDO, CM_REDO})
            QVERIFY2(!Enabled(rig, id), qPrintable(QString::number(id)));
        // Outside a game the commands do nothing even when run.
        rig.Frame->Command(CM_HINT);
        rig.Frame->Command(CM_SOLVE);
        QVERIFY(!rig.Board->Log.contains("ShowHint") && !rig.Board->Log.contains("StartSolve"));

        rig.Frame->Command(CM_SCRAMBLE);
        QVERIFY(Enabled(rig, CM_HINT) && Enabled(rig, CM_SOLVE));
        QVERIFY(!Enabled(rig, CM_UNDO) && !Enabled(rig, CM_REDO));
        // A move enables Undo at once, without a menu being opened.
        QTest::keyClick(rig.Frame.get(), Qt::Key_Left);
        QVERIFY(Enabled(rig, CM_UNDO));
        QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rig.Board->Undoable, 0);
        QVERIFY(!Enabled(rig, CM_UNDO) && Enabled(rig, CM_REDO));
        QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Enabled(rig, CM_UNDO) && !Enabled(rig, CM_REDO));
        QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(rig.Frame.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rig.Board->Moves, 5);  // the move, two undos and two redos

        rig.Board->Solve();
        for (int id : {CM_HINT, CM_SOLVE, CM_UNDO, CM_REDO})
            QVERIFY2(!Enabled(rig, id), qPrintable(QString::number(id)));
    }

    void accessKeysClashWithNothingInTheirMenu()
    {
        Rig rig;
        QStringList clashes;
        for (QAction* menu : rig.Frame->menuBar()->actions())
            AccessKeys(menu->menu(), clashes);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    }

    void solvePaceIsFollowableAndWithinTenSeconds_data()
    {
        QTest::addColumn<int>("moves");
        for (int moves : {1, 22, 64, 65, 100, 241, 1000, 6665, 20000, 160000})
            QTest::addRow("%d moves", moves) << moves;
    }
    void solvePaceIsFollowableAndWithinTenSeconds()
    {
        QFETCH(int, moves);
        const TMyWindow::TSolvePace pace = TMyWindow::SolvePace(moves);
        QVERIFY(pace.IntervalMs >= 40 && pace.IntervalMs <= 150);
        QVERIFY(pace.MovesPerFrame >= 1);
        const int frames = (moves + pace.MovesPerFrame - 1) / pace.MovesPerFrame;
        QVERIFY2(frames * pace.IntervalMs <= 10000, qPrintable(QString::number(frames * pace.IntervalMs)));
        // One piece at a time, at the slowest pace, while that fits.
        if (moves * 150 <= 9600)
            QVERIFY(pace.IntervalMs == 150 && pace.MovesPerFrame == 1);
        // Long solutions still give the eye at least half a hundred frames.
        QVERIFY(frames >= std::min(moves, 64));
    }

    void solvePlaysOnTheTimerAndKeepsNoBestTime()
    {
        Rig rig;
        rig.Best->NewBest = true;
        rig.Board->SolveLength = 1000;
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Seconds(20);
        rig.Frame->Command(CM_SOLVE);
        QVERIFY(rig.Frame->Solving());
        const TMyWindow::TSolvePace pace = TMyWindow::SolvePace(1000);
        int frames = 0;
        while (rig.Frame->Solving() && frames < 1000) {
            rig.Frame->SolveTick();
            ++frames;
        }
        QCOMPARE(frames, (1000 + pace.MovesPerFrame - 1) / pace.MovesPerFrame);
        QCOMPARE(rig.Board->Log.filter("PlaySolve").first(), QString("PlaySolve %1").arg(pace.MovesPerFrame));
        QVERIFY(!rig.Frame->ClockRunning());
        // The congratulations as usual, but no name, no list and nothing asked
        // of the best times.
        QCOMPARE(rig.Prompts.Messages(), QStringList{"Congratulations. You solved the puzzle in 20 seconds."});
        QCOMPARE(rig.Prompts.Records.size(), std::size_t(1));
        QCOMPARE(rig.Best->Calls, QStringList{"Migrate " + rig.Dir.path() + "/pikora.ini"});
        QCOMPARE(rig.Frame->MovesLabel()->text(), QString("Moves: 1000"));
        rig.Frame->SolveTick();  // a late frame plays nothing
        QCOMPARE(rig.Board->Log.filter("PlaySolve").size(), frames);
    }

    void aHintCountsAsHelpAndUndoDoesNot()
    {
        Rig rig;
        QVERIFY(Activate(rig));
        rig.Best->NewBest = true;
        rig.Frame->Command(CM_SCRAMBLE);
        QTest::keyClick(rig.Frame.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(rig.Board->Log.contains("ShowHint"));
        rig.Board->Solve();
        QCOMPARE(rig.Prompts.Messages().size(), 1);
        QCOMPARE(rig.Best->Calls.size(), 1);

        // A new game forgets the help; undo is no help.
        rig.Frame->Command(CM_SCRAMBLE);
        QTest::keyClick(rig.Frame.get(), Qt::Key_Left);
        rig.Frame->Command(CM_UNDO);
        rig.Prompts.Texts.push_back(QString("Ann"));
        rig.Board->Solve();
        QCOMPARE(rig.Prompts.Records.back().kind, QString("text"));
        QVERIFY(rig.Best->Calls.contains("AddBestTime Alphabet 1 3x3 0:0:0 Ann"));
    }

    void noSolutionIsSaid()
    {
        Rig rig;
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Board->HintWorks = false;
        rig.Board->SolveLength = -1;
        rig.Frame->Command(CM_HINT);
        rig.Frame->Command(CM_SOLVE);
        QVERIFY(!rig.Frame->Solving());
        const QString text("These pieces cannot be put in order from where they are.");
        QCOMPARE(rig.Prompts.Messages(), (QStringList{text, text}));
        QCOMPARE(rig.Prompts.Records[0].caption, QString("Pikora"));
    }

    void anyKeyOrClickStopsSolve_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("arrow key") << 0;
        QTest::newRow("F2, a shortcut") << 1;
        QTest::newRow("Ctrl+Z, a shortcut") << 2;
        QTest::newRow("click on the board") << 3;
        QTest::newRow("click on the status bar") << 4;
        QTest::newRow("a command") << 5;
    }
    void anyKeyOrClickStopsSolve()
    {
        QFETCH(int, how);
        Rig rig;
        QVERIFY(Activate(rig));
        rig.Frame->Command(CM_SCRAMBLE);
        QTest::keyClick(rig.Frame.get(), Qt::Key_Left);
        rig.Frame->Command(CM_SOLVE);
        rig.Frame->SolveTick();
        QVERIFY(rig.Frame->Solving());
        const int moves = rig.Board->Moves;
        switch (how) {
        case 0: QTest::keyClick(rig.Frame.get(), Qt::Key_Right); break;
        case 1: QTest::keyClick(rig.Frame.get(), Qt::Key_F2); break;
        case 2: QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier); break;
        case 3: QTest::mouseClick(rig.Board->Widget(), Qt::LeftButton); break;
        case 4: QTest::mouseClick(rig.Frame->MessageLabel(), Qt::LeftButton); break;
        default: rig.Frame->Command(CM_SHOWFALSE); break;
        }
        QVERIFY(!rig.Frame->Solving());
        QVERIFY(rig.Board->Log.contains("StopSolve"));
        // The key or click does nothing else: no move, no new game, no undo.
        QCOMPARE(rig.Board->Keys, QList<int>{Qt::Key_Left});
        QCOMPARE(rig.Board->Log.filter("Scramble").size(), 1);
        QCOMPARE(rig.Board->Moves, moves);
        QVERIFY(rig.Board->Playing);
        rig.Frame->SolveTick();
        QCOMPARE(rig.Board->Log.filter("PlaySolve").size(), 1);
        // And the next key is the board's again.
        QTest::keyClick(rig.Frame.get(), Qt::Key_Up);
        QCOMPARE(rig.Board->Keys, (QList<int>{Qt::Key_Left, Qt::Key_Up}));
    }

    void movesPaneCountsTheGame()
    {
        Rig rig;
        QCOMPARE(rig.Frame->MovesLabel()->text(), QString("Moves: 0"));
        // After the other panes of the status bar.
        QVERIFY(rig.Frame->MovesLabel()->geometry().left() > rig.Frame->IncorrectLabel()->geometry().right());
        rig.Frame->Command(CM_SCRAMBLE);
        QTest::keyClick(rig.Frame.get(), Qt::Key_Left);
        QTest::keyClick(rig.Frame.get(), Qt::Key_Up);
        QCOMPARE(rig.Frame->MovesLabel()->text(), QString("Moves: 2"));
        rig.Frame->Command(CM_UNDO);
        QCOMPARE(rig.Frame->MovesLabel()->text(), QString("Moves: 3"));
        rig.Frame->Command(CM_REDO);
        QCOMPARE(rig.Frame->MovesLabel()->text(), QString("Moves: 4"));
        rig.Frame->Command(CM_SCRAMBLE);
        QCOMPARE(rig.Frame->MovesLabel()->text(), QString("Moves: 0"));
        QTest::keyClick(rig.Frame.get(), Qt::Key_Left);
        rig.Prompts.Files.push_back(rig.Dir.path() + "/game.pkr");
        rig.Frame->Command(CM_LOADGAME);
        QCOMPARE(rig.Frame->MovesLabel()->text(), QString("Moves: 0"));
    }
};

QTEST_MAIN(TestFrameAssist)
#include "test_frame_assist.moc"
