// What players ask of a puzzle game beside its own commands: Pause, a clock
// they need not see, pieces that glide, and the statistics of their games.
#include "app/main_window.h"

#include "app/commands.h"
#include "app/frame_helpers.h"
#include "app/game_clock.h"
#include "app/pause_panel.h"
#include "pictures/thumbnail.h"
#include "platform/prompts.h"
#include "scores/statistics.h"
#include "scores/statistics_dialog.h"
#include "view/puzzle.h"

#include <QAction>
#include <QDate>

namespace app {

// ---- Pause ------------------------------------------------------------------

void TMyWindow::CmPause()
{
    if (PlayerPaused) {
        EndPause();
        return;
    }
    if (Rules().NotPlaying)
        return;
    PlayerPaused = true;
    GameTime->Pause();
    if (!Cover)
        Cover = new PausePanel(*BoardView, [this] { Command(CM_PAUSE); });
    BoardView->Glide.Finish();
    // Neither the mouse nor the keys reach a board that is not enabled.
    BoardView->setEnabled(false);
    Cover->Cover(true);
    if (ThumbnailWindow)
        ThumbnailWindow->hide();
    Action(CM_PAUSE)->setChecked(true);
}

void TMyWindow::EndPause()
{
    if (!PlayerPaused)
        return;
    PlayerPaused = false;
    if (Cover)
        Cover->Cover(false);
    BoardView->setEnabled(true);
    BoardView->setFocus();
    if (ThumbnailWindow)
        ThumbnailWindow->showNormal();
    if (QAction* action = Action(CM_PAUSE))
        action->setChecked(false);
    // A game that ended meanwhile (a new one, another picture) has its own clock.
    if (!Rules().NotPlaying)
        GameTime->Resume();
}

// ---- The clock and the pieces -------------------------------------------------

void TMyWindow::SetClockHidden(bool hidden)
{
    ClockHidden = hidden;
    ClockFace->Widget()->setVisible(!hidden);
    Action(CM_HIDECLOCK)->setChecked(hidden);
}

void TMyWindow::CmHideClock() { SetClockHidden(!ClockHidden); }

void TMyWindow::SetAnimateMoves(bool on)
{
    AnimateMoves = on;
    BoardView->Glide.SetEnabled(on && !view::DesktopWantsNoAnimation());
    Action(CM_ANIMATE)->setChecked(on);
}

void TMyWindow::CmAnimate() { SetAnimateMoves(!AnimateMoves); }

// ---- Statistics ---------------------------------------------------------------

scores::Statistics& TMyWindow::Statistics()
{
    if (!Stats)
        Stats = std::make_unique<scores::Statistics>(ProgramDir, SaveFaults);
    return *Stats;
}

QDate TMyWindow::Today() const { return TodaySource ? TodaySource() : QDate::currentDate(); }

// The key of the board's game, by the list its best times have; a picture
// without one (pasted) is counted nowhere, as it has no best times either.
std::optional<scores::GameKey> TMyWindow::StatisticsKey() const
{
    const std::optional<QString> list = BestTimesList();
    if (!list || IsClipboardPicture())
        return std::nullopt;
    return scores::GameKey{*list, Rules().PuzzleType, Rules().PiecesX, Rules().PiecesY};
}

void TMyWindow::CountGameStarted()
{
    if (const auto key = StatisticsKey())
        scores::ShowStatisticsMessage(platform::Prompts(), this, Statistics().GameStarted(*key, Today()));
}

void TMyWindow::CountGameFinished(int seconds)
{
    if (const auto key = StatisticsKey())
        scores::ShowStatisticsMessage(
            platform::Prompts(), this,
            Statistics().GameFinished(*key, seconds, GameModel->MoveCount(), GameModel->HelpUsed(), Today()));
}

void TMyWindow::CmStatistics()
{
    scores::StatisticsDialog dialog(this, Statistics(), platform::Prompts());
    dialog.Execute();
}

} // namespace app
