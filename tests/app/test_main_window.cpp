// The main frame on the offscreen platform: start-up state, the exit
// question, the game clock, the end of a game, the keys and the bars, and
// the game commands - all with scripted prompts, a hand-wound tick source
// and the real game.
#include "app/frame_bars.h"
#include "app/application.h"
#include "app/data_folder.h"
#include "app/commands.h"
#include "app/game_texts.h"
#include "app/main_window.h"
#include "engine/random_source.h"
#include "pictures/saved_game.h"
#include "support/files.h"
#include "fake_frame.h"
#include "platform/tick_source.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace app;
using testing_support::CountingClock;
using testing_support::CursorWatch;
using testing_support::RecordingBestTimes;
using testing_support::RecordingSound;
using testing_support::ScriptedPrompts;

namespace {

using frame_test::Rig;

// Delivers a bare event straight to the frame. sendEvent runs the handlers before it returns, so a
// test can check the result on the next line, and it does not take ownership, which is why the
// event can live on the stack. The real activation state of the window is untouched: only the
// frame's reaction to the event is exercised.
void Send(Rig& rig, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(rig.Frame.get(), &event);
}

} // namespace

// Qt Test runs these slots in the order they are declared. Tests that need a frame build their own
// Rig, so boards, prompts, clocks and recorded calls do not carry over. The clipboard and the
// environment belong to the whole process, so a test that depends on them has to set them first or
// put them back.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void programDirectoryIsTheDataFolder();
    void firstStartShowsSlidingAlphabetBoard();
    void menusHoldEveryCommandInOrder();
    // A slot ending in _data fills a table, and the slot of the same name without the ending runs
    // once for each row. The names and types in QFETCH have to match the columns added here, or
    // the run stops.
    void menuItemTextsAndHints_data();
    void menuItemTextsAndHints();
    void firstStartEnablesWhatLettersAllow();
    void exitQuestionNoKeepsTheGame_data();
    void exitQuestionNoKeepsTheGame();
    void exitQuestionYesCloses();
    void clockRepaintsOncePerSecond();
    void clockPausesWhileInactive();
    void clockSurvivesTheTickWrap();
    void congratulations_data();
    void congratulations();
    void newBestTimeAsksTheNameAndShowsTheList();
    void cancelledNameShowsNothing();
    void pictureWithoutFileNeverAsks_data();
    void pictureWithoutFileNeverAsks();
    void endOfGameSoundFollowsTheSoundFlag();
    void statusBarShowsRowsFirst();
    void arrowKeysReachTheBoardWhereverTheFocusIs();
    void barsDockLeftAndFloat();
    void hintsShowInTheStatusBar();
    void readsAndRebuildsShowTheWaitCursor();

    void openPictureCutsAndZooms();
    void unreadablePictureFallsBackToAlphabet();
    void jigsawCancelledOnLetterBoardStaysSliding();
    void alphabetDuringJigsawPictureGame();
    void sizeChecks_data();
    void sizeChecks();
    void sizeCommandRebuildsAndStopsTheClock();
    void scrambleStartsTheClockFromZero();
    void numericAndSlidingCommands();

    void proposedSaveName_data();
    void proposedSaveName();
    void saveGameIsOnlyForAGameInProgress();
    void saveGameProposesAndKeepsTheFile();
    void loadGameGoesOnFromTheSavedTime();
    void unreadableGameLeavesTheClockAtZero();
    void pasteTakesThePictureOffTheClipboard();
    void failedPasteNamesNoPicture();
    void bestTimesShowsTheListOfTheBoard();
    void setEmptyIsOnlyForSlidingPuzzles();
};

// Without a pikora.ini beside the executable: the XDG folders, made on
// first use (test_data_folder.cpp has the other cases).
void TestMainWindow::programDirectoryIsTheDataFolder()
{
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/pikora.ini"));
    QTemporaryDir home;
    const QList<QByteArray> variables{"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};
    QList<QByteArray> saved;
    for (const QByteArray& variable : variables) {
        // An unset variable reads back as a null array, which isNull() below tells apart from one
        // that was set. That decides between removing the variable and writing its old value back.
        saved << qgetenv(variable);
        // Each variable points to a folder named after itself, so XDG_STATE_HOME becomes the
        // temporary home plus "/XDG_STATE_HOME". With three different targets, a result that mixed
        // two of them up would fail the comparisons.
        qputenv(variable, QFile::encodeName(home.path() + "/" + variable));
    }
    const PlayerFolders folders = FindPlayerFolders();
    // The environment is put back before the first comparison. A failing QCOMPARE returns from the
    // function at once, and the later tests would then run with variables that point into a
    // deleted temporary folder.
    for (qsizetype i = 0; i < variables.size(); ++i) {
        if (saved[i].isNull())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], saved[i]);
    }
    QCOMPARE(folders.Data, home.path() + "/XDG_DATA_HOME/pikora/");
    QCOMPARE(folders.Config, home.path() + "/XDG_CONFIG_HOME/pikora/");
    QCOMPARE(folders.State, home.path() + "/XDG_STATE_HOME/pikora/");
    // The temporary home starts out empty, so these folders can only exist because the lookup made
    // them.
    for (const QString& folder : {folders.Data, folders.Config, folders.State})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
}

