// Help for the player with the real board: Solve to the end of a game
// without a best time, an undone game finished by hand that keeps its best
// time, the move counter through moves, undo, redo, Scramble and Load game,
// the hint's marks, the jigsaw by drag and by keyboard, and a drag in a
// sliding game that does what it always did.
#include "app/assist_commands.h"
#include "app/frame_bars.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "engine/solver.h"
#include "real_frame.h"
#include "view/board_marks.h"
#include "view/puzzle.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QTest>

using namespace app;

namespace {

struct Played : frame_test::RealFrame {
    Played() : RealFrame(2024) {}
    QString Moves() const { return Frame->Bars().MovesLabel()->text(); }
    QPoint Empty() const
    {
        for (int r = 0; r < Board().PiecesY; ++r)
            for (int c = 0; c < Board().PiecesX; ++c)
                if (Board().Pieces[r][c]->Number == 0)
                    return {c, r};
        return {-1, -1};
    }
    engine::TTombol* Cell(int x, int y) const { return Board().Pieces[y][x]; }
    static QPoint Centre(const engine::TTombol& c) { return {c.CellX + c.CellWidth / 2, c.CellY + c.CellHeight / 2}; }
    // A jigsaw picture game in progress on 4 x 4 pieces.
    void StartJigsaw()
    {
        QImage image(480, 300, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / 480, y * 255 / 300, 60));
        const QString path = Dir.path() + "/jigsaw.bmp";
        image.save(path, "BMP");
        Frame->Command(CommandOfSize(4));
        // The open dialog is the real one: answer it with the path.
        Prompts.Dialogs.push_back([path](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                files->selectFile(path);
            return int(QDialog::Accepted);
        });
        Frame->Command(CM_JIGSAW);
        Frame->Command(CM_SCRAMBLE);
    }
    // The contents of every cell, to tell what a move changed.
    QList<int> Numbers() const
    {
        QList<int> list;
        for (int r = 0; r < Board().PiecesY; ++r)
            for (int c = 0; c < Board().PiecesX; ++c)
                list << Cell(c, r)->Number;
        return list;
    }
    QImage Shot() const { return Window().grab().toImage(); }
};

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

} // namespace

class TestFrameHelp : public QObject {
    Q_OBJECT

private slots:
    void solveEndsTheGameWithoutAskingForTheBestTime()
    {
        Played g;
        g.Frame->Command(CommandOfSize(4));
        g.Frame->Command(CM_SCRAMBLE);
        g.Ticks.Advance(12000);
        g.Frame->ClockTick();
        QVERIFY(g.Frame->Action(CM_SOLVE)->isEnabled());
        g.Frame->Action(CM_SOLVE)->trigger();
        QVERIFY(g.Frame->Assist().Solving());  // from the ask on, while the plan is made off the UI thread
        QVERIFY(g.Frame->Model().WaitForHelp());
        QVERIFY(g.Frame->Assist().Solving());
        int frames = 0;
        while (g.Frame->Assist().Solving() && frames < 400) {
            g.Frame->Assist().Tick();
            ++frames;
        }
        QVERIFY(!g.Frame->Assist().Solving());
        QVERIFY(g.Board().NotPlaying);
        QCOMPARE(g.Board().CountMisplaced(), 0);
        QVERIFY(!g.Frame->ClockRunning());
        QCOMPARE(g.Prompts.Messages(), QStringList{"The puzzle is solved."});  // no time claimed
        QCOMPARE(g.Prompts.Records.size(), std::size_t(1));  // no name asked, no list shown
        // No best time; the statistics count the game, beside them.
        QCOMPARE(QDir(g.Dir.path() + "/Scores").entryList(QDir::Files), QStringList{"statistics.json"});
        QCOMPARE(g.Moves(), QString("Moves: %1").arg(g.Board().History.Moves()));
        QVERIFY(g.Board().History.Moves() > 0);
    }

