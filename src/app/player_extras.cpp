/*
 * Runs the player's pause, the clock and glide options and the game statistics, reaching the frame
 * through the pointers and callbacks in Asks. Both the pause and a lost focus stop the clock, and
 * PlayerPaused decides whether a returning focus may start it again. At a game's start and finish
 * the list is looked up first, and a game with a list is counted under a key of list, type and
 * size.
 */
#include "app/player_extras.h"

#include "app/commands.h"
#include "app/game.h"
#include "app/game_clock.h"
#include "app/pause_panel.h"
#include "pictures/thumbnail.h"
#include "platform/prompts.h"
#include "scores/statistics.h"
#include "scores/statistics_dialog.h"
#include "view/puzzle.h"

#include <QAction>

namespace app {

PlayerExtras::PlayerExtras(Game& game, view::TPuzzle& board, GameClock& clock, Frame frame, QObject* parent)
    : QObject(parent), Model(game), Board(board), Clock(clock), Asks(std::move(frame))
{
}

PlayerExtras::~PlayerExtras() = default;

// setChecked does not emit triggered, so matching the menu's mark to the state does not run the
// command again.
void PlayerExtras::Check(int command, bool on) const
{
    if (QAction* action = Asks.Action(command))
        action->setChecked(on);
}

// ---- Pause ------------------------------------------------------------------

void PlayerExtras::TogglePause()
{
    // Tested before NotPlaying, so a pause can still be ended once the board's game is over.
    if (PlayerPaused) {
        EndPause();
        return;
    }
    if (Model.Board().NotPlaying)
        return;
    PlayerPaused = true;
    Clock.Pause();
    if (!Panel)
        Panel = new PausePanel(Board, Asks.PauseCommand);
    Board.Glide.Finish();
    // Neither the mouse nor the keys reach a board that is not enabled.
    Board.setEnabled(false);
    Panel->Cover(true);
    if (pictures::TOrgWindow* thumbnail = Asks.Thumbnail())
        thumbnail->hide();
    Check(CM_PAUSE, true);
}

void PlayerExtras::EndPause()
{
    // Without a pause nothing is touched, so a stray call neither moves the focus nor brings up
    // the thumbnail.
    if (!PlayerPaused)
        return;
    PlayerPaused = false;
    if (Panel)
        Panel->Cover(false);
    Board.setEnabled(true);
    // Has to follow setEnabled, since a disabled widget does not take the focus.
    Board.setFocus();
    if (pictures::TOrgWindow* thumbnail = Asks.Thumbnail())
        thumbnail->showNormal();
    Check(CM_PAUSE, false);
    // A game that ended meanwhile (a new one, another picture) has its own clock.
    if (!Model.Board().NotPlaying)
        Clock.Resume();
}

void PlayerExtras::FocusChanged(bool active)
{
    if (Model.Board().NotPlaying)
        return;
    // If the player pauses, leaves the window and comes back, the clock stays stopped until
    // EndPause.
    if (!active)
        Clock.Pause();
    else if (!PlayerPaused)
        Clock.Resume();
}

// ---- The clock and the pieces -------------------------------------------------

void PlayerExtras::SetClockHidden(bool hidden)
{
    ClockHidden = hidden;
    Asks.ClockDisplay->setVisible(!hidden);
    Check(CM_HIDECLOCK, hidden);
}

void PlayerExtras::SetAnimateMoves(bool on)
{
    AnimateMoves = on;
    // The desktop's wish overrides the gliding alone: with on true and no animation wanted, the
    // glide is off while AnimateMoves and the menu mark keep the player's choice.
    Board.Glide.SetEnabled(on && !view::DesktopWantsNoAnimation());
    Check(CM_ANIMATE, on);
}

// ---- Statistics ---------------------------------------------------------------

scores::Statistics& PlayerExtras::Statistics()
{
    if (!Stats)
        Stats = std::make_unique<scores::Statistics>(Asks.ScoresFolder, Asks.SaveFaults);
    return *Stats;
}

namespace {

std::optional<scores::GameKey> KeyOf(const engine::Board& rules, const std::optional<QString>& list)
{
    // Without a key the callers skip both the counting and its message, and do not create the
    // statistics store.
    if (!list)
        return std::nullopt;
    return scores::GameKey{*list, rules.PuzzleType, rules.PiecesX, rules.PiecesY};
}

} // namespace

void PlayerExtras::GameStarted()
{
    const QDate today = Asks.Today ? Asks.Today() : QDate::currentDate();
    if (const auto key = KeyOf(Model.Board(), Asks.StatisticsList()))
        scores::ShowStatisticsMessage(*Asks.Prompts, Asks.Owner, Statistics().GameStarted(*key, today));
}

void PlayerExtras::GameFinished(int seconds)
{
    const QDate today = Asks.Today ? Asks.Today() : QDate::currentDate();
    // Moves and help are read from the model at this point, so it must still hold the finished
    // game.
    if (const auto key = KeyOf(Model.Board(), Asks.StatisticsList()))
        scores::ShowStatisticsMessage(
            *Asks.Prompts, Asks.Owner, Statistics().GameFinished(*key, seconds, Model.MoveCount(), Model.HelpUsed(), today));
}

void PlayerExtras::ShowStatistics()
{
    scores::StatisticsDialog dialog(Asks.Owner, Statistics(), *Asks.Prompts);
    dialog.Execute();
}

} // namespace app
