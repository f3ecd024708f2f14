// The View, Options and Help commands on the real game: what each one is
// enabled for, the check marks and toggle buttons that mirror the board's
// flags, zoom against fitting, the bars, the thumbnail, the colour and font
// choosers, the manual, the web page (or the manual in its place) and the
// About box.
#include "app/help_menu.h"
#include "app/frame_bars.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "dialogs/about_dialog.h"
#include "dialogs/help_viewer.h"
#include "fake_frame.h"
#include "pictures/thumbnail.h"
#include "support/files.h"

#include <QAction>
#include <QDockWidget>
#include <QStatusBar>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using frame_test::Rig;
using namespace app;

// Checks the frame's View, Options and Help commands end to end. A test builds its own Rig, calls
// Frame->Command directly as a menu click would, then reads the outcome from the board's flags,
// the actions, the bars, the viewer or the recorded prompts. The prompts are scripted, so answers
// have to be queued before the command that asks for them. No state passes from one test to the
// next, but inside a test the order of commands matters, since later steps start from what earlier
// ones left.
class TestFrameOptions : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name: the function ending in _data fills the table,
    // and the slot of the same name then runs once for each row. Renaming one without the other
    // breaks the pair.
    void enablingFollowsTilesOrPicture_data();
    void enablingFollowsTilesOrPicture();
    void togglesMirrorTheBoardsFlags_data();
    void togglesMirrorTheBoardsFlags();
    void zoomLeavesFitting();
    void normalTurnsFittingOffOrZoomsToNormal();
    void statusBarToggles();
    void barsFloatAndDockAgain();
    void thumbnailFollowsTheCommandAndItsCloseBox();
    void thumbnailTakesEachNewPictureAndGoesWithTiles();
    void coloursStartFromTheBoardAndKeepTheirOwnTables();
    void cancelledChoosersChangeNothing();
    void fontKeepsFaceAndStyleWithItsColour();
    void helpOpensTheManualAtItsContents();
    void webSiteMinimizesAndOpensThePage();
    void webSiteThatCannotBeOpenedIsReported();
    void webSiteWithoutAnAddressShowsTheManual();
    void aboutRunsTheAboutBox();
};

void TestFrameOptions::enablingFollowsTilesOrPicture_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabled");
    // Tiles and Picture hold the expected enabled state of the command on a board of tiles and on
    // a board with a picture.
    const struct {
        int Command;
        bool Tiles, Picture;
    } table[] = {
        {CM_NORMAL, false, true},     {CM_ZOOMIN, false, true},      {CM_ZOOMOUT, false, true},
        {CM_FITIN, false, true},      {CM_SHOWFALSE, false, true},   {CM_THUMBNAIL, false, true},
        {CM_SETFONT, true, false},    {CM_PIECESCOLOR, true, false}, {CM_BACKCOLOR, true, true},
        {CM_3DEFFECT, true, true},    {CM_GRID, true, true},         {CM_SOUND, true, true},
        {CM_TOOLBARTOP, true, true},  {CM_TOOLBARLEFT, true, true},  {CM_TOOLBARFLOAT, true, true},
        {CM_STATUSBAR, true, true},   {CM_HELP, true, true},         {CM_WEBSITE, true, true},
        {CM_ABOUT, true, true},
    };
    for (const auto& row : table) {
        // One table line becomes two test rows. CM_SETFONT with {true, false} gives a "tiles" row
        // that expects it enabled and a "picture" row that expects it disabled. The command's
        // number is part of the row name, so a failure tells which command it was.
        QTest::addRow("%d tiles", row.Command) << false << row.Command << row.Tiles;
        QTest::addRow("%d picture", row.Command) << true << row.Command << row.Picture;
    }
}

void TestFrameOptions::enablingFollowsTilesOrPicture()
{
    QFETCH(bool, picture);
    QFETCH(int, command);
    QFETCH(bool, enabled);
    Rig rig;
    // A new Rig starts on tiles, so only the picture rows have anything to set up.
    if (picture) {
        rig.Choose(rig.MakePicture("cat.bmp"));
        rig.Frame->Command(CM_OPENIMAGE);
        // Without this check a picture that failed to open would leave the row testing the tiles
        // instead.
        QVERIFY(rig.Frame->PictureName());
    }
    QCOMPARE(rig.Frame->Action(command)->isEnabled(), enabled);
}

