// The frame's start-up after the settings: the window first, then the file
// named on the command line, the game kept at the last exit or the
// settings' picture; the refit of that picture once the window manager has
// given the frame its real size.
#include "app/frame_helpers.h"
#include "app/given_file.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/game_clock.h"
#include "view/puzzle.h"
#include "engine/types.h"
#include "app/assist_commands.h"
#include "app/game_keeper.h"
#include "platform/prompts.h"
#include "pictures/picture_loader.h"
#include "platform/profile.h"

#include <QApplication>
#include <algorithm>
#include <QFileInfo>

#include <utility>

namespace app {

// The end of RestoreSettings.
void TMyWindow::PrepareStart()
{
    setAcceptDrops(true);
    Start->Prepare();
}

void TMyWindow::RestoreGame()
{
    const QString kept = Kept->Path();
    Kept->RemoveLeftovers();
    if (const std::optional<QString> file = Start->TakeFile()) {
        // The kept game stays for the next plain start: it is replaced only
        // once a new game starts on the board.
        if (OpenGivenFile(*file)) {
            FitPending = true;
            return;
        }
        // The start goes on as it would have without the file.
        GameTime->Stop();
        GameTime->Reset();
        PictureNameValue.reset();
        GameFileNameValue.reset();
        RestoreBoard(platform::Profile::Load(SettingsPath()));
    }
    if (!QFileInfo(kept).isFile() || !ResumeKeptGame(kept))
        OpenRestoredPicture();
    FitPending = true;
}

void TMyWindow::OpenRestoredPicture()
{
    if (!RestoredPicture)
        return;
    const QString file = *RestoredPicture;
    PictureNameValue = file;
    if (OpenPictureFile(&file)) {  // one that cannot be read gives letters
        BoardView->Refit();
        RefreshStatus();
    }
}

// Loaded as Load game loads a file, but it stays no file of the player's:
// it is neither GameFileName (Save game proposes the picture's name, as for
// any new game) nor a recent file. It stays on disk until its game ends, so
// a crash in the resumed game does not lose it.
bool TMyWindow::ResumeKeptGame(const QString& path)
{
    WaitCursor wait;
    bool pictureLost = false;
    const pictures::PictureFinder ask = [this](const QString&, const QString& gameFolder) {
        QApplication::restoreOverrideCursor();
        std::optional<QString> chosen = RunOpenPicture(gameFolder);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return chosen;
    };
    const std::optional<pictures::ResumedGame> resumed = GameModel->ResumeKeptGame(path, ask, &pictureLost);
    if (!resumed) {
        // Damaged: told, and dropped. A picture not found (a drive not
        // mounted yet) keeps it for the next start.
        if (!pictureLost)
            Kept->Drop();
        return false;
    }
    Kept->Resumed();
    PictureNameValue = resumed->Game.PictureName;
    GameFileNameValue.reset();
    BoardView->Refit();
    GameTime->StartAt(std::uint32_t(std::max(resumed->Game.ElapsedSeconds, 0)));
    RefreshSizeChecks();
    RefreshTypeChecks();
    RefreshThumbnail();
    ClockFace->Invalidate();
    RefreshStatus();
    return true;
}

bool TMyWindow::OpenGivenFile(const QString& path)
{
    switch (ClassifyGivenFile(path)) {
    case GivenFile::Picture: {
        // The steps of Open image after its dialog.
        const bool opened = OpenPictureFile(&path);
        if (opened) {
            PictureNameValue = path;
            GameFileNameValue.reset();
            BoardView->Refit();
            RefreshStatus();
        }
        RefreshTypeChecks();
        return opened;
    }
    case GivenFile::SavedGame:
        return LoadGameFile(path);
    case GivenFile::Other:
        break;
    }
    pictures::ReportUnableToOpen(Ask, this, path);
    return false;
}

void TMyWindow::OpenHandedFile(const QString& path)
{
    Start->Finish();  // a start's own game first, so the file is not overwritten
    Assists->StopSolving();
    OpenGivenFile(path);
    EnableCommands();
}

// The window manager places the frame (title bar, panels) after it has been
// shown, so the size a start fitted its picture to may not be the one the
// player sees; until the player picks a zoom of his own, the picture follows.
void TMyWindow::FitAfterResize()
{
    // Bars floated or docked elsewhere give the board more room than its
    // picture was held for: read it again at the new size.
    GameModel->HoldFor(GameModel->HeldBoundNow());
    if (!FitPending || BoardView->Look.FitIn || Rules().GameKind != engine::Picture || GameModel->Picture().isNull())
        return;
    BoardView->Refit();
}

} // namespace app