    void solveStoppedByAClickLeavesTheBoardWhereItGotTo()
    {
        Played g;
        g.Frame->Command(CommandOfSize(5));
        g.Frame->Command(CM_SCRAMBLE);
        g.Frame->Command(CM_SOLVE);
        QVERIFY(g.Frame->Model().WaitForHelp());
        g.Frame->Assist().Tick();
        g.Frame->Assist().Tick();
        const QList<int> reached = g.Numbers();
        const int moves = g.Board().History.Moves();
        QVERIFY(moves >= 2);
        QTest::mouseClick(&g.Window(), Qt::LeftButton, {}, Played::Centre(*g.Cell(0, 0)));
        QCoreApplication::processEvents();
        QVERIFY(!g.Frame->Assist().Solving());
        g.Frame->Assist().Tick();
        QCOMPARE(g.Numbers(), reached);
        QCOMPARE(g.Board().History.Moves(), moves);
        QVERIFY(!g.Board().NotPlaying);
        QVERIFY(g.Frame->ClockRunning());
        // The solver's moves are moves of the game: they can be undone.
        g.Frame->Command(CM_UNDO);
        QCOMPARE(g.Board().History.Moves(), moves + 1);
        QVERIFY(g.Numbers() != reached);
    }

    void anUndoneGameFinishedByHandKeepsItsBestTime()
    {
        Played g;
        g.Frame->Command(CM_SCRAMBLE);
        g.Ticks.Advance(33000);
        g.Frame->ClockTick();
        g.Prompts.Texts.push_back(QString("Ann"));
        g.Prompts.Dialogs.push_back([](QDialog&) { return int(QDialog::Accepted); });
        // One move from home, then away and back by undo, then home by hand.
        engine::Board& b = g.Board();
        b.Unscramble();
        b.NotPlaying = false;
        QVERIFY(b.KeyMove(engine::Direction::Right));
        QTest::keyClick(g.Frame.get(), Qt::Key_Right);  // away again
        QTest::keyClick(g.Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.Moves(), QString("Moves: 3"));
        QVERIFY(!b.NotPlaying);
        QTest::keyClick(g.Frame.get(), Qt::Key_Left);
        QVERIFY(b.NotPlaying);
        QCOMPARE(g.Prompts.Records.at(0).kind, QString("text"));
        QFile times(g.Dir.path() + "/Scores/Times.ini");
        QVERIFY(times.open(QIODevice::ReadOnly));
        QCOMPARE(times.readAll(), QByteArray("[Alphabet]\r\n0= 3~ 3 (9 pieces)~Ann~33\r\n"));
    }