// Start-up is checked from the inside out: the rules of the board, the look of the board window,
// the marks in the menus, the bars and the status labels, then the best times and the random
// source. The scramble comes last because it ends the start-up state that everything before it
// looks at.
void TestMainWindow::firstStartShowsSlidingAlphabetBoard()
{
    Rig rig;
    TMyWindow& f = *rig.Frame;
    QCOMPARE(f.windowTitle(), QString("Pikora"));
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.centralWidget(), &rig.Window());
    QCOMPARE(rig.Rules().PiecesX, 3);
    QCOMPARE(rig.Rules().PiecesY, 3);
    // The enum value is cast to the byte type of the field, since QCOMPARE wants both sides to be
    // of the same type.
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Alphabet));
    QCOMPARE(rig.Rules().PuzzleType, std::uint8_t(engine::Sliding));
    QVERIFY(rig.Rules().SoundOn);
    QVERIFY(rig.Window().Look.ShowGrid);
    QVERIFY(!rig.Window().Look.Effect3D);
    QVERIFY(rig.Checked(CM_SIZE3));
    QVERIFY(rig.Checked(CM_SLIDING) && !rig.Checked(CM_JIGSAW));
    QVERIFY(rig.Checked(CM_ALPHABET) && !rig.Checked(CM_NUMERIC));
    QVERIFY(rig.Checked(CM_SOUND) && rig.Checked(CM_GRID) && !rig.Checked(CM_3DEFFECT));

    // Both bars at the top, the clock at the right end of the row.
    QCOMPARE(f.dockWidgetArea(f.Bars().ToolBar()), Qt::TopDockWidgetArea);
    QCOMPARE(f.dockWidgetArea(f.Bars().TimerBar()), Qt::TopDockWidgetArea);
    QVERIFY(!f.Bars().ToolBar()->isFloating() && !f.Bars().TimerBar()->isFloating());
    // QRect::right() is the last column inside the rectangle (left + width - 1), so a strictly
    // greater left edge means that the two bars do not share a column.
    QVERIFY(f.Bars().TimerBar()->geometry().left() > f.Bars().ToolBar()->geometry().right());
    QCOMPARE(f.Bars().TimerBar()->geometry().top(), f.Bars().ToolBar()->geometry().top());
    QVERIFY(f.width() - f.Bars().TimerBar()->geometry().right() < 20);
    // Fourteen is the sum of the groups in the order string below: 2 + 2 + 1 + 1 + 2 + 2 + 2 + 2.
    QCOMPARE(f.Bars().ToolBar()->findChildren<QToolButton*>().size(), 14);
    // The buttons and separators left to right, each button its command's.
    QStringList order;
    const QLayout* buttons = f.Bars().ToolBar()->widget()->layout();
    // Layout items without a widget, such as stretches, give null and are skipped. An object name
    // is "button" followed by the command number, so mid(6) turns "button11840" into "11840".
    for (int i = 0; i < buttons->count(); ++i)
        if (const QWidget* w = buttons->itemAt(i)->widget())
            order << (w->objectName() == "separator" ? QString("|") : w->objectName().mid(6));
    QCOMPARE(order.join(' '), QString("11840 11842 | 11869 11877 | 11844 | 11890 | 11847 11848 | 11873 11874 | "
                                      "11846 11864 | 11870 24310"));
    // The name and the action are two separate records of the same command number. If they
    // differed, the order above would still look right while a click ran another command.
    for (int i = 0; i < buttons->count(); ++i)
        if (auto* button = qobject_cast<QToolButton*>(buttons->itemAt(i)->widget()))
            QCOMPARE(button->defaultAction()->data().toInt(), button->objectName().mid(6).toInt());

    // No recent files: the Game menu ends with Exit.
    QCOMPARE(f.GameMenu()->actions().last(), f.Action(CM_EXIT));

    // With no picture the message label holds one space, not an empty text. The tests that go back
    // to letter tiles compare with the same single space.
    QCOMPARE(f.Bars().MessageLabel()->text(), QString(" "));
    QCOMPARE(f.Bars().PiecesLabel()->text(), QString("Puzzle pieces: 3 x 3"));
    QCOMPARE(f.Bars().IncorrectLabel()->text(), QString("Incorrect pieces: 0"));
    QCOMPARE(rig.Clock->Shown(), QString("0:00:00"));
    QVERIFY(!f.ClockRunning());

    QVERIFY(QDir(rig.Dir.path() + "/Scores").exists());
    // The list is compared whole, so start-up makes this one call and asks for no times. The entry
    // stays at the front of the list, which is why later tests skip it with mid(1) or count it in
    // their totals.
    QCOMPARE(rig.Best->Calls, QStringList{"Migrate " + rig.Dir.path() + "/pikora.ini"});
    // The board draws from the frame's random source: its first scramble
    // is the one a lone board makes from the same seed.
    engine::ClockSeededRandom same(7);
    // The lone board is given the same size and the same seed and is then scrambled once. The
    // match needs both generators to have handed out the same numbers so far: one extra draw in
    // the frame before its first scramble would change every number after it and break the
    // comparison.
    engine::Board lone(3, 3, nullptr, &same);
    lone.SetPieces(3, 3);
    lone.Scramble();
    rig.Frame->Command(CM_SCRAMBLE);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(rig.Rules().Pieces[r][c]->Number, lone.Pieces[r][c]->Number);
}

void TestMainWindow::menusHoldEveryCommandInOrder()
{
    Rig rig;
    QStringList titles;
    QList<QList<int>> items;
    for (QAction* menuAction : rig.Frame->menuBar()->actions()) {
        titles << menuAction->text();
        QList<int> ids;
        // Each menu is reduced to numbers: 0 for a separator, -1 for a submenu, otherwise the
        // command stored in the action. Separators and submenus are sorted out first because they
        // stand for no command of their own.
        for (QAction* a : menuAction->menu()->actions())
            ids << (a->isSeparator() ? 0 : a->menu() ? -1 : a->data().toInt());
        items << ids;
    }
    QCOMPARE(titles, (QStringList{"&Game", "&Pieces", "&Type", "&View", "&Options", "&Help"}));
    QCOMPARE(items[0], (QList<int>{11840, 11841, 0, 11902, 11903, 11900, 11901, 11904, 0, 11842, 11843, 0, 11869,
                                   11877, 0, 11844, 11905, 0, 24310}));
    // The first thirteen entries run without a gap from 3 x 3 to 15 x 15, so the side of a board
    // is its command less 11847: 11853 gives 6 x 6 and 11862 gives 15 x 15.
    QCOMPARE(items[1], (QList<int>{11850, 11851, 11852, 11853, 11854, 11855, 11856, 11857, 11858, 11859, 11860,
                                   11861, 11862, 11890, 0, 11889}));
    QCOMPARE(items[2], (QList<int>{11847, 11848, 0, 11873, 11874}));
    QCOMPARE(items[3], (QList<int>{11863, 11876, 11875, 11872, 0, -1, 32040, 11906}));
    QCOMPARE(items[4], (QList<int>{11846, 11864, 0, 11865, 11849, 0, 11866, 11845, 11867, 11888, 11907}));
    QCOMPARE(items[5], (QList<int>{11870, 0, 11868, 0, 11871}));
    // The indexes follow from the lists above: menu 3 is "&View", and its entry 5 is the one
    // recorded as -1. An item added before it in that menu moves the index.
    QMenu* toolbar = rig.Frame->menuBar()->actions()[3]->menu()->actions()[5]->menu();
    QCOMPARE(toolbar->title(), QString("&Toolbar"));
    QList<int> sub;
    for (QAction* a : toolbar->actions())
        sub << a->data().toInt();
    QCOMPARE(sub, (QList<int>{11897, 11895, 11896}));
}

void TestMainWindow::menuItemTextsAndHints_data()
{
    // The text column holds an item as the player sees it: the label with its mnemonic sign, then
    // a tab and the shortcut if there is one. Rows without a shortcut have no tab and an empty
    // QKeySequence.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("scramble") << 11840 << "&Scramble\tF2" << "Scramble the puzzle" << QKeySequence(Qt::Key_F2);
    QTest::newRow("open") << 11842 << "&Open image...\tCtrl+O" << "Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture"
                          << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save") << 11877 << "S&ave game...\tCtrl+S" << "Save the current game"
                          << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("exit") << 24310 << "&Exit\tAlt+F4" << "Exit from this program"
                          << QKeySequence(Qt::ALT | Qt::Key_F4);
    QTest::newRow("size 11") << 11858 << "&A  11 x 11 (121 pieces)" << "Create a puzzle with 121 pieces"
                             << QKeySequence();
    QTest::newRow("size 15") << 11862 << "&E  15 x 15 (225 pieces)" << "Create a puzzle with 225 pieces"
                             << QKeySequence();
    QTest::newRow("zoom out") << 11875 << "Zoom &out\tCtrl+PgUp" << "Zoom out the image"
                              << QKeySequence(Qt::CTRL | Qt::Key_PageUp);
    QTest::newRow("zoom in") << 11872 << "Zoom &in\tCtrl+PgDn" << "Zoom in the image"
                             << QKeySequence(Qt::CTRL | Qt::Key_PageDown);
    QTest::newRow("pieces color") << 11849 << "Set &pieces color..."
                                  << "Set the color of pieces of alphabet or numeric puzzle" << QKeySequence();
    QTest::newRow("help") << 11870 << "&Help contents\tF1" << "Display the contents of the help file"
                          << QKeySequence(Qt::Key_F1);
    QTest::newRow("jigsaw") << 11848 << "&Jigsaw puzzle" << "Play with jigsaw puzzle" << QKeySequence();
    QTest::newRow("paste") << 11843 << "&Paste from clipboard\tCtrl+V" << "Paste an image from clipboard"
                           << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("undo") << 11902 << "Un&do\tCtrl+Z" << "Take back the last move" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("redo") << 11903 << "&Redo\tCtrl+Y" << "Make the move taken back again"
                          << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("hint") << 11900 << "&Hint\tCtrl+H" << "Show which piece to move next"
                          << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("solve") << 11901 << "Sol&ve" << "Let Pikora solve the puzzle; any key or click stops it"
                           << QKeySequence();
}

