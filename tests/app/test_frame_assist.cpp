// The frame's help for the player on the real game: enabling of Hint,
// Solve, Undo and Redo, their keys and access keys, the pace of Solve and
// what stops it, the move counter, and the end of a game with and without
// help.
#include "app/assist_commands.h"
#include "app/solve_player.h"
#include "app/frame_bars.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "fake_frame.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <utility>

using namespace app;
using frame_test::Rig;

namespace {

bool Enabled(Rig& rig, int id) { return rig.Frame->Action(id)->isEnabled(); }

// Puts the board in a position no moves can reach from the solved one: two
// pieces of the sliding game change places, as a damaged saved game might.
void SwapTwoPieces(Rig& rig)
{
    engine::Board& b = rig.Rules();
    engine::TTombol* a = nullptr;
    engine::TTombol* c = nullptr;
    for (int r = 0; r < b.PiecesY && !c; ++r)
        for (int col = 0; col < b.PiecesX && !c; ++col) {
            engine::TTombol* t = b.Pieces[r][col];
            if (t->Number == 0)
                continue;
            (a ? c : a) = t;
        }
    std::swap(a->Number, c->Number);
    std::swap(a->HomeX, c->HomeX);
    std::swap(a->HomeY, c->HomeY);
    std::swap(a->SrcRect, c->SrcRect);
}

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
        QVERIFY(!rig.Window().Hints.Shown() && !rig.Frame->Assist().Solving());
        QVERIFY(!rig.Model().HelpUsed());
        QVERIFY(rig.Prompts.Records.empty());

