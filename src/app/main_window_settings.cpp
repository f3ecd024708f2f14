// The settings file "pikora.ini": the picture, the board and the options of
// the last run come back at start-up and are written when the frame goes.
// A game in progress is kept apart, as a saved game (main_window_startup.cpp).
#include "app/commands.h"
#include "app/main_window.h"
#include "app/frame_bars.h"
#include "app/help_menu.h"
#include "app/player_extras.h"
#include "app/settings.h"
#include "view/puzzle.h"
#include "engine/types.h"
#include "platform/profile.h"
#include "platform/prompts.h"
#include "platform/window_placement.h"

#include <QAction>

namespace app {

void TMyWindow::RestoreSettings()
{
    const platform::Profile ini = platform::Profile::Load(SettingsPath());
    RecentFiles.Load(ini);
    const Settings settings = Settings::Read(ini);
    Helps->SetWebSite(settings.WebSite);
    Placement->Restore(settings.Window);
    RestoreBoard(ini);
    PrepareStart();
}

// The board and the options; the picture itself is opened by RestoreGame,
// after them, which ends in the same state as opening it first. Run again
// when a start's file or kept game could not be opened.
void TMyWindow::RestoreBoard(const platform::Profile& ini)
{
    const Settings settings = Settings::Read(ini);
    Rules().SetGameKind(std::uint8_t(settings.Kind));
    Rules().SetPuzzleType(std::uint8_t(settings.Type));
    RestoredPicture.reset();
    if (Rules().GameKind == engine::Picture)
        RestoredPicture = settings.File;
    // Decoded while the frame is built and shown.
    if (RestoredPicture && !RestoredPicture->isEmpty())
        GameModel->Prefetch(*RestoredPicture);

    // The home is kept for the board it was saved with, so it comes back as
    // the player left it; a missing one, or one that does not fit that
    // board, is its bottom-right corner.
    Rules().SetPieces(settings.Columns, settings.Rows);
    const int columns = Rules().PiecesX, rows = Rules().PiecesY;
    const int homeX = settings.EmptyX >= 0 && settings.EmptyX < columns ? settings.EmptyX : columns - 1;
    const int homeY = settings.EmptyY >= 0 && settings.EmptyY < rows ? settings.EmptyY : rows - 1;
    if (homeX != Rules().EmptyX || homeY != Rules().EmptyY) {
        SetEmptyHome(homeX, homeY);
        GameModel->OpenPicture(nullptr, true);  // every piece home, the empty cell in its new home
    }

    BoardView->Set3DEffect(settings.Effect3D);
    Action(CM_3DEFFECT)->setChecked(BoardView->Look.Effect3D);
    BoardView->SetShowFalse(settings.ShowFalse);
    Action(CM_SHOWFALSE)->setChecked(BoardView->Look.ShowFalse);
    Rules().SoundOn = settings.Sound;
    Action(CM_SOUND)->setChecked(Rules().SoundOn);
    BoardView->SetFitIn(settings.FitIn);
    Action(CM_FITIN)->setChecked(BoardView->Look.FitIn);
    BoardView->Look.ShowGrid = settings.Grid;
    BoardView->SizeBoard();
    Action(CM_GRID)->setChecked(BoardView->Look.ShowGrid);
    BoardView->SetPiecesColor(settings.PiecesColor);
    platform::FontDescription font = settings.Font;
    BoardView->SetFont(font, settings.FontColor);
    BoardView->SetBackgroundColor(settings.Background);
    BoardView->InvalidateBoard(true);
    Extra->SetAnimateMoves(settings.Animate);
    Extra->SetClockHidden(settings.HideClock);

    RefreshSizeChecks();
    RefreshTypeChecks();
    BarsOwn->DockTop();
    BoardView->Zoom(0);
    RefreshStatus();
}

bool TMyWindow::SaveSettings() const
{
    platform::Profile ini = platform::Profile::Load(SettingsPath());
    if (!ini.Usable())
        return false;  // a file we could not read is not written over
    // A pasted picture cannot come back, nor one whose path the file cannot
    // carry (a line break in a name): the next start shows letters.
    const bool lost = IsClipboardPicture() || (PictureNameValue && !platform::Profile::CanCarry(*PictureNameValue));
    Settings settings;
    settings.Background = BoardView->BackgroundColor();
    settings.Columns = Rules().PiecesX;
    settings.Rows = Rules().PiecesY;
    settings.EmptyX = Rules().EmptyX;
    settings.EmptyY = Rules().EmptyY;
    settings.Kind = lost ? int(engine::Alphabet) : Rules().GameKind;
    settings.Type = lost ? int(engine::Sliding) : Rules().PuzzleType;
    settings.PiecesColor = Rules().Pieces[0][0]->Color;
    settings.FontColor = BoardView->Look.FontColor;
    settings.Font = BoardView->Font;
    settings.Effect3D = BoardView->Look.Effect3D;
    settings.Sound = Rules().SoundOn;
    settings.FitIn = BoardView->Look.FitIn;
    settings.Grid = BoardView->Look.ShowGrid;
    settings.ShowFalse = BoardView->Look.ShowFalse;
    settings.Animate = Extra->MovesAnimated();
    settings.HideClock = !Extra->ClockShown();
    if (PictureNameValue)
        settings.File = lost ? QString() : *PictureNameValue;
    settings.Window = Placement->Normal();
    settings.Write(ini);
    RecentFiles.Store(ini);
    return ini.Save(SettingsPath(), SaveFaults);
}

QRect TMyWindow::NormalGeometry() const { return Placement->Normal(); }

// The next start would come back with the old options and recent files
// without a word, so a write that fails is told. In the destructor the
// frame is going: the box then has no owner.
void TMyWindow::WriteSettingsAtExit(QWidget* owner)
{
    if (!SetUp || SettingsWritten)
        return;
    SettingsWritten = true;
    if (!SaveSettings())
        Ask.Message(owner, tr("Unable to save the settings."), "Pikora", platform::MsgIcon::Error);
}

} // namespace app