void TestMainWindow::menuItemTextsAndHints()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(QKeySequence, key);
    Rig rig;
    QAction* a = rig.Frame->Action(id);
    // An unknown command would give a null action, so this check stops the row before the pointer
    // is used.
    QVERIFY(a);
    // The item shows its text and, after a tab, its first shortcut; the
    // shortcut is no part of the text a screen reader reads.
    QVERIFY(!a->text().contains('\t'));
    // The shown text is put together again from its two parts: "Zoom &out" and "Ctrl+PgUp" give
    // the text of the row with a tab between them. An action without a shortcut gives an empty
    // name here, and no tab is added.
    const QString named = a->shortcut().toString(QKeySequence::NativeText);
    const QString shown = named.isEmpty() ? a->text() : a->text() + '\t' + named;
    QCOMPARE(shown, text);
    QCOMPARE(a->statusTip(), hint);
    QCOMPARE(a->shortcut(), key);
}

void TestMainWindow::firstStartEnablesWhatLettersAllow()
{
    // Whether Paste is enabled depends on the clipboard, which may hold a picture from before this
    // test. It is emptied before the frame is built, so the frame starts with nothing to paste.
    QApplication::clipboard()->clear();
    Rig rig;
    for (int id : {11840, 11841, 11842, 11847, 11848, 11873, 11874, 11850, 11856, 11862, 24310, 11869, 11844, 11890,
                   11889, 11865, 11849, 11866, 11871, 11870})
        QVERIFY2(rig.Frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    // Nothing to paste, no game to save or help with, and no picture to zoom,
    // fit or show.
    for (int id : {11843, 11877, 11863, 11876, 11846, 11864, 11900, 11901, 11902, 11903})
        QVERIFY2(!rig.Frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    // The toolbar button and the menu item are the same command.
    auto* button = rig.Frame->Bars().ToolBar()->findChild<QToolButton*>("button11877");
    QVERIFY(button && !button->isEnabled());
}

void TestMainWindow::exitQuestionNoKeepsTheGame_data()
{
    // Both ways out have to lead to the same question. The rows differ only in what the caller can
    // see: close() reports a refusal as false, while triggering the command returns nothing.
    QTest::addColumn<bool>("byCommand");
    QTest::newRow("close box") << false;
    QTest::newRow("exit command") << true;
}

void TestMainWindow::exitQuestionNoKeepsTheGame()
{
    QFETCH(bool, byCommand);
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(3);
    // The answer has to be queued before the way out is taken, because the scripted prompt is
    // answered inside that call.
    rig.Prompts.Answers.push_back(platform::MsgAnswer::No);
    if (byCommand)
        rig.Frame->Action(CM_EXIT)->trigger();
    else
        QVERIFY(!rig.Frame->close());
    // One record on both ways means that the player is asked once. A command that asked by itself
    // and then closed the window through the same question would leave two.
    QCOMPARE(rig.Prompts.Records.size(), size_t(1));
    const auto& r = rig.Prompts.Records.front();
    QCOMPARE(r.text, QString("Do you really want to exit Pikora?"));
    QCOMPARE(r.caption, QString("Pikora"));
    QCOMPARE(r.icon, platform::MsgIcon::Question);
    QCOMPARE(r.buttons, platform::MsgButtons::YesNo);
    QVERIFY(rig.Frame->isVisible());
    QVERIFY(!rig.Rules().NotPlaying);
    QVERIFY(rig.Frame->ClockRunning());
    // Three seconds before the question and one after it give 0:00:04, so the refusal neither
    // stopped the count nor started it again.
    rig.Seconds(1);
    QCOMPARE(rig.Clock->Shown(), QString("0:00:04"));
}

void TestMainWindow::exitQuestionYesCloses()
{
    Rig rig;
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    // close() is true only when the close event was accepted, which is where a Yes differs from
    // the No of the test above.
    QVERIFY(rig.Frame->close());
    QVERIFY(!rig.Frame->isVisible());
}

void TestMainWindow::clockRepaintsOncePerSecond()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    QVERIFY(rig.Frame->ClockRunning());
    // The count is taken after the scramble, so repaints that belong to starting the game are not
    // put down to the ticks.
    const int before = rig.Clock->Repaints;
    for (int i = 0; i < 3; ++i) {
        rig.Ticks.Advance(250);
        rig.Frame->ClockTick();
    }
    QCOMPARE(rig.Clock->Repaints, before);  // still in second 0
    // Three steps of 250 ms made 750 ms, still second 0. This fourth one reaches 1000 ms, the
    // first moment at which the shown text changes.
    rig.Ticks.Advance(250);
    rig.Frame->ClockTick();
    QCOMPARE(rig.Clock->Repaints, before + 1);
    QCOMPARE(rig.Clock->Shown(), QString("0:00:01"));
    // A tick with no time passed must not repaint: the clock compares whole seconds and does not
    // draw on each timer call.
    rig.Frame->ClockTick();
    QCOMPARE(rig.Clock->Repaints, before + 1);
    // One second is already on the clock, so 3661 more make 3662, which is one hour, one minute
    // and two seconds.
    rig.Seconds(3661);
    QCOMPARE(rig.Clock->Shown(), QString("1:01:02"));
}

void TestMainWindow::clockPausesWhileInactive()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(2);
    Send(rig, QEvent::WindowDeactivate);
    QVERIFY(!rig.Frame->ClockRunning());
    // If the pause were counted, the clock would show 0:00:32 after the window is active again
    // instead of the two seconds played.
    rig.Ticks.Advance(30000);  // thirty seconds in another window
    Send(rig, QEvent::WindowActivate);
    QVERIFY(rig.Frame->ClockRunning());
    rig.Frame->ClockTick();
    QCOMPARE(rig.Clock->Shown(), QString("0:00:02"));
    rig.Seconds(1);
    QCOMPARE(rig.Clock->Shown(), QString("0:00:03"));

    // Without a game nothing pauses or resumes.
    QVERIFY(rig.Solve());
    // The game is over here, so becoming active must not start the clock again and run on past the
    // final time.
    Send(rig, QEvent::WindowActivate);
    QVERIFY(!rig.Frame->ClockRunning());
}

void TestMainWindow::clockSurvivesTheTickWrap()
{
    Rig rig;
    // The counter starts 1500 ms below the top of its 32-bit range. Five seconds later it has gone
    // through zero and stands at 3499, far below its start. Only an unsigned difference still
    // gives 5000 ms; comparing or subtracting as wider numbers would not.
    rig.Ticks.Now = 0xFFFFFFFFu - 1500;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(5);  // the counter wraps in between
    QCOMPARE(rig.Clock->Shown(), QString("0:00:05"));
}

void TestMainWindow::congratulations_data()
{
    // The texts are compared with their blanks. A number takes two places, so "5 seconds" has two
    // blanks before it and "11 seconds" has one. Parts that are zero are left out: 3605 s is 1 h 0
    // min 5 s and names no minutes, and 2 * 3600 + 61 + 10 = 7271 s is 2 h 1 min 11 s.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 h 0 min 5 s") << 3605 << "Congratulations. You solved the puzzle in  1 hour  5 seconds.";
    QTest::newRow("2 minutes") << 120 << "Congratulations. You solved the puzzle in  2 minutes ";
    QTest::newRow("under a second") << 0 << "Congratulations. You solved the puzzle in ";
    QTest::newRow("plural and two digits") << 2 * 3600 + 61 + 10
                                           << "Congratulations. You solved the puzzle in  2 hours  1 minute 11 seconds.";
    QTest::newRow("one second") << 1 << "Congratulations. You solved the puzzle in  1 second.";
}

