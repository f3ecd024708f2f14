// The frame's View, Options and Help commands: zoom and fit, the bars, the
// board's option flags with their check marks, the thumbnail, font and
// colours, the manual, the product page and the About box.
#include "app/commands.h"
#include "app/main_window.h"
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
    BoardLink->SetFitIn(!BoardLink->FitIn());
    Action(CM_FITIN)->setChecked(BoardLink->FitIn());
}

void TMyWindow::CmNormal()
{
    if (BoardLink->FitIn())
        ToggleFitIn();
    else
        BoardLink->Zoom(0);
}

// A zoom step always leaves fitting: the player asked for a size of his own.
void TMyWindow::CmZoom(int direction)
{
    FitPending = false;
    if (BoardLink->FitIn())
        BoardLink->SetFitIn(false);
    BoardLink->Zoom(direction);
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
    BoardLink->SetShowFalse(!BoardLink->ShowFalse());
    Action(CM_SHOWFALSE)->setChecked(BoardLink->ShowFalse());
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
    ThumbnailWindow = new pictures::TOrgWindow(this, "Thumbnail", BoardLink->Bitmap());
    connect(ThumbnailWindow, &pictures::TOrgWindow::CloseRequested, this, [this] { Command(CM_THUMBNAIL); });
    ThumbnailWindow->showNormal();
    Action(CM_THUMBNAIL)->setChecked(true);
}

void TMyWindow::RefreshThumbnail()
{
    if (ThumbnailWindow)
        ThumbnailWindow->SetBitmap(BoardLink->Bitmap());
}

void TMyWindow::CmSetFont()
{
    // Only the face, weight and style count: the board sizes the letters
    // from its cells, so a size chosen in the dialog changes nothing.
    platform::TLogFont font = BoardLink->Font();
    std::uint32_t color = BoardLink->FontColor();
    if (platform::Prompts().ChooseFont(this, font, color))
        BoardLink->SetFont(font, color);
}

void TMyWindow::CmPiecesColor()
{
    if (!TileColorsFilled) {
        TileColors = StandardColors;
        TileColorsFilled = true;
    }
    if (const auto color = platform::Prompts().ChooseColor(this, BoardLink->PiecesColor(), TileColors))
        BoardLink->SetPiecesColor(*color);
}

void TMyWindow::CmBackColor()
{
    if (!BackColorsFilled) {
        BackColors = StandardColors;
        BackColorsFilled = true;
    }
    if (const auto color = platform::Prompts().ChooseColor(this, BoardLink->BackgroundColor(), BackColors)) {
        BoardLink->SetBackgroundColor(*color);
        BoardLink->Repaint(true);
    }
}

void TMyWindow::Cm3DEffect()
{
    BoardLink->Set3DEffect(!BoardLink->Effect3D());
    Action(CM_3DEFFECT)->setChecked(BoardLink->Effect3D());
}

void TMyWindow::CmGrid()
{
    BoardLink->SetShowGrid(!BoardLink->ShowGrid());
    BoardLink->SizeBoard();  // the cells move apart or together
    Action(CM_GRID)->setChecked(BoardLink->ShowGrid());
}

void TMyWindow::CmSound()
{
    BoardLink->SetSoundOn(!BoardLink->SoundOn());
    Action(CM_SOUND)->setChecked(BoardLink->SoundOn());
}

void TMyWindow::CmHelp()
{
    // A child window of the frame, so it closes with it.
    if (!Help)
        Help = HelpContents.isEmpty() ? new dialogs::THelpViewer(this) : new dialogs::THelpViewer(this, HelpContents);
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
    platform::Prompts().Message(this, "Unable to open " + page.toString() + ".", "Pikora", platform::MsgIcon::Warning);
}

void TMyWindow::CmAbout()
{
    dialogs::TAboutDialog about(this);
    platform::Prompts().Exec(about);
}

} // namespace app