void TestFrameOptions::togglesMirrorTheBoardsFlags_data()
{
    QTest::addColumn<int>("command");
    QTest::addRow("3D effect") << int(CM_3DEFFECT);
    QTest::addRow("grid") << int(CM_GRID);
    QTest::addRow("sound") << int(CM_SOUND);
    QTest::addRow("false pieces") << int(CM_SHOWFALSE);
    QTest::addRow("fit in window") << int(CM_FITIN);
}

void TestFrameOptions::togglesMirrorTheBoardsFlags()
{
    QFETCH(int, command);
    Rig rig;
    // Reads the flag afresh at each call, so the same lambda serves before and after the command.
    // Sound lives with the rules, the other flags with the window's Look. CM_FITIN is the default
    // branch, so a command added to the rows needs a case of its own or it would be compared with
    // FitIn.
    const auto flag = [&] {
        switch (command) {
        case CM_3DEFFECT: return rig.Window().Look.Effect3D;
        case CM_GRID: return rig.Window().Look.ShowGrid;
        case CM_SOUND: return rig.Rules().SoundOn;
        case CM_SHOWFALSE: return rig.Window().Look.ShowFalse;
        default: return rig.Window().Look.FitIn;
        }
    };
    QAction* action = rig.Frame->Action(command);
    // Two rounds cover both switching on and switching off, whatever the flag's initial value, and
    // end where they began. CM_SHOWFALSE and CM_FITIN are expected to flip here too, although
    // their actions are disabled for tiles: Command is called directly, not through the action.
    for (int i = 0; i < 2; ++i) {
        const bool before = flag();
        QCOMPARE(action->isChecked(), before);
        rig.Frame->Command(command);
        QCOMPARE(flag(), !before);
        QCOMPARE(action->isChecked(), !before);
        if (command == CM_GRID) {  // the cells move apart or together
            const engine::TTombol& first = *rig.Rules().Pieces[0][0];
            // flag() is the new state here. With the grid shown a tile gives up one pixel of its
            // pitch for the line: at a pitch of 100 it is 99 wide, and 100 with the grid off.
            QCOMPARE(first.CellWidth, rig.Pitch().width() - (flag() ? 1 : 0));
        }
    }
    if (command == CM_SHOWFALSE) {
        // The toggle button is found by its object name, "button" followed by the command number,
        // so the bar has to keep naming its buttons that way.
        auto* button = rig.Frame->findChild<QToolButton*>(QString("button%1").arg(CM_SHOWFALSE));
        QVERIFY(button);
        QCOMPARE(button->isChecked(), action->isChecked());
    }
}

void TestFrameOptions::zoomLeavesFitting()
{
    Rig rig;
    rig.Choose(rig.MakePicture("cat.bmp"));  // only a picture zooms
    rig.Frame->Command(CM_OPENIMAGE);
    rig.Frame->Command(CM_FITIN);
    QVERIFY(rig.Window().Look.FitIn);
    // Taken while fitting is still on, because zooming in has to count on from this step and not
    // from the stretched size. Zooming out afterwards must return to exactly this step and to 300
    // pixels.
    const int step = rig.Window().Look.ZoomStep;
    rig.Frame->Command(CM_ZOOMIN);
    QVERIFY(!rig.Window().Look.FitIn);
    QVERIFY(!rig.Frame->Action(CM_FITIN)->isChecked());
    QCOMPARE(rig.Window().Look.ZoomStep, step + 1);
    QCOMPARE(rig.Window().Look.BoardRect.Width(), 330);  // 300 pixels at 1.1
    rig.Frame->Command(CM_ZOOMOUT);
    QCOMPARE(rig.Window().Look.ZoomStep, step);
    QCOMPARE(rig.Window().Look.BoardRect.Width(), 300);
}