        rig.Frame->Command(CM_SCRAMBLE);
        QVERIFY(Enabled(rig, CM_HINT) && Enabled(rig, CM_SOLVE));
        QVERIFY(!Enabled(rig, CM_UNDO) && !Enabled(rig, CM_REDO));
        // A move enables Undo at once, without a menu being opened.
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QCOMPARE(rig.Model().MoveCount(), 1);
        QVERIFY(Enabled(rig, CM_UNDO));
        QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!rig.Rules().CanUndo());
        QVERIFY(!Enabled(rig, CM_UNDO) && Enabled(rig, CM_REDO));
        QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Enabled(rig, CM_UNDO) && !Enabled(rig, CM_REDO));
        QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(rig.Frame.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rig.Model().MoveCount(), 5);  // the move, two undos and two redos

        QVERIFY(rig.Solve());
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
        const SolvePlayer::Pace pace = SolvePlayer::PaceFor(moves);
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
        rig.Frame->Command(CommandOfSize(10));  // a long solution
        rig.Frame->Command(CM_SCRAMBLE);
        rig.Seconds(20);
        rig.Frame->Command(CM_SOLVE);
        QVERIFY(rig.Frame->Assist().Solving());
        const int length = rig.Model().SolveLeft();
        QVERIFY2(length > 64, qPrintable(QString::number(length)));  // more than a move a frame
        const SolvePlayer::Pace pace = SolvePlayer::PaceFor(length);
        QVERIFY(pace.MovesPerFrame > 1);
        QCOMPARE(rig.Model().MoveCount(), 0);  // nothing played before the first frame
        rig.Frame->Assist().Tick();
        QCOMPARE(rig.Model().MoveCount(), pace.MovesPerFrame);
        QCOMPARE(rig.Model().SolveLeft(), length - pace.MovesPerFrame);
        int frames = 1;
        while (rig.Frame->Assist().Solving() && frames < length) {
            rig.Frame->Assist().Tick();
            ++frames;
        }
        QCOMPARE(frames, (length + pace.MovesPerFrame - 1) / pace.MovesPerFrame);
        QVERIFY(rig.Rules().NotPlaying);
        QCOMPARE(rig.Rules().CountMisplaced(), 0);
        QVERIFY(!rig.Frame->ClockRunning());
        // Solved by Solve: no time claimed for the player, no name, no list
        // and nothing asked of the best times.
        QCOMPARE(rig.Prompts.Messages(), QStringList{"The puzzle is solved."});
        QCOMPARE(rig.Prompts.Records.size(), std::size_t(1));
        QCOMPARE(rig.Best->Calls, QStringList{"Migrate " + rig.Dir.path() + "/pikora.ini"});
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: %1").arg(length));
        QCOMPARE(rig.Model().MoveCount(), length);
        // A screen reader hears that the game is over, not the last move's state.
        QVERIFY2(rig.Frame->BoardWindow().accessibleDescription().startsWith("No game in progress."),
                 qPrintable(rig.Frame->BoardWindow().accessibleDescription()));
        rig.Frame->Assist().Tick();  // a late frame plays nothing
        QCOMPARE(rig.Model().MoveCount(), length);
        QCOMPARE(rig.Prompts.Records.size(), std::size_t(1));
    }

    void aHintCountsAsHelpAndUndoDoesNot()
    {
        Rig rig;
        QVERIFY(Activate(rig));
        rig.Best->NewBest = true;
        rig.Frame->Command(CM_SCRAMBLE);
        QTest::keyClick(rig.Frame.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(rig.Window().Hints.Shown());
        QVERIFY(rig.Model().HelpUsed());
        QVERIFY(rig.Solve());
        QCOMPARE(rig.Prompts.Messages().size(), 1);
        QCOMPARE(rig.Best->Calls.size(), 1);

        // A new game forgets the help; undo is no help.
        rig.Frame->Command(CM_SCRAMBLE);
        QVERIFY(!rig.Model().HelpUsed());
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        rig.Frame->Command(CM_UNDO);
        QCOMPARE(rig.Model().MoveCount(), 2);
        QVERIFY(!rig.Model().HelpUsed());
        rig.Prompts.Texts.push_back(QString("Ann"));
        QVERIFY(rig.Solve());
        QCOMPARE(rig.Prompts.Records.back().kind, QString("text"));
        QVERIFY(rig.Best->Calls.contains("AddBestTime Alphabet 1 3x3 0:0:0 Ann"));
    }

    void noSolutionIsSaid()
    {
        Rig rig;
        rig.Frame->Command(CM_SCRAMBLE);
        SwapTwoPieces(rig);
        rig.Frame->Command(CM_HINT);
        QVERIFY(!rig.Window().Hints.Shown());
        rig.Frame->Command(CM_SOLVE);
        QVERIFY(!rig.Frame->Assist().Solving());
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
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QCOMPARE(rig.Model().MoveCount(), 1);
        rig.Frame->Command(CM_SOLVE);
        rig.Frame->Assist().Tick();
        QVERIFY(rig.Frame->Assist().Solving());
        const int moves = rig.Model().MoveCount();
        QCOMPARE(moves, 2);  // the key's and the first of the solution
        const QStringList cells = rig.Cells();
        switch (how) {
        case 0: QTest::keyClick(rig.Frame.get(), Qt::Key_Right); break;
        case 1: QTest::keyClick(rig.Frame.get(), Qt::Key_F2); break;
        case 2: QTest::keyClick(rig.Frame.get(), Qt::Key_Z, Qt::ControlModifier); break;
        case 3: QTest::mouseClick(&rig.Window(), Qt::LeftButton); break;
        case 4: QTest::mouseClick(rig.Frame->Bars().MessageLabel(), Qt::LeftButton); break;
        default: rig.Frame->Command(CM_SHOWFALSE); break;
        }
        QVERIFY(!rig.Frame->Assist().Solving());
        QCOMPARE(rig.Model().SolveLeft(), 0);  // the plan is dropped
        // The key or click does nothing else: no move, no new game (which
        // would count from 0), no undo.
        QCoreApplication::sendPostedEvents();  // a click's move would be on its way
        QCOMPARE(rig.Cells(), cells);
        QCOMPARE(rig.Model().MoveCount(), moves);
        QVERIFY(!rig.Rules().NotPlaying);
        rig.Frame->Assist().Tick();
        QCOMPARE(rig.Model().MoveCount(), moves);
        // And the next key is the board's again.
        const QPoint empty = rig.Empty();
        const Qt::Key next = rig.KeyThatMoves();
        QTest::keyClick(rig.Frame.get(), next);
        QCOMPARE(rig.Empty(), empty + Rig::EmptyStep(next));
        QCOMPARE(rig.Model().MoveCount(), moves + 1);
    }

    // A move repaints the panes whose text changed and relays out nothing:
    // the number panes keep their places and sizes, and the unchanged
    // pieces pane is not even repainted.
    void aMoveTouchesOnlyThePanesThatChanged()
    {
        Rig rig;
        QVERIFY(Activate(rig));
        rig.Frame->Command(CM_SCRAMBLE);
        QCoreApplication::processEvents();
        QLabel* panes[] = {rig.Frame->Bars().PiecesLabel(), rig.Frame->Bars().IncorrectLabel(), rig.Frame->Bars().MovesLabel()};
        QWidget* bar = panes[0]->parentWidget();
        struct Counter : QObject {
            QHash<QObject*, int> Paints;
            int Layouts = 0;
            bool eventFilter(QObject* watched, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++Paints[watched];
                else if (e->type() == QEvent::LayoutRequest)
                    ++Layouts;
                return false;
            }
        } counter;
        QList<QRect> places;
        for (QLabel* pane : panes) {
            pane->installEventFilter(&counter);
            places << pane->geometry();
        }
        bar->installEventFilter(&counter);
        const QString pieces = panes[0]->text();
        for (int i = 0; i < 12; ++i) {  // into two digits
            QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
            QCoreApplication::processEvents();
        }
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 12"));
        QCOMPARE(panes[0]->text(), pieces);
        QCOMPARE(counter.Layouts, 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(panes[i]->geometry(), places[i]);
        QCOMPARE(counter.Paints.value(panes[0]), 0);
        QVERIFY(counter.Paints.value(panes[2]) > 0);
    }

    void movesPaneCountsTheGame()
    {
        Rig rig;
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 0"));
        // After the other panes of the status bar.
        QVERIFY(rig.Frame->Bars().MovesLabel()->geometry().left() > rig.Frame->Bars().IncorrectLabel()->geometry().right());
        rig.Frame->Command(CM_SCRAMBLE);
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 2"));
        rig.Frame->Command(CM_UNDO);
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 3"));
        rig.Frame->Command(CM_REDO);
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 4"));
        rig.Frame->Command(CM_SCRAMBLE);
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 0"));
        QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 1"));
        rig.Prompts.Files.push_back(rig.WriteGame("game.pkr", std::nullopt, 30));
        rig.Frame->Command(CM_LOADGAME);
        QVERIFY(!rig.Rules().NotPlaying);
        QCOMPARE(rig.Frame->Bars().MovesLabel()->text(), QString("Moves: 0"));
    }
};

QTEST_MAIN(TestFrameAssist)
#include "test_frame_assist.moc"