void TestMainWindow::congratulations()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    // The extra 400 ms lie inside the last second and must not show: 120 gives 120400 ms and still
    // reads as two minutes, and the row with 0 seconds has a running time but no whole second.
    rig.Ticks.Advance(seconds * 1000 + 400);
    rig.Frame->ClockTick();
    QVERIFY(rig.Solve());
    QVERIFY(!rig.Frame->ClockRunning());
    QCOMPARE(rig.Prompts.Messages(), QStringList{text});
    QCOMPARE(rig.Prompts.Records.back().caption, QString("Pikora"));
    QCOMPARE(rig.Prompts.Records.back().icon, platform::MsgIcon::Information);
    // The best times are asked even when the answer is no, and the plain message is shown then.
    // Only the start of the entry is compared, because the time at its end differs from row to
    // row.
    QVERIFY(rig.Best->Calls.last().startsWith("IsNewBest Alphabet 1 3x3"));
}

void TestMainWindow::newBestTimeAsksTheNameAndShowsTheList()
{
    Rig rig;
    // The recording list now answers every question with yes, which leads the end of the game to
    // the name prompt instead of the congratulations.
    rig.Best->NewBest = true;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(70);
    rig.Prompts.Texts.push_back(QString("Ann"));
    QVERIFY(rig.Solve());
    // A single record shows that the name prompt stands in for the congratulations and does not
    // follow them.
    QCOMPARE(rig.Prompts.Records.size(), size_t(1));
    QCOMPARE(rig.Prompts.Records[0].kind, QString("text"));
    QCOMPARE(rig.Prompts.Records[0].text, QString(" You have the best times. Please enter your name:"));
    QCOMPARE(rig.Prompts.Records[0].caption, QString("Pikora"));
    QCOMPARE(rig.Prompts.LastTextMaxLength, 28);
    QCOMPARE(rig.Prompts.LastTextInitial, QString());
    // mid(1) leaves out the migration of start-up. The order matters: the time is judged, then
    // stored under the name, then the list is shown with the new entry in it. Seventy seconds are
    // recorded as 0:1:10, without padding.
    QCOMPARE(rig.Best->Calls.mid(1), (QStringList{"IsNewBest Alphabet 1 3x3 0:1:10",
                                                  "AddBestTime Alphabet 1 3x3 0:1:10 Ann", "ShowDialog Alphabet 1"}));

    // The next prompt of the run starts with the name entered last.
    rig.Frame->Command(CM_NUMERIC);
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(5);
    rig.Prompts.Texts.push_back(QString("Bob"));
    QVERIFY(rig.Solve());
    // The name from the first game is offered although the second was played on another kind of
    // board. The first prompt of the run started empty.
    QCOMPARE(rig.Prompts.LastTextInitial, QString("Ann"));
    QCOMPARE(rig.Best->Calls.last(), QString("ShowDialog Numeric 1"));
    QCOMPARE(rig.Frame->LastPlayerName(), QString("Bob"));
}

void TestMainWindow::cancelledNameShowsNothing()
{
    Rig rig;
    rig.Best->NewBest = true;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(9);
    // An empty optional is Cancel, which differs from entering an empty name.
    rig.Prompts.Texts.push_back(std::nullopt);
    QVERIFY(rig.Solve());
    QCOMPARE(rig.Prompts.Records.size(), size_t(1));
    QVERIFY(rig.Prompts.Messages().isEmpty());
    // Nothing was stored and no list was shown, since either would have added a third call.
    QCOMPARE(rig.Best->Calls.size(), 2);  // the migration and the question
}

void TestMainWindow::pictureWithoutFileNeverAsks_data()
{
    QTest::addColumn<bool>("clipboard");
    QTest::newRow("clipboard picture") << true;
    QTest::newRow("no picture name") << false;
}

void TestMainWindow::pictureWithoutFileNeverAsks()
{
    QFETCH(bool, clipboard);
    Rig rig;
    // The list would say yes if it were asked. So the plain congratulations below can only come
    // from the frame not asking, and not from a time that was too slow.
    rig.Best->NewBest = true;
    // A pasted picture, and one whose name is lost.
    QApplication::clipboard()->setImage(QImage(60, 60, QImage::Format_RGB32));
    rig.Frame->Command(CM_PASTE);
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Picture));
    // A pasted picture gets this fixed text as its name. It is no path, so the best times have no
    // file to file the game under. The second row takes the name away and has to end the same way.
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>("[clipboard]"));
    if (!clipboard)
        rig.Frame->SetPictureName(std::nullopt);
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(4);
    QVERIFY(rig.Solve());
    QCOMPARE(rig.Prompts.Messages(), QStringList{"Congratulations. You solved the puzzle in  4 seconds."});
    QCOMPARE(rig.Best->Calls.size(), 1);  // only the migration: the list is not consulted
}

void TestMainWindow::endOfGameSoundFollowsTheSoundFlag()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    QVERIFY(rig.Solve());
    // The list is compared whole, so neither the scramble nor the solving left a sound of its own
    // beside the one for the end of the game.
    QCOMPARE(rig.Sound->Played, QStringList{"SystemStart"});
    rig.Frame->Command(CM_SCRAMBLE);
    QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
    // Sounds of the board are recorded by their number, while the end of a game is recorded by
    // name.
    QCOMPARE(rig.Sound->Played.last(), QString::number(engine::SoundClick));

    rig.Rules().SoundOn = false;
    rig.Sound->Played.clear();
    rig.Frame->Command(CM_SCRAMBLE);
    QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
    // The counted move proves that the key was taken. Without this check, a key that did nothing
    // would also be silent and the test would pass for the wrong reason.
    QCOMPARE(rig.Model().MoveCount(), 1);
    QVERIFY(rig.Solve());
    QVERIFY(rig.Sound->Played.isEmpty());
}

void TestMainWindow::statusBarShowsRowsFirst()
{
    Rig rig;
    // SetPieces takes columns first, so this is 6 across and 4 down, and the label reads "4 x 6".
    // Calling the rules directly goes past the frame's commands, which is why RefreshStatus has to
    // be called by hand before the labels are read.
    rig.Rules().SetPieces(6, 4);
    rig.Rules().Scramble();
    const int misplaced = rig.Rules().CountMisplaced();
    QVERIFY(misplaced > 0);
    rig.Frame->RefreshStatus();
    QCOMPARE(rig.Frame->Bars().PiecesLabel()->text(), QString("Puzzle pieces: 4 x 6"));
    QCOMPARE(rig.Frame->Bars().IncorrectLabel()->text(), QString("Incorrect pieces: %1").arg(misplaced));
    // A move refreshes the status bar at once.
    rig.Frame->Command(CM_SCRAMBLE);
    // The label is blanked first, so the text found afterwards must have been written by the move
    // and cannot be left over from the scramble.
    rig.Frame->Bars().IncorrectLabel()->setText(QString());
    QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
    QCOMPARE(rig.Model().MoveCount(), 1);
    QCOMPARE(rig.Frame->Bars().IncorrectLabel()->text(), QString("Incorrect pieces: %1").arg(rig.Rules().CountMisplaced()));
}

void TestMainWindow::arrowKeysReachTheBoardWhereverTheFocusIs()
{
    Rig rig;
    // The cells are noted before any game starts, to compare with after a key press that has to be
    // ignored.
    const QStringList home = rig.Cells();
    QTest::keyClick(rig.Frame.get(), Qt::Key_Left);
    QCOMPARE(rig.Cells(), home);  // no game: the board does not take them
    rig.Frame->Command(CM_SCRAMBLE);
    // Each key moves the empty cell its own way, wherever it was pressed.
    int moves = 0;
    // The list needs one common type to be deduced, hence the casts. The targets cover the frame,
    // a status label, the inside of the toolbar and the board window itself.
    for (QWidget* target : {static_cast<QWidget*>(rig.Frame.get()), static_cast<QWidget*>(rig.Frame->Bars().MessageLabel()),
                            rig.Frame->Bars().ToolBar()->widget(), static_cast<QWidget*>(&rig.Window())}) {
        // The key is chosen anew for each target, because the move before may have brought the
        // empty cell to an edge where the old key does nothing.
        const Qt::Key key = rig.KeyThatMoves();
        const QPoint before = rig.Empty();
        QTest::keyClick(target, key);
        QCOMPARE(rig.Empty(), before + Rig::EmptyStep(key));
        // The count has to grow by exactly one for each press. A key handled both by the widget it
        // was sent to and by the frame would move twice.
        QCOMPARE(rig.Model().MoveCount(), ++moves);
    }
}