    void moveCounterFollowsTheGame()
    {
        Played g;
        g.Frame->Command(CommandOfSize(4));
        QCOMPARE(g.Moves(), QString("Moves: 0"));
        g.Frame->Command(CM_SCRAMBLE);
        QCOMPARE(g.Moves(), QString("Moves: 0"));
        // A click that slides two pieces is one move; a refused key none.
        const QPoint e = g.Empty();
        const engine::TTombol& twoAway = *g.Cell(e.x() >= 2 ? e.x() - 2 : e.x() + 2, e.y());
        QTest::mouseClick(&g.Window(), Qt::LeftButton, {}, Played::Centre(twoAway));
        QCoreApplication::processEvents();
        QCOMPARE(g.Moves(), QString("Moves: 1"));
        const QList<int> afterClick = g.Numbers();
        QTest::keyClick(g.Frame.get(), g.Empty().y() > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g.Moves(), QString("Moves: 2"));
        g.Frame->Command(CM_UNDO);
        QCOMPARE(g.Numbers(), afterClick);
        QCOMPARE(g.Moves(), QString("Moves: 3"));
        g.Frame->Command(CM_REDO);
        QCOMPARE(g.Moves(), QString("Moves: 4"));

        // Saved and loaded: the game goes on, counting from 0, with no past.
        const QString path = g.Dir.path() + "/counted.PKR";
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_SAVEGAME);
        g.Frame->Command(CM_UNDO);
        QVERIFY(g.Frame->Action(CM_REDO)->isEnabled());
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_LOADGAME);
        QVERIFY(!g.Board().NotPlaying);
        QCOMPARE(g.Moves(), QString("Moves: 0"));
        QVERIFY(!g.Frame->Action(CM_UNDO)->isEnabled());
        QVERIFY(!g.Frame->Action(CM_REDO)->isEnabled());
        QTest::keyClick(g.Frame.get(), g.Empty().y() > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g.Moves(), QString("Moves: 1"));

        g.Frame->Command(CM_SCRAMBLE);
        QCOMPARE(g.Moves(), QString("Moves: 0"));
        QVERIFY(!g.Frame->Action(CM_UNDO)->isEnabled());
        g.Frame->Command(CM_UNSCRAMBLE);
        QCOMPARE(g.Moves(), QString("Moves: 0"));
    }

    void hintMarksTheNextPieceForASecond()
    {
        Played g;
        g.Frame->Command(CommandOfSize(4));
        g.Frame->Command(CM_SCRAMBLE);
        engine::Board& b = g.Board();
        view::TPuzzle& w = g.Window();
        // A budget of positions, the tables built first: the hint's answer
        // is the same on every machine, and the same as this one.
        engine::SolveBudget budget;
        budget.Nodes = 5'000'000;
        budget.WaitForTables = true;
        g.Frame->Model().SetHelpNodes(budget.Nodes);
        const auto planned = engine::SolveWithin(engine::ReadPosition(b), budget);
        QVERIFY(planned && !planned->Steps.empty());
        const std::vector<engine::SolutionStep>* solution = &planned->Steps;
        const engine::TTombol& next = *g.Cell(solution->front().X, solution->front().Y);
        const QImage before = g.Shot();
        const QList<int> numbers = g.Numbers();
        g.Frame->Command(CM_HINT);
        QVERIFY(!w.Hints.Shown());  // asked: the answer comes from the worker
        QVERIFY(g.Frame->Model().WaitForHelp());
        QVERIFY(w.Hints.Shown());
        QCOMPARE(w.Hints.Cells(), (std::vector<QPoint>{QPoint(next.PosX, next.PosY)}));
        QCOMPARE(g.Numbers(), numbers);  // nothing moved
        QCOMPARE(g.Moves(), QString("Moves: 0"));
        // A dark ring around a light one, on the edge of that piece only.
        const QImage marked = g.Shot();
        const int midY = next.CellY + next.CellHeight / 2;
        QCOMPARE(At(marked, next.CellX, midY), QRgb(0x000000));
        QCOMPARE(At(marked, next.CellX + view::RingWidth, midY), QRgb(0xFFFF00));
        QCOMPARE(At(marked, next.CellX + next.CellWidth - 1, midY), QRgb(0x000000));
        QCOMPARE(At(marked, next.CellX + next.CellWidth / 2, next.CellY + 2), QRgb(0xFFFF00));
        QVERIFY(At(before, next.CellX + view::RingWidth, midY) != QRgb(0xFFFF00));
        int changed = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    QVERIFY(QRect(next.CellX, next.CellY, next.CellWidth, next.CellHeight).contains(x, y));
                }
        QVERIFY(changed > 0);
        // For about a second.
        QVERIFY(w.Hints.Clock().isActive());
        QVERIFY(w.Hints.Clock().isSingleShot());
        QCOMPARE(w.Hints.Clock().interval(), 1000);
        w.Hints.Hide();  // what the timer does
        QCOMPARE(g.Shot(), before);
        // A move takes a hint away at once.
        g.Frame->Command(CM_HINT);
        QVERIFY(g.Frame->Model().WaitForHelp());
        QVERIFY(w.Hints.Shown());
        QVERIFY(b.PlayStep(solution->front()));
        QVERIFY(!w.Hints.Shown());
        QVERIFY(w.Hints.Cells().empty());
        // A hint still being planned when a move comes is never shown.
        g.Frame->Command(CM_HINT);
        QVERIFY(g.Frame->Model().HelpPending());
        QVERIFY(b.Undo());
        QVERIFY(g.Frame->Model().WaitForHelp());
        QVERIFY(!w.Hints.Shown());
        QVERIFY(!g.Frame->Model().HelpPending());
    }

    void jigsawHintMarksAPieceAndItsHome()
    {
        Played g;
        g.StartJigsaw();
        engine::Board& b = g.Board();
        view::TPuzzle& w = g.Window();
        QVERIFY(!b.NotPlaying);
        g.Frame->Command(CM_HINT);
        QCOMPARE(w.Hints.Cells().size(), std::size_t(2));
        const QPoint piece = w.Hints.Cells()[0], home = w.Hints.Cells()[1];
        const engine::TTombol& p = *g.Cell(piece.x(), piece.y());
        QCOMPARE(p.HomeX, home.x());
        QCOMPARE(p.HomeY, home.y());
        QVERIFY(piece != home);
        QVERIFY(b.History.HelpUsed);
    }

    void jigsawDragSwapsTwoPieces()
    {
        Played g;
        g.StartJigsaw();
        engine::Board& b = g.Board();
        view::TPuzzle& w = g.Window();
        engine::TTombol* from = g.Cell(0, 0);
        engine::TTombol* onto = g.Cell(2, 1);
        const engine::TRect fromRect = from->SrcRect, ontoRect = onto->SrcRect;
        const int fromNumber = from->Number, ontoNumber = onto->Number;
        QTest::mousePress(&g.Window(), Qt::LeftButton, {}, Played::Centre(*from));
        // Less than the drag distance is still a click.
        QTest::mouseMove(&g.Window(), Played::Centre(*from) + QPoint(1, 0));
        QVERIFY(!w.Drag.Dragging());
        QTest::mouseMove(&g.Window(), Played::Centre(*onto));
        QVERIFY(w.Drag.Dragging());
        QCOMPARE(w.Drag.Target(), onto);
        const QImage dragging = g.Shot();
        QCOMPARE(At(dragging, onto->CellX, onto->CellY + onto->CellHeight / 2), QRgb(0xFFFFFF));
        QCOMPARE(At(dragging, onto->CellX + view::RingWidth, onto->CellY + onto->CellHeight / 2), QRgb(0x000000));
        QTest::mouseRelease(&g.Window(), Qt::LeftButton, {}, Played::Centre(*onto));
        QCoreApplication::processEvents();
        QCOMPARE(from->Number, ontoNumber);
        QCOMPARE(onto->Number, fromNumber);
        QCOMPARE(from->SrcRect, ontoRect);
        QCOMPARE(onto->SrcRect, fromRect);
        QCOMPARE(b.CurEmptyX, -1);  // nothing left picked
        QVERIFY(!w.Drag.Dragging());
        QCOMPARE(g.Moves(), QString("Moves: 1"));
        QVERIFY(g.Frame->Action(CM_UNDO)->isEnabled());
    }

    void jigsawDragOffTheBoardOrOntoItselfIsAClick_data()
    {
        QTest::addColumn<bool>("offBoard");
        QTest::newRow("released off the board") << true;
        QTest::newRow("back onto itself") << false;
    }
    void jigsawDragOffTheBoardOrOntoItselfIsAClick()
    {
        QFETCH(bool, offBoard);
        Played g;
        g.StartJigsaw();
        engine::Board& b = g.Board();
        view::TPuzzle& w = g.Window();
        const QList<int> numbers = g.Numbers();
        engine::TTombol* from = g.Cell(1, 1);
        const QPoint end = offBoard ? QPoint(w.Look.BoardRect.right + 5, w.Look.BoardRect.bottom + 5) : Played::Centre(*from);
        QTest::mousePress(&g.Window(), Qt::LeftButton, {}, Played::Centre(*from));
        QTest::mouseMove(&g.Window(), Played::Centre(*g.Cell(3, 2)));
        QTest::mouseMove(&g.Window(), end);
        QCOMPARE(w.Drag.Target(), nullptr);
        QTest::mouseRelease(&g.Window(), Qt::LeftButton, {}, end);
        QCoreApplication::processEvents();
        // As today's click: the piece is picked, nothing swapped.
        QCOMPARE(g.Numbers(), numbers);
        QCOMPARE(b.CurEmptyX, 1);
        QCOMPARE(b.CurEmptyY, 1);
        QCOMPARE(g.Moves(), QString("Moves: 0"));
    }

    void slidingDragMovesThePressedPieceAsBefore()
    {
        Played g;
        g.Frame->Command(CM_SCRAMBLE);
        view::TPuzzle& w = g.Window();
        const QPoint e = g.Empty();
        engine::TTombol* pressed = g.Cell(e.x() > 0 ? e.x() - 1 : e.x() + 1, e.y());
        const int number = pressed->Number;
        engine::TTombol* far = g.Cell(e.x() > 0 ? 0 : 2, e.y() > 0 ? 0 : 2);
        QTest::mousePress(&g.Window(), Qt::LeftButton, {}, Played::Centre(*pressed));
        QTest::mouseMove(&g.Window(), Played::Centre(*far));
        QVERIFY(!w.Drag.Dragging());
        QTest::mouseRelease(&g.Window(), Qt::LeftButton, {}, Played::Centre(*far));
        QCoreApplication::processEvents();
        QCOMPARE(g.Cell(e.x(), e.y())->Number, number);
        QCOMPARE(pressed->Number, 0);
        QCOMPARE(g.Moves(), QString("Moves: 1"));
    }

    void jigsawByKeyboard()
    {
        Played g;
        g.StartJigsaw();
        engine::Board& b = g.Board();
        view::TPuzzle& w = g.Window();
        const QImage plain = g.Shot();
        // The first arrow only shows the cursor, at the top left.
        QTest::keyClick(g.Frame.get(), Qt::Key_Right);
        QVERIFY(w.Cursor.Shown());
        QCOMPARE(w.Cursor.Cell(), QPoint(0, 0));
        const engine::TTombol& first = *g.Cell(0, 0);
        const QImage cursor = g.Shot();
        QCOMPARE(At(cursor, first.CellX, first.CellY + first.CellHeight / 2), QRgb(0xFFFFFF));
        QCOMPARE(At(cursor, first.CellX + view::RingWidth, first.CellY + first.CellHeight / 2), QRgb(0x000000));
        // Space picks the piece under it, the arrows walk, Enter swaps.
        const int a = g.Cell(0, 0)->Number, c = g.Cell(1, 3)->Number;
        QTest::keyClick(g.Frame.get(), Qt::Key_Space);
        QCOMPARE(b.CurEmptyX, 0);
        QVERIFY(w.IsPressed(*g.Cell(0, 0)));
        QTest::keyClick(g.Frame->Bars().ToolBar()->widget(), Qt::Key_Right);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(g.Frame.get(), Qt::Key_Down);  // the last one stops at the edge
        QCOMPARE(w.Cursor.Cell(), QPoint(1, 3));
        QTest::keyClick(g.Frame->Bars().MessageLabel(), Qt::Key_Return);
        QCOMPARE(g.Cell(0, 0)->Number, c);
        QCOMPARE(g.Cell(1, 3)->Number, a);
        QCOMPARE(b.CurEmptyX, -1);
        QCOMPARE(g.Moves(), QString("Moves: 1"));
        // A click hides the cursor: the board looks as it always did.
        QTest::mouseClick(&g.Window(), Qt::LeftButton, {}, Played::Centre(*g.Cell(3, 0)));
        QCoreApplication::processEvents();
        QVERIFY(!w.Cursor.Shown());
        QTest::mouseClick(&g.Window(), Qt::LeftButton, {}, Played::Centre(*g.Cell(3, 0)));  // let go of the pick
        QCoreApplication::processEvents();
        g.Frame->Command(CM_UNDO);
        // The undone swap glides back; where it ends is the board as before.
        w.Glide.Finish();
        QCOMPARE(g.Shot(), plain);
    }

    void slidingKeysKeepTheirMeaning()
    {
        Played g;
        g.Frame->Command(CM_SCRAMBLE);
        view::TPuzzle& w = g.Window();
        const QPoint e = g.Empty();
        QTest::keyClick(g.Frame.get(), e.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(g.Empty() != e);
        QVERIFY(!w.Cursor.Shown());
        const QList<int> numbers = g.Numbers();
        QTest::keyClick(g.Frame.get(), Qt::Key_Space);
        QCOMPARE(g.Numbers(), numbers);
    }
};

QTEST_MAIN(TestFrameHelp)
#include "test_frame_help.moc"