void TestFrameOptions::normalTurnsFittingOffOrZoomsToNormal()
{
    Rig rig;
    rig.Choose(rig.MakePicture("cat.bmp"));  // only a picture zooms
    rig.Frame->Command(CM_OPENIMAGE);
    rig.Frame->Command(CM_FITIN);
    QVERIFY(rig.Window().Look.BoardRect.Width() > 300);  // stretched over the window
    // With fitting on, this command only ends the fitting. The second use below, with fitting
    // already off, takes the other path and resets the zoom step.
    rig.Frame->Command(CM_NORMAL);
    QVERIFY(!rig.Window().Look.FitIn);
    QVERIFY(!rig.Frame->Action(CM_FITIN)->isChecked());
    // Turning fitting off is the board's own zoom: the picture at its size.
    QCOMPARE(rig.Window().Look.ZoomStep, 0);
    QCOMPARE(rig.Window().Look.BoardRect.Width(), 300);
    // Moves the step away from 0 first, so that the second CM_NORMAL has something to undo.
    rig.Frame->Command(CM_ZOOMIN);
    QCOMPARE(rig.Window().Look.ZoomStep, 1);
    rig.Frame->Command(CM_NORMAL);
    QCOMPARE(rig.Window().Look.ZoomStep, 0);
    QCOMPARE(rig.Window().Look.BoardRect.Width(), 300);
}

void TestFrameOptions::statusBarToggles()
{
    Rig rig;
    QVERIFY(rig.Frame->statusBar()->isVisible());
    QVERIFY(rig.Frame->Action(CM_STATUSBAR)->isChecked());
    rig.Frame->Command(CM_STATUSBAR);
    QVERIFY(!rig.Frame->statusBar()->isVisible());
    QVERIFY(!rig.Frame->Action(CM_STATUSBAR)->isChecked());
    rig.Frame->Command(CM_STATUSBAR);
    QVERIFY(rig.Frame->statusBar()->isVisible());
    QVERIFY(rig.Frame->Action(CM_STATUSBAR)->isChecked());

    // While the frame is hidden nothing in it is visible; the check mark
    // still follows the bar.
    rig.Frame->hide();
    // isVisible() is false for a bar inside a hidden frame, so a toggle that relied on it would
    // take the bar for switched off and turn it on here instead of off.
    rig.Frame->Command(CM_STATUSBAR);
    QVERIFY(!rig.Frame->Action(CM_STATUSBAR)->isChecked());
    rig.Frame->Command(CM_STATUSBAR);
    QVERIFY(rig.Frame->Action(CM_STATUSBAR)->isChecked());
    // Showing the frame again proves that the bar itself was switched back on, not just its check
    // mark.
    rig.Frame->show();
    QVERIFY(rig.Frame->statusBar()->isVisible());
}

void TestFrameOptions::barsFloatAndDockAgain()
{
    Rig rig;
    rig.Frame->Command(CM_TOOLBARFLOAT);
    QDockWidget* tools = rig.Frame->Bars().ToolBar();
    QDockWidget* timer = rig.Frame->Bars().TimerBar();
    QVERIFY(tools->isFloating());
    QVERIFY(timer->isFloating());
    QVERIFY(timer->y() < tools->y());  // the clock hangs above the buttons
    // Docking at the left moves the buttons only and the clock goes on floating. Docking at the
    // top, further down, brings both back. The steps build on each other: the clock floats here
    // only because of CM_TOOLBARFLOAT above.
    rig.Frame->Command(CM_TOOLBARLEFT);
    QVERIFY(!tools->isFloating());
    QCOMPARE(rig.Frame->dockWidgetArea(tools), Qt::LeftDockWidgetArea);
    QVERIFY(timer->isFloating());
    rig.Frame->Command(CM_TOOLBARTOP);
    QVERIFY(!tools->isFloating());
    QVERIFY(!timer->isFloating());
    QCOMPARE(rig.Frame->dockWidgetArea(tools), Qt::TopDockWidgetArea);
    QCOMPARE(rig.Frame->dockWidgetArea(timer), Qt::TopDockWidgetArea);
}