void TestMainWindow::barsDockLeftAndFloat()
{
    Rig rig;
    TMyWindow& f = *rig.Frame;
    // Docked, each bar is taken by a handle at its start instead of a caption.
    for (QDockWidget* bar : {f.Bars().ToolBar(), f.Bars().TimerBar()}) {
        QVERIFY(bar->titleBarWidget());
        QCOMPARE(bar->titleBarWidget()->objectName(), QString("grip"));
        QVERIFY(bar->features() & QDockWidget::DockWidgetVerticalTitleBar);  // at its left end
    }
    // Let go by the mouse, the toolbar shrinks to its buttons as well.
    f.Bars().ToolBar()->setFloating(true);
    QCOMPARE(f.Bars().ToolBar()->width(), f.Bars().ToolBar()->sizeHint().width());
    // The bars are docked again first, so that Float() starts from the docked state and not from
    // the toolbar already set loose above.
    f.Bars().DockTop();
    f.Bars().Float();
    QVERIFY(f.Bars().ToolBar()->isFloating() && f.Bars().TimerBar()->isFloating());
    QVERIFY(f.Bars().TimerBar()->y() < f.Bars().ToolBar()->y());
    QVERIFY(f.Bars().ToolBar()->titleBarWidget() == nullptr);  // a caption while floating
    QCOMPARE(f.Bars().TimerBar()->windowTitle(), QString("Timer"));
    // Let go from the top, the toolbar shrinks to its buttons: both bars
    // hang 20 pixels inside the frame's right edge (plus the client origin).
    const QRect frame = f.frameGeometry();
    // right() is the last column inside the frame, so one is added to get the edge itself. With a
    // last column of 399 and a client origin of 0, the bars end at 399 + 1 + 0 - 20 = 380.
    const int hangAt = frame.right() + 1 + f.mapToGlobal(QPoint(0, 0)).x() - 20;
    QCOMPARE(f.Bars().ToolBar()->width(), f.Bars().ToolBar()->sizeHint().width());
    QCOMPARE(f.Bars().ToolBar()->x() + f.Bars().ToolBar()->width(), hangAt);
    QCOMPARE(f.Bars().TimerBar()->x() + f.Bars().TimerBar()->width(), hangAt);

    f.Bars().DockLeft();
    QVERIFY(!f.Bars().ToolBar()->isFloating());
    QCOMPARE(f.dockWidgetArea(f.Bars().ToolBar()), Qt::LeftDockWidgetArea);
    QVERIFY(f.Bars().TimerBar()->isFloating());
    // The position is worked out from the frame rectangle taken before docking, so the frame must
    // not have moved in between. With a right edge at 400, the timer stands at 400 - 96 - 20 =
    // 284.
    QCOMPARE(f.Bars().TimerBar()->pos(), QPoint(frame.right() + 1 - 96 - 20, 50));
    QVERIFY(!(f.Bars().ToolBar()->features() & QDockWidget::DockWidgetVerticalTitleBar));  // its handle on top
    // Dock layouts settle while events are processed, so the height is polled and not read once.
    // Taller than wide means that the buttons now run down the side.
    QTRY_VERIFY(f.Bars().ToolBar()->widget()->height() > f.Bars().ToolBar()->widget()->width());

    f.Bars().DockTop();
    QVERIFY(!f.Bars().ToolBar()->isFloating() && !f.Bars().TimerBar()->isFloating());
    QCOMPARE(f.dockWidgetArea(f.Bars().ToolBar()), Qt::TopDockWidgetArea);
    QCOMPARE(f.dockWidgetArea(f.Bars().TimerBar()), Qt::TopDockWidgetArea);
    QTRY_VERIFY(f.Bars().TimerBar()->geometry().left() > f.Bars().ToolBar()->geometry().right());
}

void TestMainWindow::hintsShowInTheStatusBar()
{
    Rig rig;
    auto* button = rig.Frame->Bars().ToolBar()->findChild<QToolButton*>(QString("button%1").arg(CM_OPENIMAGE));
    // Qt sends this event to a widget when the mouse enters it. Sending it by hand leaves the
    // pointer out of the test and still takes the same way from the button up to the frame.
    QStatusTipEvent tip(button->defaultAction()->statusTip());
    QCoreApplication::sendEvent(button, &tip);
    QCOMPARE(rig.Frame->statusBar()->currentMessage(), QString("Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture"));
    // The braces matter: with round brackets around QString() this line would declare a function
    // and make no event. An empty tip is how a hint is taken away.
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(button, &none);
    QCOMPARE(rig.Frame->statusBar()->currentMessage(), QString());
    // A status bar hides its ordinary labels while a temporary message shows, so the label has to
    // come back with the empty hint. isVisibleTo asks about the label relative to the frame,
    // whether or not the frame itself is on the screen.
    QVERIFY(rig.Frame->Bars().MessageLabel()->isVisibleTo(rig.Frame.get()));

    // A floating bar is a window of its own; its hints still reach the frame.
    rig.Frame->Bars().Float();
    QStatusTipEvent floating(button->defaultAction()->statusTip());
    QCoreApplication::sendEvent(button, &floating);
    QCOMPARE(rig.Frame->statusBar()->currentMessage(), QString("Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture"));
}

void TestMainWindow::readsAndRebuildsShowTheWaitCursor()
{
    Rig rig;
    CursorWatch watch(rig.Model(), rig.Window());  // start-up is not a command
    const QString path = rig.MakePicture("wait.bmp");
    rig.Choose(path);
    // Each command reads or rebuilds, and the watch sees it do so.
    for (int id : {int(CM_OPENIMAGE), CommandOfSize(5), int(CM_ALPHABET), int(CM_SLIDING)}) {
        // The count is compared for each command. AlwaysWaitCursor below would hold just as well
        // if the watch had never seen any work done.
        const int seen = watch.Seen;
        rig.Frame->Command(id);
        QVERIFY2(watch.Seen > seen, qPrintable(QString::number(id)));
        if (id == CM_OPENIMAGE)
            QCOMPARE(rig.Model().Picture().size(), QSize(300, 200));
    }
    // The 5 x 5 size chosen second is still there after the change to letters and to sliding.
    QCOMPARE(rig.Rules().PiecesX, 5);
    QVERIFY(watch.AlwaysWaitCursor);
    // Override cursors form a stack. Null here means that each one set during the commands was
    // also taken off, so the pointer does not stay a wait cursor.
    QVERIFY(!QApplication::overrideCursor());
}

// ---- Game commands ---------------------------------------------------------

