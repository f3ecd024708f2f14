// The game commands: scramble, open a picture, tiles, sizes and puzzle
// types, and the board set-up dialogs, with the shared steps that keep
// the frame, the board and the clock in line.
#include "app/commands.h"
#include "app/frame_helpers.h"
#include "app/game_texts.h"
#include "app/main_window.h"
#include "app/game_keeper.h"
#include "app/player_extras.h"
#include "app/game_clock.h"
#include "view/puzzle.h"
#include "dialogs/empty_dialog.h"
#include "engine/board.h"
#include "engine/solver.h"
#include "engine/types.h"
#include "platform/prompts.h"
#include "platform/tick_source.h"

#include <QAction>
#include <QStandardPaths>

namespace app {

// A picture that cannot be read leaves the game there is as it was; only
// a picture game without its picture (a start's) falls back to letters.
bool TMyWindow::OpenPictureFile(const QString* name)
{
    const std::optional<QString> path = name ? std::optional<QString>(*name) : std::nullopt;
    bool ok;
    {
        WaitCursor wait;
        ok = GameModel->OpenPicture(path ? &*path : nullptr, true);
        if (ok)
            GameTime->Stop();
        RefreshThumbnail();
    }
    if (ok) {
        GameTime->Reset();
        RefreshStatus();
        if (path && *path != ClipboardName)
            RecentFiles.AddRecentFile(*path);
    } else if (Rules().GameKind == engine::Picture && GameModel->Picture().isNull()) {
        StartTileGame(engine::Alphabet);  // the board has told the user why
    }
    RefreshTypeChecks();
    return ok;
}

void TMyWindow::StartTileGame(int kind)
{
    WaitCursor wait;
    GameTime->Reset();
    GameTime->Stop();
    PictureNameValue.reset();
    GameFileNameValue.reset();
    if (ThumbnailWindow)
        ToggleThumbnail();  // tiles have no picture to show
    const int oldKind = Rules().GameKind;
    Rules().SetGameKind(std::uint8_t(kind));
    Rules().SetPuzzleType(std::uint8_t(engine::Sliding));
    GameModel->OpenPicture(nullptr, true);
    if (oldKind == engine::Picture) {
        BoardView->Refit();
    }
    GameTime->Stop();
    GameTime->Reset();
    RefreshStatus();
    RefreshTypeChecks();
}

void TMyWindow::RestartPicture()
{
    const std::optional<QString> name = PictureNameValue;
    // The picture gone from its file: the board starts again on the one it has.
    if (!OpenPictureFile(name ? &*name : nullptr) && !GameModel->Picture().isNull())
        OpenPictureFile(nullptr);
    GameTime->Stop();
}

void TMyWindow::RefreshSizeChecks()
{
    for (int id = CM_SIZE3; id <= CM_SIZE15; ++id)
        Action(id)->setChecked(false);
    Action(CM_CUSTOMPIECES)->setChecked(false);
    const int x = Rules().PiecesX, y = Rules().PiecesY;
    if (x == y && x <= 15 && x >= 3)
        Action(CommandOfSize(x))->setChecked(true);
    else
        Action(CM_CUSTOMPIECES)->setChecked(true);
}

void TMyWindow::RefreshTypeChecks()
{
    for (int id : {CM_ALPHABET, CM_NUMERIC, CM_JIGSAW, CM_SLIDING})
        Action(id)->setChecked(false);
    if (Rules().PuzzleType == engine::Sliding)
        Action(CM_SLIDING)->setChecked(true);
    else
        Action(CM_JIGSAW)->setChecked(true);
    if (Rules().GameKind == engine::Alphabet)
        Action(CM_ALPHABET)->setChecked(true);
    else if (Rules().GameKind == engine::Numeric)
        Action(CM_NUMERIC)->setChecked(true);
}

void TMyWindow::CmScramble()
{
    Extra->EndPause();
    Rules().Scramble();
    // A 4 x 4 game's first hint is optimal only once the search's tables
    // are built; they are built in their own thread from now on.
    if (Rules().IsSliding() && Rules().PiecesX == 4 && Rules().PiecesY == 4)
        engine::PrepareTables();
    Rules().RedrawPieces();
    GameTime->Reset();
    RefreshStatus();
    GameTime->Start();
    Extra->GameStarted();
    Kept->MoveMade();  // the new game takes the kept one's place
}

std::optional<QString> TMyWindow::RunOpenPicture(const QString& folder)
{
    if (OpenDialog)
        return OpenDialog(this, tr("Open Image"), folder);
    return RunOpenPictureDialog(this, Ask, tr("Open Image"), folder);
}

void TMyWindow::CmOpenImage()
{
    QString folder;
    if (PictureNameValue && *PictureNameValue != ClipboardName)
        folder = FolderOf(*PictureNameValue);
    if (folder.isEmpty())  // nothing opened yet: where the desktop keeps pictures
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const std::optional<QString> path = RunOpenPicture(folder);
    if (!path)
        return;
    if (OpenPictureFile(&*path)) {
        GameFileNameValue.reset();
        PictureNameValue = *path;
        BoardView->Refit();
        RefreshStatus();
    }
    RefreshTypeChecks();
}

void TMyWindow::CmSize(int n)
{
    WaitCursor wait;
    GameTime->Stop();
    GameTime->Reset();
    Rules().SetPieces(n, n);
    BoardView->Refit();
    RefreshSizeChecks();
    RefreshStatus();
}

void TMyWindow::CmSliding()
{
    Action(CM_SLIDING)->setChecked(true);
    Action(CM_JIGSAW)->setChecked(false);
    {
        WaitCursor wait;
        Rules().SetPuzzleType(std::uint8_t(engine::Sliding));
        GameModel->OpenPicture(nullptr, true);
        BoardView->Refit();
    }
    GameTime->Stop();
    GameTime->Reset();
    RefreshStatus();
    RefreshTypeChecks();
}

void TMyWindow::CmJigsaw()
{
    if (Rules().GameKind != engine::Picture) {
        const std::optional<QString> path = RunOpenPicture(QString());
        if (!path) {
            RefreshTypeChecks();
            return;
        }
        if (!OpenPictureFile(&*path))
            return;
        GameFileNameValue.reset();
        PictureNameValue = *path;
        BoardView->Refit();
    }
    GameTime->Stop();
    GameTime->Reset();
    {
        WaitCursor wait;
        Rules().SetPuzzleType(std::uint8_t(engine::Jigsaw));
    }
    BoardView->InvalidateBoard(false);
    RefreshStatus();
    RefreshTypeChecks();
}

void TMyWindow::CmCustomPieces()
{
    dialogs::TEmptyDialog dialog(this, Rules().PiecesX, Rules().PiecesY, engine::MaxPieces,
                                 engine::MaxPieces, GameModel->Picture(), dialogs::TEmptyDialog::SetPieceCount);
    if (Ask.Exec(dialog) != QDialog::Accepted) {
        RefreshSizeChecks();  // the menu item has flipped its own check mark
        return;
    }
    WaitCursor wait;
    GameTime->Stop();
    GameTime->Reset();
    Rules().SetPieces(dialog.ColumnIndex + engine::MinPieces, dialog.RowIndex + engine::MinPieces);
    BoardView->Refit();
    RefreshStatus();
    RefreshSizeChecks();
}

void TMyWindow::CmSetEmpty()
{
    const int columns = Rules().PiecesX, rows = Rules().PiecesY;
    dialogs::TEmptyDialog dialog(this, Rules().EmptyX, Rules().EmptyY, columns, rows, GameModel->Picture(),
                                 dialogs::TEmptyDialog::SetEmptySpace);
    if (Ask.Exec(dialog) != QDialog::Accepted)
        return;
    const auto within = [](int index, int count) { return index < 0 || index >= count ? count - 1 : index; };
    SetEmptyHome(within(dialog.ColumnIndex, columns), within(dialog.RowIndex, rows));
    RestartPicture();
}

void TMyWindow::SetEmptyHome(int column, int row)
{
    Rules().EmptyX = column;
    Rules().EmptyY = row;
}

} // namespace app