void TestFrameOptions::thumbnailFollowsTheCommandAndItsCloseBox()
{
    Rig rig;
    rig.Choose(rig.MakePicture("cat.bmp", 640, 480));
    rig.Frame->Command(CM_OPENIMAGE);
    auto* button = rig.Frame->findChild<QToolButton*>(QString("button%1").arg(CM_THUMBNAIL));
    QVERIFY(button);

    rig.Frame->Command(CM_THUMBNAIL);
    // A QPointer turns null when its object is destroyed, which lets the test tell a window that
    // was really deleted from one the frame has merely let go of.
    QPointer<pictures::TOrgWindow> shown = rig.Frame->Thumbnail();
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->windowTitle(), QString("Thumbnail"));
    // Half the picture's size each way: 640x480 gives 320x240.
    QCOMPARE(shown->size(), QSize(320, 240));
    QVERIFY(rig.Frame->Action(CM_THUMBNAIL)->isChecked());
    QVERIFY(button->isChecked());

    // The close box is the command once more.
    shown->close();
    QVERIFY(!rig.Frame->Thumbnail());
    QVERIFY(!rig.Frame->Action(CM_THUMBNAIL)->isChecked());
    QVERIFY(!button->isChecked());
    // The frame forgets the window at once, but the window is deleted through a posted event. No
    // event loop runs here to deliver it, so it is sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown);

    rig.Frame->Command(CM_THUMBNAIL);
    QVERIFY(rig.Frame->Thumbnail());
    // This time the window is closed by the command itself, the other way to end it.
    rig.Frame->Command(CM_THUMBNAIL);
    QVERIFY(!rig.Frame->Thumbnail());
}

void TestFrameOptions::thumbnailTakesEachNewPictureAndGoesWithTiles()
{
    Rig rig;
    rig.Choose(rig.MakePicture("small.bmp", 200, 100));
    rig.Frame->Command(CM_OPENIMAGE);
    rig.Frame->Command(CM_THUMBNAIL);
    QCOMPARE(rig.Frame->Thumbnail()->size(), QSize(100, 50));
    // The thumbnail is still open, so the new picture must reach it without another CM_THUMBNAIL:
    // 400x300 shows as 200x150 in place of 100x50.
    rig.Choose(rig.MakePicture("big.bmp", 400, 300));
    rig.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(rig.Frame->Thumbnail()->size(), QSize(200, 150));
    rig.Frame->Command(CM_NUMERIC);
    QVERIFY(!rig.Frame->Thumbnail());
    QVERIFY(!rig.Frame->Action(CM_THUMBNAIL)->isChecked());
}

void TestFrameOptions::coloursStartFromTheBoardAndKeepTheirOwnTables()
{
    Rig rig;
    rig.Window().SetPiecesColor(0x123456);
    QCOMPARE(rig.Window().BackgroundColor(), 0x808040u);  // the settings' default
    platform::CustomColors mine{};
    mine[0] = 0xABCDEF;
    // One answer for each of the four choosers below, in order: tiles, background, tiles,
    // background. The last two are cancelled, as they are opened only to see which custom colours
    // they are offered.
    rig.Prompts.Colors = {0x00FF00, 0x0000FF, std::nullopt, std::nullopt};
    // Only the first chooser hands back custom colours, so 0xABCDEF may turn up later in the tile
    // dialog alone.
    rig.Prompts.CustomColorsChosen = {mine};

    rig.Frame->Command(CM_PIECESCOLOR);
    // The record's text is the colour the chooser started from, in hexadecimal.
    QCOMPARE(rig.Prompts.Records.back().text, QString("123456"));
    QCOMPARE(rig.Prompts.LastCustomColors[1], 0x800000u);  // the standard table on first use
    QCOMPARE(rig.Prompts.LastCustomColors[15], 0xFFFFFFu);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(rig.Rules().Pieces[r][c]->Color, 0x00FF00u);

    rig.Frame->Command(CM_BACKCOLOR);
    QCOMPARE(rig.Prompts.Records.back().text, QString("808040"));
    QCOMPARE(rig.Prompts.LastCustomColors[0], 0x000000u);  // its own table, not the tiles'
    QCOMPARE(rig.Window().BackgroundColor(), 0x0000FFu);
    // Repainted: the gap of the grid between two tiles shows the new colour
    // (0x00BBGGRR, so red).
    const engine::TTombol& first = *rig.Rules().Pieces[0][0];
    const QImage shown = rig.Window().grab().toImage();
    // CellX + CellWidth is the first pixel to the right of the tile: a tile at 10 that is 99 wide
    // covers 10 to 108, and the gap is 109. Half the height keeps the sample away from the
    // horizontal gaps.
    QCOMPARE(QColor(shown.pixel(first.CellX + first.CellWidth, first.CellY + first.CellHeight / 2)), QColor(Qt::red));

    // The colour the player defined in the tile dialog stays there for the run.
    rig.Frame->Command(CM_PIECESCOLOR);
    QCOMPARE(rig.Prompts.LastCustomColors[0], 0xABCDEFu);
    rig.Frame->Command(CM_BACKCOLOR);
    QCOMPARE(rig.Prompts.LastCustomColors[0], 0x000000u);
}