void TestMainWindow::openPictureCutsAndZooms()
{
    Rig rig;
    const QString path = rig.MakePicture("cat.bmp");
    // The choice is queued before the command runs, because the dialog is answered inside it.
    rig.Choose(path);
    rig.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(rig.Prompts.Records.front().text, QString("Open Image"));
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(path));
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Picture));
    QCOMPARE(rig.Model().Picture().size(), QSize(300, 200));
    QCOMPARE(rig.Window().Bitmap.size(), QSize(300, 200));
    // Zoomed to its own size (the board starts one step in) and laid out:
    // three columns of 100 pixels, three rows of 66.
    QCOMPARE(rig.Window().Look.ZoomStep, 0);
    // 300 / 3 is 100 without a rest, while 200 / 3 is 66 with 2 pixel rows left over. The pieces
    // are cut to whole pixels.
    QCOMPARE(rig.Pitch(), QSize(100, 66));
    QCOMPARE(rig.Window().Look.BoardRect.Width(), 300);
    QCOMPARE(rig.Frame->Bars().MessageLabel()->text(), path);
    QVERIFY(!rig.Checked(CM_ALPHABET) && !rig.Checked(CM_NUMERIC) && rig.Checked(CM_SLIDING));

    // The next dialog proposes the picture's folder.
    QString proposed;
    // The script looks at the dialog while it is open and then rejects it, which is Cancel. If the
    // dialog were not a file dialog, the proposed folder would stay empty and the comparison below
    // would fail.
    rig.Prompts.Dialogs.push_back([&proposed](QDialog& d) {
        if (auto* files = qobject_cast<QFileDialog*>(&d))
            proposed = files->directory().absolutePath();
        return int(QDialog::Rejected);
    });
    rig.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(rig.Prompts.Records.back().kind, QString("dialog"));
    QCOMPARE(proposed, QDir(rig.Dir.path()).absolutePath());
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(path));  // Cancel changes nothing
}

void TestMainWindow::unreadablePictureFallsBackToAlphabet()
{
    Rig rig;
    const QString bad = rig.Dir.path() + "/broken.bmp";
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes begin like a BMP but hold no usable header, so the file can be opened and is
    // refused only when it is read as a picture.
    file.write("BMnot a picture");
    // Closing writes the buffered bytes out. Otherwise the frame might find an empty file, which
    // is a different case.
    file.close();
    rig.Choose(bad);
    rig.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(rig.Prompts.Messages().size(), 1);  // the picture reader's own report
    QVERIFY(rig.Prompts.Messages().front().contains("broken.bmp"));
    QVERIFY(!rig.Frame->PictureName());
    QVERIFY(rig.Model().Picture().isNull());
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Alphabet));
    QCOMPARE(rig.Rules().PuzzleType, std::uint8_t(engine::Sliding));
    QVERIFY(rig.Checked(CM_ALPHABET) && rig.Checked(CM_SLIDING));
    QCOMPARE(rig.Frame->Bars().MessageLabel()->text(), QString(" "));
}

void TestMainWindow::jigsawCancelledOnLetterBoardStaysSliding()
{
    Rig rig;
    rig.Choose(std::nullopt);
    // Triggering a checkable action changes its mark before the command runs. The refused command
    // therefore has to set the marks back, and calling Command() directly would not show whether
    // it does.
    rig.Frame->Action(CM_JIGSAW)->trigger();  // as a click on the toolbar button
    QCOMPARE(rig.Prompts.Records.size(), size_t(1));
    QCOMPARE(rig.Rules().PuzzleType, std::uint8_t(engine::Sliding));
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Alphabet));
    QVERIFY(rig.Checked(CM_SLIDING));
    QVERIFY(!rig.Checked(CM_JIGSAW));
    // The buttons are looked at as well as the menu, since a click leaves its mark on both.
    auto* jigsaw = rig.Frame->Bars().ToolBar()->findChild<QToolButton*>(QString("button%1").arg(CM_JIGSAW));
    auto* sliding = rig.Frame->Bars().ToolBar()->findChild<QToolButton*>(QString("button%1").arg(CM_SLIDING));
    QVERIFY(sliding->isChecked() && !jigsaw->isChecked());
}

void TestMainWindow::alphabetDuringJigsawPictureGame()
{
    Rig rig;
    const QString path = rig.MakePicture("dog.bmp");
    rig.Choose(path);
    rig.Frame->Command(CM_JIGSAW);  // opens the picture first
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Picture));
    QCOMPARE(rig.Rules().PuzzleType, std::uint8_t(engine::Jigsaw));
    QVERIFY(rig.Checked(CM_JIGSAW) && !rig.Checked(CM_SLIDING));
    QCOMPARE(rig.Frame->Bars().MessageLabel()->text(), path);
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(12);

    // This makes the last check of the test count: if the picture's pieces already had the size
    // that fills the window, the return to that size could not be seen.
    QVERIFY(rig.Pitch() != rig.WindowPitch());  // the picture's own size

    rig.Frame->Command(CM_ALPHABET);
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Alphabet));
    // Jigsaw needs a picture, so giving up the picture for letters also takes the puzzle back to
    // sliding.
    QCOMPARE(rig.Rules().PuzzleType, std::uint8_t(engine::Sliding));
    QVERIFY(rig.Model().Picture().isNull());
    QVERIFY(!rig.Frame->PictureName());
    QCOMPARE(rig.Frame->Bars().MessageLabel()->text(), QString(" "));
    QVERIFY(rig.Checked(CM_ALPHABET) && rig.Checked(CM_SLIDING) && !rig.Checked(CM_JIGSAW));
    QVERIFY(!rig.Frame->ClockRunning());
    QCOMPARE(rig.Clock->Shown(), QString("0:00:00"));
    // Coming from a picture, the board goes back to normal size: the tiles
    // fill the window.
    QCOMPARE(rig.Pitch(), rig.WindowPitch());
}

void TestMainWindow::sizeChecks_data()
{
    // Only square boards from 3 to 15 have an item of their own. 16 x 16 is beyond the list, 6 x 4
    // and 20 x 3 are not square, and all three belong to the custom item 11890.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("checked");
    QTest::newRow("3 x 3") << 3 << 3 << 11850;
    QTest::newRow("15 x 15") << 15 << 15 << 11862;
    QTest::newRow("16 x 16") << 16 << 16 << 11890;
    QTest::newRow("6 x 4") << 6 << 4 << 11890;
    QTest::newRow("20 x 3") << 20 << 3 << 11890;
}

void TestMainWindow::sizeChecks()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, checked);
    Rig rig;
    rig.Rules().SetPieces(columns, rows);
    // The board has to have taken the size as given. If it had limited it, the marks below would
    // be judged against the wrong row.
    QCOMPARE(QSize(rig.Rules().PiecesX, rig.Rules().PiecesY), QSize(columns, rows));
    rig.Frame->RefreshSizeChecks();
    // All thirteen items are looked at, not just the expected one. The frame starts at 3 x 3 with
    // 11850 marked, so the other rows also prove that the old mark is cleared, and the custom rows
    // that none of these is set.
    for (int id = 11850; id <= 11862; ++id)
        QCOMPARE(rig.Checked(id), id == checked);
    QCOMPARE(rig.Checked(CM_CUSTOMPIECES), checked == CM_CUSTOMPIECES);
}

void TestMainWindow::sizeCommandRebuildsAndStopsTheClock()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(8);
    // 11853 is the 6 x 6 item. It is triggered during a running game, so the rebuild has to end
    // that game as well.
    rig.Frame->Action(11853)->trigger();
    // A new 6 x 6 board, every piece home, laid out over the window.
    QCOMPARE(QSize(rig.Rules().PiecesX, rig.Rules().PiecesY), QSize(6, 6));
    QVERIFY(rig.Rules().NotPlaying);
    QCOMPARE(rig.Rules().CountMisplaced(), 0);
    QCOMPARE(rig.Pitch(), rig.WindowPitch());
    QVERIFY(rig.Checked(11853) && !rig.Checked(11850));
    QVERIFY(!rig.Frame->ClockRunning());
    QCOMPARE(rig.Clock->Shown(), QString("0:00:00"));
    QCOMPARE(rig.Frame->Bars().PiecesLabel()->text(), QString("Puzzle pieces: 6 x 6"));
}

