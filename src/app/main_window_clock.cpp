// The status bar and the end of a game.
#include "app/frame_helpers.h"
#include "app/game_texts.h"
#include "app/main_window.h"
#include "app/game_keeper.h"
#include "app/player_extras.h"
#include "app/frame_bars.h"
#include "app/game_clock.h"
#include "engine/types.h"
#include "platform/prompts.h"
#include "platform/tick_source.h"
#include "view/puzzle.h"


namespace app {

bool TMyWindow::ClockRunning() const { return GameTime->Running(); }

void TMyWindow::ClockTick() { GameTime->Tick(); }

void TMyWindow::RefreshStatus()
{
    StatusPanes panes;
    panes.Message = PictureNameValue ? *PictureNameValue : QStringLiteral(" ");
    panes.Rows = Rules().PiecesY;
    panes.Columns = Rules().PiecesX;
    panes.Incorrect = Rules().CountMisplaced();
    // Counted while a game is in progress; the winning move still shows the
    // game's count, since the board ends the game only after this refresh.
    panes.Moves = Rules().NotPlaying ? 0 : GameModel->MoveCount();
    BarsOwn->Update(panes);
}

void TMyWindow::PieceMoved()
{
    RefreshStatus();
    RefreshAssistCommands();
    Kept->MoveMade();
}

void TMyWindow::PuzzleSolved()
{
    if (Rules().SoundOn)
        Sound->PlayNamed("SystemStart");
    GameTime->Stop();
    BoardView->Glide.SetLongest(view::PieceAnimation::DurationMs);  // Solve's pace is over
    Kept->GameEnded();
    EnableCommands();  // a game is no longer in progress: nothing to save
    const int h = ClockFace->Hours(), m = ClockFace->Minutes(), s = ClockFace->Seconds();
    Extra->GameFinished(ElapsedSeconds(*ClockFace));
    const int type = Rules().PuzzleType;
    // A pasted picture, or one without a name, has no list of best times.
    const std::optional<QString> bestList = BestTimesList();
    const bool consulted = bestList.has_value();
    const QString list = bestList.value_or(QString());
    const int columns = Rules().PiecesX, rows = Rules().PiecesY;
    // Solved by Solve: no time is claimed for the player.
    if (GameModel->SolveUsed()) {
        Ask.Message(this, tr("The puzzle is solved."), "Pikora", platform::MsgIcon::Information);
        return;
    }
    // A game solved with a hint keeps no best time.
    const bool helped = GameModel->HelpUsed();
    if (consulted && !helped && BestTimes->IsNewBest(list, type, columns, rows, h, m, s)) {
        auto name = Ask.AskText(this, "Pikora", tr(" You have the best times. Please enter your name:"),
                                                NameBuffer, 28);
        if (name) {
            NameBuffer = name->left(28);
            // Not kept on disk, the row still shows in the list for this run.
            if (!BestTimes->AddBestTime(list, type, columns, rows, h, m, s, NameBuffer))
                Ask.Message(this, tr("Unable to save the best time."), "Pikora", platform::MsgIcon::Error);
            BestTimes->ShowDialog(this, list, type);
        }
        return;
    }
    QString text = CongratulationsText(h, m, s);
    if (helped)
        text += " " + tr("No best time is kept for a game played with Hint.");
    Ask.Message(this, text, "Pikora", platform::MsgIcon::Information);
}

} // namespace app
