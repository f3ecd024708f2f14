// The frame's View commands and the thumbnail: zoom and fit, the status bar.
#include "app/commands.h"
#include "app/main_window.h"
#include "view/puzzle.h"
#include "engine/types.h"
#include "pictures/thumbnail.h"

#include <QAction>
#include <QStatusBar>

namespace app {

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

} // namespace app