void TestMainWindow::scrambleStartsTheClockFromZero()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(42);
    QVERIFY(rig.Solve());
    QCOMPARE(rig.Clock->Shown(), QString("0:00:42"));  // the final time stays
    // F2 is a shortcut, and Qt runs shortcuts only for the active window. Without this wait the
    // key press could be lost.
    rig.Frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.Frame.get()));
    QTest::keyClick(rig.Frame.get(), Qt::Key_F2);
    QCOMPARE(rig.Clock->Shown(), QString("0:00:00"));
    QVERIFY(rig.Frame->ClockRunning());
    QVERIFY(!rig.Rules().NotPlaying);
    QVERIFY(rig.Rules().CountMisplaced() > 0);
    QCOMPARE(rig.Frame->Bars().IncorrectLabel()->text(), QString("Incorrect pieces: %1").arg(rig.Rules().CountMisplaced()));
    rig.Seconds(1);
    QCOMPARE(rig.Clock->Shown(), QString("0:00:01"));
    // After the new scramble the board must take keys again, and the move count starts from
    // nothing, so the first move makes it 1.
    const Qt::Key key = rig.KeyThatMoves();
    const QPoint before = rig.Empty();
    QTest::keyClick(rig.Frame.get(), key);
    QCOMPARE(rig.Empty(), before + Rig::EmptyStep(key));
    QCOMPARE(rig.Model().MoveCount(), 1);
}

void TestMainWindow::numericAndSlidingCommands()
{
    Rig rig;
    rig.Frame->Action(CM_NUMERIC)->trigger();
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Numeric));
    QVERIFY(rig.Checked(CM_NUMERIC) && !rig.Checked(CM_ALPHABET));
    rig.Frame->Command(CM_SCRAMBLE);
    // The puzzle is a sliding one already, yet choosing the command again still ends the running
    // game. The numbers on the tiles stay.
    rig.Frame->Action(CM_SLIDING)->trigger();
    QVERIFY(rig.Rules().NotPlaying);
    QVERIFY(rig.Checked(CM_SLIDING) && rig.Checked(CM_NUMERIC));
    // Unscramble of letter tiles only puts them home.
    rig.Frame->Command(CM_SCRAMBLE);
    // The piece size is noted before Unscramble to show that the board is put in order without
    // being laid out anew.
    const QSize pitch = rig.Pitch();
    rig.Frame->Command(CM_UNSCRAMBLE);
    QVERIFY(rig.Rules().NotPlaying);
    QCOMPARE(rig.Rules().CountMisplaced(), 0);
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Numeric));
    QCOMPARE(QSize(rig.Rules().PiecesX, rig.Rules().PiecesY), QSize(3, 3));
    QCOMPARE(rig.Pitch(), pitch);
    QVERIFY(rig.Model().Picture().isNull());
    QVERIFY(!rig.Frame->ClockRunning());
}

void TestMainWindow::proposedSaveName_data()
{
    QTest::addColumn<QString>("gameFile");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("proposed");
    const QString none;
    QTest::newRow("picture") << none << "/pics/cat.jpg" << int(engine::Picture) << "/pics/cat.PKR";
    QTest::newRow("dot only in a folder") << none << "/pics/a.b/cat" << int(engine::Picture) << "/pics/a.PKR";
    QTest::newRow("no dot at all") << none << "cat" << int(engine::Picture) << "cat.PKR";
    // Once a game has a file, that file is proposed unchanged, and the name of the picture no
    // longer counts.
    QTest::newRow("game file first") << "/games/g.PKR" << "/pics/cat.jpg" << int(engine::Picture) << "/games/g.PKR";
    QTest::newRow("letters") << none << none << int(engine::Alphabet) << "Alphabet.PKR";
    QTest::newRow("numbers") << none << none << int(engine::Numeric) << "Numeric.PKR";
    // A picture without a name gives nothing to build a file name from, so the proposal is empty.
    QTest::newRow("nameless picture") << none << none << int(engine::Picture) << "";
}

void TestMainWindow::proposedSaveName()
{
    QFETCH(QString, gameFile);
    QFETCH(QString, picture);
    QFETCH(int, kind);
    QFETCH(QString, proposed);
    // The table can only hold plain strings, so an empty cell stands for "no name" and is turned
    // into an empty optional here.
    const auto opt = [](const QString& s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); };
    QCOMPARE(ProposedSaveName(opt(gameFile), opt(picture), kind), proposed);
}

void TestMainWindow::saveGameIsOnlyForAGameInProgress()
{
    Rig rig;
    // The same action is kept through the whole test and asked again after each step, so it shows
    // that its state follows the game.
    auto* save = rig.Frame->Action(CM_SAVEGAME);
    QVERIFY(!save->isEnabled());
    rig.Frame->Command(CM_SCRAMBLE);
    QVERIFY(save->isEnabled());
    QVERIFY(rig.Solve());
    QVERIFY(!save->isEnabled());
    // A pasted picture is never saved, not even during its game.
    QApplication::clipboard()->setImage(QImage(40, 30, QImage::Format_RGB32));
    rig.Frame->Command(CM_PASTE);
    // A game is started on the pasted picture, so that the missing file of the picture is the only
    // thing left that can keep Save disabled.
    rig.Frame->Command(CM_SCRAMBLE);
    QVERIFY(!rig.Rules().NotPlaying);
    QVERIFY(!save->isEnabled());
}

void TestMainWindow::saveGameProposesAndKeepsTheFile()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    QTest::keyClick(rig.Frame.get(), rig.KeyThatMoves());
    rig.Seconds(310);
    // The cells are noted before the save, so the file can be compared with the board as it was
    // when the command was given.
    const QStringList cells = rig.Cells();
    const QString path = rig.Dir.path() + "/mine.PKR";
    rig.Prompts.Files.push_back(path);
    rig.Frame->Command(CM_SAVEGAME);
    QCOMPARE(rig.Prompts.Records.back().kind, QString("save"));
    QCOMPARE(rig.Prompts.Records.back().text, QString("Save Game"));
    // For a save dialog the caption field of the record holds the proposed file name.
    QCOMPARE(rig.Prompts.Records.back().caption, QString("Alphabet.PKR"));
    QCOMPARE(rig.Prompts.LastFilters, QStringList{"Pikora files (*.PKR)"});
    QCOMPARE(rig.Frame->GameFileName(), std::optional<QString>(path));
    QVERIFY(rig.Frame->ClockRunning());  // the game goes on
    QCOMPARE(rig.Model().MoveCount(), 1);
    // Written: the board as it stands, no picture, the clock's 310 seconds.
    {
        engine::ClockSeededRandom random(1);
        // The file is read by a second game with its own board and its own seed. Nothing is shared
        // with the frame, so the positions found there can only come from the file.
        Game written(rig.Prompts, &random);
        const std::optional<pictures::LoadedGame> loaded = written.LoadGame(path);
        QVERIFY(loaded);
        const pictures::LoadedGame back = *loaded;
        QVERIFY(!written.Board().NotPlaying);
        QCOMPARE(back.ElapsedSeconds, 310);
        QVERIFY(!back.PictureName);
        QCOMPARE(written.Board().GameKind, std::uint8_t(engine::Alphabet));
        // The noted cells run row by row, so row 2, column 1 is entry 2 * 3 + 1 = 7. The part
        // before the colon is the number of the piece.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(QString::number(written.Board().Pieces[r][c]->Number), cells[r * 3 + c].section(':', 0, 0));
    }

    // The next save proposes the same file; Cancel keeps everything.
    QVERIFY(QFile::remove(path));
    // The file was deleted just before, so if it is there again after Cancel, the command must
    // have written it.
    rig.Prompts.Files.push_back(std::nullopt);
    rig.Frame->Command(CM_SAVEGAME);
    QCOMPARE(rig.Prompts.Records.back().caption, path);
    QVERIFY(!QFile::exists(path));  // nothing written
    QCOMPARE(rig.Frame->GameFileName(), std::optional<QString>(path));
}