void TestFrameOptions::cancelledChoosersChangeNothing()
{
    Rig rig;
    // Both colours are set to values unlike the defaults, so a cancel that fell back to a default
    // would be noticed as well.
    rig.Window().SetPiecesColor(0x111111);
    rig.Window().SetBackgroundColor(0x222222);
    const platform::FontDescription font = rig.Window().Font;
    const engine::TColor labels = rig.Window().Look.FontColor;
    const QImage before = rig.Window().grab().toImage();
    rig.Prompts.Colors = {std::nullopt, std::nullopt};
    rig.Prompts.Fonts = {std::nullopt};
    rig.Frame->Command(CM_PIECESCOLOR);
    rig.Frame->Command(CM_BACKCOLOR);
    rig.Frame->Command(CM_SETFONT);
    QCOMPARE(rig.Rules().Pieces[0][0]->Color, 0x111111u);
    QCOMPARE(rig.Window().BackgroundColor(), 0x222222u);
    QVERIFY(rig.Window().Font == font);
    QCOMPARE(rig.Window().Look.FontColor, labels);
    // Comparing the whole picture of the board also catches a change that shows in the drawing but
    // in none of the values checked above.
    QCOMPARE(rig.Window().grab().toImage(), before);
}

void TestFrameOptions::fontKeepsFaceAndStyleWithItsColour()
{
    Rig rig;
    QCOMPARE(rig.Window().Look.FontColor, 0xFF0000u);  // the settings' default
    platform::FontDescription chosen;
    chosen.lfFaceName = "DejaVu Serif";
    chosen.lfWeight = 700;
    chosen.lfItalic = true;
    chosen.lfHeight = 48;  // a 36-point size: the board sizes letters itself
    rig.Prompts.Fonts = {chosen};
    rig.Prompts.FontColors = {0x0000FF};
    rig.Frame->Command(CM_SETFONT);
    // For the font chooser the record carries the starting face as its text and the starting
    // colour, in hexadecimal, as its caption.
    QCOMPARE(rig.Prompts.Records.back().text, QString("Arial"));      // starts from the board's font
    QCOMPARE(rig.Prompts.Records.back().caption, QString("ff0000"));  // and its colour
    QCOMPARE(QString::fromStdString(rig.Window().Font.lfFaceName), QString("DejaVu Serif"));
    QCOMPARE(rig.Window().Font.lfWeight, 700);
    QVERIFY(rig.Window().Font.lfItalic);
    QCOMPARE(rig.Window().Look.FontColor, 0x0000FFu);
    // The description stored above is only the request; this checks that the face also reaches the
    // font made for the labels.
    QCOMPARE(rig.Window().LabelFont().family(), QString("DejaVu Serif"));
}

