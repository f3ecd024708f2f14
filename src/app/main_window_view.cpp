// The frame's View, Options and Help commands: zoom and fit, the bars, the
// board's option flags with their check marks, the thumbnail, font and
// colours, the manual, the product page and the About box.
#include "app/commands.h"
#include "app/main_window.h"
#include "app/frame_bars.h"
#include "view/puzzle.h"
#include "dialogs/about_dialog.h"
#include "dialogs/help_viewer.h"
#include "engine/types.h"
#include "pictures/thumbnail.h"
#include "platform/prompts.h"

#include <QAction>
#include <QDesktopServices>
#include <QStatusBar>

namespace app {

namespace {

// The sixteen colours a colour dialog offers on its first use in a run, as
// 0x00BBGGRR values.
constexpr platform::CustomColors StandardColors = {
    0x000000, 0x800000, 0x008000, 0x000080, 0x800080, 0x008080, 0x808000, 0x808080,
    0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFFFFFF,
};

} // namespace

void TMyWindow::ToggleFitIn()
{
    BoardView->SetFitIn(!BoardView->Look.FitIn);
    Action(CM_FITIN)->setChecked(BoardView->Look.FitIn);
}

void TMyWindow::CmNormal()
{
    if (BoardView->Look.FitIn)
        ToggleFitIn();
    else
        BoardView->Zoom(0);
}

// A zoom step always leaves fitting: the player asked for a size of his own.
void TMyWindow::CmZoom(int direction)
{
    FitPending = false;
    if (BoardView->Look.FitIn)
        BoardView->SetFitIn(false);
    BoardView->Zoom(direction);
    Action(CM_FITIN)->setChecked(false);
}

void TMyWindow::CmStatusBar()
{
    // Hidden, not visible: every child of a frame not yet shown is invisible.
    statusBar()->setHidden(!statusBar()->isHidden());
    Action(CM_STATUSBAR)->setChecked(!statusBar()->isHidden());
}

void TMyWindow::CmShowFalse()
{
    BoardView->SetShowFalse(!BoardView->Look.ShowFalse);
    Action(CM_SHOWFALSE)->setChecked(BoardView->Look.ShowFalse);
}

void TMyWindow::ToggleThumbnail()
{
    if (ThumbnailWindow) {
        // Not deleted at once: the request may come from the window's own
        // close event, which is still running.
        ThumbnailWindow->hide();
        ThumbnailWindow->deleteLater();
        ThumbnailWindow = nullptr;
        Action(CM_THUMBNAIL)->setChecked(false);
        return;
    }
    ThumbnailWindow = new pictures::TOrgWindow(this, tr("Thumbnail"), GameModel->Picture());
    connect(ThumbnailWindow, &pictures::TOrgWindow::CloseRequested, this, [this] { Command(CM_THUMBNAIL); });
    ThumbnailWindow->showNormal();
    Action(CM_THUMBNAIL)->setChecked(true);
}

void TMyWindow::RefreshThumbnail()
{
    if (ThumbnailWindow)
        ThumbnailWindow->SetBitmap(GameModel->Picture());
}

void TMyWindow::SetLabelFont(const platform::FontDescription& font, std::uint32_t color)
{
    platform::FontDescription lf = font;
    BoardView->SetFont(lf, color);
}

void TMyWindow::CmSetFont()
{
    // Only the face, weight and style count: the board sizes the letters
    // from its cells, so a size chosen in the dialog changes nothing.
    platform::FontDescription font = BoardView->Font;
    std::uint32_t color = BoardView->Look.FontColor;
    if (platform::Prompts().ChooseFont(this, font, color))
        SetLabelFont(font, color);
}

void TMyWindow::CmPiecesColor()
{
    if (!TileColorsFilled) {
        TileColors = StandardColors;
        TileColorsFilled = true;
    }
    if (const auto color = platform::Prompts().ChooseColor(this, Rules().Pieces[0][0]->Color, TileColors))
        BoardView->SetPiecesColor(*color);
}

void TMyWindow::CmBackColor()
{
    if (!BackColorsFilled) {
        BackColors = StandardColors;
        BackColorsFilled = true;
    }
    if (const auto color = platform::Prompts().ChooseColor(this, BoardView->BackgroundColor(), BackColors)) {
        BoardView->SetBackgroundColor(*color);
        BoardView->InvalidateBoard(true);
    }
}

void TMyWindow::Cm3DEffect()
{
    BoardView->Set3DEffect(!BoardView->Look.Effect3D);
    Action(CM_3DEFFECT)->setChecked(BoardView->Look.Effect3D);
}

void TMyWindow::CmGrid()
{
    BoardView->Look.ShowGrid = !BoardView->Look.ShowGrid;
    BoardView->SizeBoard();  // the cells move apart or together
    Action(CM_GRID)->setChecked(BoardView->Look.ShowGrid);
}

void TMyWindow::CmSound()
{
    Rules().SoundOn = !Rules().SoundOn;
    Action(CM_SOUND)->setChecked(Rules().SoundOn);
}

void TMyWindow::CmHelp()
{
    // A child window of the frame, so it closes with it.
    if (!Help)
        Help = HelpContents.isEmpty() ? new dialogs::HelpViewer(this) : new dialogs::HelpViewer(this, HelpContents);
    Help->ShowContents();
}

void TMyWindow::CmWebSite()
{
    // Until the product has a page of its own, the manual stands in for it.
    if (WebSiteAddress.isEmpty()) {
        CmHelp();
        return;
    }
    // Out of the browser's way; losing the focus pauses a running clock.
    const Qt::WindowStates before = windowState();
    showMinimized();
    const QUrl page(WebSiteAddress);
    const bool opened = OpenUrl ? OpenUrl(page) : QDesktopServices::openUrl(page);
    if (opened)
        return;
    // Without a browser the desktop says nothing: the frame must not just
    // vanish into the task bar.
    setWindowState(before);
    platform::Prompts().Message(this, tr("Unable to open %1.").arg(page.toString()), "Pikora", platform::MsgIcon::Warning);
}

void TMyWindow::CmAbout()
{
    dialogs::TAboutDialog about(this);
    platform::Prompts().Exec(about);
}

} // namespace app

namespace app {

void TMyWindow::DockToolbarTop() { Bars->DockTop(); }

void TMyWindow::DockToolbarLeft() { Bars->DockLeft(); }

void TMyWindow::FloatBars() { Bars->Float(); }

} // namespace app