void TestMainWindow::loadGameGoesOnFromTheSavedTime()
{
    Rig rig;
    const QString picture = rig.MakePicture("cat.bmp");
    const QString path = rig.WriteGame("game.PKR", picture, 310);
    rig.Prompts.Files.push_back(path);
    {
        // The watch lives only in this block, so it covers the load alone and is gone before the
        // cursor is checked.
        CursorWatch watch(rig.Model(), rig.Window());  // start-up is not a command
        rig.Frame->Command(CM_LOADGAME);
        QVERIFY(watch.Seen > 0);
        QVERIFY(watch.AlwaysWaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(rig.Prompts.Records.back().text, QString("Load Game"));
    QCOMPARE(rig.Prompts.LastFilters, QStringList{"Pikora files (*.PKR)"});
    QVERIFY(!rig.Rules().NotPlaying);
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Picture));
    QCOMPARE(rig.Model().Picture().size(), QSize(300, 200));
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(picture));
    QCOMPARE(rig.Frame->GameFileName(), std::optional<QString>(path));
    // 310 seconds are 5 minutes and 10 seconds. The next second gives 0:05:11, so the clock counts
    // on from the saved time and does not start over beside it.
    QCOMPARE(rig.Clock->Shown(), QString("0:05:10"));
    QVERIFY(rig.Frame->ClockRunning());
    rig.Seconds(1);
    QCOMPARE(rig.Clock->Shown(), QString("0:05:11"));
    QCOMPARE(rig.Frame->Bars().MessageLabel()->text(), picture);
    QVERIFY(rig.Frame->Action(CM_SAVEGAME)->isEnabled());
    // The next load proposes the picture's folder.
    rig.Prompts.Files.push_back(std::nullopt);
    rig.Frame->Command(CM_LOADGAME);
    // For a load the caption field holds the folder that the dialog opens in.
    QCOMPARE(rig.Prompts.Records.back().caption, rig.Dir.path());
}

void TestMainWindow::unreadableGameLeavesTheClockAtZero()
{
    Rig rig;
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(20);
    // A header read (75 seconds), then damaged records.
    const QString path = rig.WriteGame("bad.PKR", std::nullopt, 75);
    QByteArray bytes = testing_support::Get(path);
    // A 3 x 3 game is a header and nine records. Checking the size first makes sure that the cut
    // below falls where it is meant to.
    QCOMPARE(bytes.size(), pictures::SavedGameHeaderSize + 9 * pictures::SavedPieceRecordSize);
    // This leaves the header whole and eight records less ten bytes: the end is missing and the
    // last record is broken off, while the header with its 75 seconds can still be read.
    bytes.chop(pictures::SavedPieceRecordSize + 10);
    testing_support::Put(path, bytes);
    rig.Prompts.Files.push_back(path);
    rig.Frame->Command(CM_LOADGAME);
    QCOMPARE(rig.Prompts.Messages().size(), 1);  // the loader's own report
    // Refused before the board took any of it: the game goes on as it was.
    QVERIFY(!rig.Rules().NotPlaying);
    // The clock shows the 20 seconds of the running game, neither the 75 from the header nor zero.
    // No part of the refused file has reached it.
    QCOMPARE(rig.Clock->Shown(), QString("0:00:20"));
    QVERIFY(rig.Frame->ClockRunning());
    QVERIFY(!rig.Frame->PictureName());
    QVERIFY(!rig.Frame->GameFileName());
}

void TestMainWindow::pasteTakesThePictureOffTheClipboard()
{
    Rig rig;
    QApplication::clipboard()->clear();
    // Paste follows the clipboard at once: disabled when it is empty and enabled by the picture
    // below, with no other command in between.
    QVERIFY(!rig.Frame->Action(CM_PASTE)->isEnabled());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    QApplication::clipboard()->setImage(image);
    QVERIFY(rig.Frame->Action(CM_PASTE)->isEnabled());
    rig.Frame->Command(CM_SCRAMBLE);
    rig.Seconds(4);
    {
        CursorWatch watch(rig.Model(), rig.Window());  // start-up is not a command
        rig.Frame->Command(CM_PASTE);
        QVERIFY(watch.Seen > 0);
        QVERIFY(watch.AlwaysWaitCursor);
    }
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>("[clipboard]"));
    QCOMPARE(rig.Clock->Shown(), QString("0:00:00"));
    QVERIFY(!rig.Frame->ClockRunning());
    // After the paste the clipboard may offer no data object at all, so the pointer is checked
    // before its formats are asked for.
    const QMimeData* left = QApplication::clipboard()->mimeData();
    QVERIFY(!left || (!left->hasImage() && !left->hasFormat("image/bmp")));
    QVERIFY(!rig.Frame->Action(CM_PASTE)->isEnabled());
    // The best times need a file name to keep a list under, which a pasted picture does not have.
    QVERIFY(!rig.Frame->Action(CM_BESTTIMES)->isEnabled());
    QCOMPARE(rig.Model().Picture().size(), QSize(64, 48));
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Picture));
    QVERIFY(rig.Rules().NotPlaying);
    QCOMPARE(rig.Rules().CountMisplaced(), 0);
    // Zoomed to its own size and laid out: three columns of 21 pixels.
    QCOMPARE(rig.Window().Look.ZoomStep, 0);
    // 64 / 3 is 21 with one pixel left over, and 48 / 3 is exactly 16.
    QCOMPARE(rig.Pitch(), QSize(21, 16));
}

void TestMainWindow::failedPasteNamesNoPicture()
{
    Rig rig;
    // BMP bytes the reader refuses: a picture offered that cannot be taken.
    auto* offered = new QMimeData;
    // The data starts with the BMP mark, but the header after it is nonsense, so the format is
    // offered and yet cannot be decoded.
    offered->setData("image/bmp", QByteArray("BM") + QByteArray(60, '\x7f'));
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(offered);
    // Paste is enabled by the formats on offer, without decoding them. A bad picture therefore
    // shows only when the command runs.
    QVERIFY(rig.Frame->Action(CM_PASTE)->isEnabled());
    rig.Frame->Command(CM_PASTE);
    QCOMPARE(rig.Prompts.Messages(), QStringList{"Unable to copy image from clipboard."});
    QVERIFY(!rig.Frame->PictureName());
    QVERIFY(rig.Model().Picture().isNull());
    QCOMPARE(rig.Frame->Bars().MessageLabel()->text(), QString(" "));
}

void TestMainWindow::bestTimesShowsTheListOfTheBoard()
{
    Rig rig;
    rig.Frame->Command(CM_BESTTIMES);
    QCOMPARE(rig.Best->Calls.last(), QString("ShowDialog Alphabet 1"));
    const QString picture = rig.MakePicture("dog.bmp");
    rig.Choose(picture);
    rig.Frame->Command(CM_OPENIMAGE);
    rig.Frame->Command(CM_BESTTIMES);
    // The list of a picture is asked for by its full path, where a letter board uses the word
    // "Alphabet".
    QCOMPARE(rig.Best->Calls.last(), "ShowDialog " + picture + " 1");
}

void TestMainWindow::setEmptyIsOnlyForSlidingPuzzles()
{
    Rig rig;
    const QString picture = rig.MakePicture("fox.bmp");
    rig.Choose(picture);
    rig.Frame->Command(CM_OPENIMAGE);
    QVERIFY(rig.Frame->Action(CM_SETEMPTY)->isEnabled());
    // The picture is already open, so the change to jigsaw needs no dialog and nothing is queued
    // for one.
    rig.Frame->Command(CM_JIGSAW);
    QVERIFY(!rig.Frame->Action(CM_SETEMPTY)->isEnabled());
}

// Makes the application object, runs all the slots and returns the number of failures. The include
// after it brings in the generated code for Q_OBJECT, which a class defined in a source file needs
// at the end of that same file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