void TestFrameOptions::helpOpensTheManualAtItsContents()
{
    Rig rig;
    // The frame is placed before the help is opened, because the viewer's position is worked out
    // from it.
    rig.Frame->setGeometry(60, 40, 700, 500);
    rig.Frame->Command(CM_HELP);
    dialogs::HelpViewer* help = rig.Frame->HelpPages().Viewer();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    // Over the frame's centre and inside the screen, not in a corner over
    // the toolbar; off by no more than its own borders, which are not known
    // before it is first shown.
    const QRect shown = help->frameGeometry(), frame = rig.Frame->frameGeometry();
    // The tolerance is the width of one side border plus a pixel for rounding: an outer width of
    // 708 around 700 gives 8 / 2 + 1 = 5.
    const int border = (shown.width() - help->width()) / 2 + 1;
    QVERIFY(help->screen()->availableGeometry().contains(shown));
    QVERIFY2(qAbs(shown.center().x() - frame.center().x()) <= border
                 && qAbs(shown.center().y() - frame.center().y()) <= border,
             qPrintable(QString("help at %1,%2 %5x%6, frame centre %3,%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(frame.center().x())
                            .arg(frame.center().y())
                            .arg(shown.width())
                            .arg(shown.height())));
    const QUrl contents = help->Browser()->source();
    QVERIFY(!help->Browser()->toPlainText().isEmpty());
    QVERIFY(!help->Browser()->toPlainText().contains("could not be opened"));
    // Hidden first, so that finding it visible afterwards proves the command brought the same
    // viewer back.
    help->hide();
    rig.Frame->Command(CM_HELP);  // the same viewer, back at its contents
    QCOMPARE(rig.Frame->HelpPages().Viewer(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Browser()->source(), contents);
    // It belongs to the frame and goes with it.
    QPointer<dialogs::HelpViewer> alive = help;
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QVERIFY(!alive);
}

namespace {

// A frame whose settings name the product's web page.
void StartWithWebSite(Rig& rig)
{
    // The file has to be in place before Start, since the frame takes the address from its
    // settings as it starts. Callers therefore create the Rig with Rig::Later.
    testing_support::Put(rig.Dir.path() + "/pikora.ini", "[PIKORA]\nWEBSITE=https://example.com/pikora\n");
    rig.Start();
}

} // namespace

void TestFrameOptions::webSiteMinimizesAndOpensThePage()
{
    Rig rig(Rig::Later);
    StartWithWebSite(rig);
    rig.Frame->Command(CM_WEBSITE);
    QCOMPARE(rig.Opened, QList<QUrl>{QUrl("https://example.com/pikora")});
    QVERIFY(rig.Frame->isMinimized());
    // The manual stands in for the page only when no address is set, so no viewer may have been
    // made.
    QVERIFY(!rig.Frame->HelpPages().Viewer());
}

void TestFrameOptions::webSiteThatCannotBeOpenedIsReported()
{
    Rig rig(Rig::Later);
    StartWithWebSite(rig);
    // The attempt is still recorded in Opened but reports failure. The frame must then stay as it
    // is, so that minimizing depends on the page having opened.
    rig.UrlOpens = false;
    rig.Frame->Command(CM_WEBSITE);
    QCOMPARE(rig.Opened.size(), 1);
    QVERIFY(!rig.Frame->isMinimized());
    QCOMPARE(rig.Prompts.Messages(), QStringList{"Unable to open https://example.com/pikora."});
}

// Until the product has a page of its own: the manual's start page, and the
// frame stays where it is.
void TestFrameOptions::webSiteWithoutAnAddressShowsTheManual()
{
    Rig rig;
    QVERIFY(rig.Frame->HelpPages().WebSite().isEmpty());
    rig.Frame->Command(CM_WEBSITE);
    QVERIFY(rig.Opened.isEmpty());
    QVERIFY(!rig.Frame->isMinimized());
    QVERIFY(rig.Prompts.Messages().isEmpty());
    dialogs::HelpViewer* help = rig.Frame->HelpPages().Viewer();
    QVERIFY(help && help->isVisible());
    QVERIFY(!help->Browser()->toPlainText().isEmpty());
    const QUrl shown = help->Browser()->source();
    // Leads the viewer away to another page, so that the comparison after CM_HELP shows a real
    // return and not a page that never changed.
    help->Browser()->setSource(QUrl("qrc:/help/menus.html"));
    rig.Frame->Command(CM_HELP);  // Help contents: the same page
    QCOMPARE(help->Browser()->source(), shown);
}

void TestFrameOptions::aboutRunsTheAboutBox()
{
    Rig rig;
    bool seen = false;
    // Runs in place of the user when the dialog is opened. If no dialog came up, seen would stay
    // false and the test would fail; a dialog of another type fails the cast with the same result.
    rig.Prompts.Dialogs.push_back([&seen](QDialog& d) {
        seen = qobject_cast<dialogs::TAboutDialog*>(&d) != nullptr;
        return int(QDialog::Accepted);
    });
    rig.Frame->Command(CM_ABOUT);
    QVERIFY(seen);
}

// Provides main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestFrameOptions)
#include "test_frame_options.moc"
