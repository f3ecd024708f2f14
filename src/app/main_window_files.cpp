// Saved games, the clipboard picture, the recent files of the Game menu
// and the Best Times command.
#include "app/frame_helpers.h"
#include "app/game_texts.h"
#include "app/main_window.h"
#include "app/game_keeper.h"
#include "app/game_clock.h"
#include "view/puzzle.h"
#include "engine/types.h"
#include "pictures/saved_game.h"
#include "platform/prompts.h"
#include "platform/tick_source.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>

#include <algorithm>

namespace app {

namespace {

QStringList SavedGameFilters() { return {TMyWindow::tr("Pikora files (*.PKR)")}; }

} // namespace

void TMyWindow::CmPaste()
{
    bool ok;
    {
        WaitCursor wait;
        QClipboard* clipboard = QApplication::clipboard();
        ok = GameModel->PastePicture(clipboard ? clipboard->mimeData() : nullptr);
        // The picture is taken away from the clipboard, not copied.
        if (clipboard)
            clipboard->clear();
    }
    if (!ok)
        return;  // told; the game there was stays
    GameTime->Stop();
    GameTime->Reset();
    PictureNameValue = ClipboardName;
    GameFileNameValue.reset();
    RefreshThumbnail();
    BoardView->Refit();
    RefreshStatus();
    RefreshTypeChecks();
}

void TMyWindow::CmLoadGame()
{
    QString folder;
    if (PictureNameValue && !IsClipboardPicture())
        folder = FolderOf(*PictureNameValue);
    const std::optional<QString> path = Ask.OpenFileName(this, tr("Load Game"), SavedGameFilters(), folder);
    if (path)
        LoadGameFile(*path);
}

// The game goes on from the time it was saved at. A file refused (told
// to the player) leaves the game there was as it was, its clock running on.
bool TMyWindow::LoadGameFile(const QString& path, bool remember)
{
    WaitCursor wait;
    // A picture that has moved since the save: the player may point at it.
    pictures::PictureFinder ask;
    if (remember)
        ask = [this](const QString&, const QString& gameFolder) {
            QApplication::restoreOverrideCursor();
            std::optional<QString> chosen = RunOpenPicture(gameFolder);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return chosen;
        };
    const std::optional<pictures::LoadedGame> game = GameModel->LoadGame(path, ask);
    if (remember)
        RecentFiles.AddRecentFile(path);
    if (!game) {
        RefreshStatus();
        return false;
    }
    GameTime->Stop();
    PictureNameValue = game->PictureName;
    if (remember)
        GameFileNameValue = path;
    BoardView->Refit();
    // A game in progress always has a running clock.
    GameTime->StartAt(std::uint32_t(std::max(game->ElapsedSeconds, 0)));
    RefreshSizeChecks();
    RefreshTypeChecks();
    RefreshThumbnail();
    ClockFace->Invalidate();
    RefreshStatus();
    Kept->MoveMade();  // the new game takes the kept one's place
    return true;
}

void TMyWindow::CmSaveGame()
{
    QString folder;
    if (PictureNameValue && !IsClipboardPicture())
        folder = FolderOf(*PictureNameValue);
    else if (GameFileNameValue)
        folder = FolderOf(*GameFileNameValue);
    QString initial = ProposedSaveName(GameFileNameValue, PictureNameValue, Rules().GameKind);
    if (!folder.isEmpty() && !initial.isEmpty() && !QDir::isAbsolutePath(initial))
        initial = folder + "/" + initial;
    else if (initial.isEmpty())
        initial = folder;
    const std::optional<QString> path =
        Ask.SaveFileName(this, tr("Save Game"), SavedGameFilters(), initial, "PKR");
    if (!path)
        return;
    const int seconds = ElapsedSeconds(*ClockFace);
    const std::optional<QString> picture = PictureNameValue;
    GameModel->SaveGame(*path, picture ? &*picture : nullptr, seconds);
    RecentFiles.AddRecentFile(*path);  // a failed write has been reported; the name stays all the same
    GameFileNameValue = *path;
}

// ---- Recent files --------------------------------------------------------

void TMyWindow::CmRecent(int slot)
{
    const std::optional<QString> path = RecentFiles.Path(slot);
    if (!path)
        return;
    if (!RecentFileList::IsPicturePath(*path)) {
        LoadGameFile(*path);
        return;
    }
    if (OpenPictureFile(&*path)) {  // which moves the entry to the top
        PictureNameValue = *path;
        GameFileNameValue.reset();
        BoardView->Refit();
    }
}

void TMyWindow::CmBestTimes()
{
    const std::optional<QString> list = BestTimesList();
    if (list)
        BestTimes->ShowDialog(this, *list, Rules().PuzzleType);
}

} // namespace app
