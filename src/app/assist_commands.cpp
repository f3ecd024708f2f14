#include "app/assist_commands.h"

#include "app/game.h"
#include "app/solve_player.h"
#include "platform/prompts.h"
#include "view/puzzle.h"

#include <QCoreApplication>

namespace app {

AssistCommands::AssistCommands(Game& game, view::TPuzzle& board, QWidget& owner, platform::IPrompts& prompts)
    : QObject(&owner), Model(game), Board(board), Owner(owner), Ask(prompts), Solver(new SolvePlayer(game, this))
{
    connect(&Model, &Game::hintReady, this, [this](bool found, std::optional<engine::SolutionStep> step) {
        if (!found) {
            NoSolution();
            return;
        }
        Board.Hints.Show(step);
    });
    connect(Solver, &SolvePlayer::planned, this, [this](int moves) {
        if (moves < 0) {
            NoSolution();
            return;
        }
        // Planned: the hint's marks have done their work. The pieces glide
        // while a move lasts a frame of its own, and jump when several share
        // one.
        Board.Hints.Hide();
        const SolvePlayer::Pace pace = SolvePlayer::PaceFor(moves);
        Board.Glide.SetLongest(pace.MovesPerFrame > 1 ? 0 : pace.IntervalMs);
    });
}

void AssistCommands::NoSolution()
{
    // Kept under the frame's name in the translations.
    Ask.Message(
        &Owner,
        QCoreApplication::translate("app::TMyWindow", "These pieces cannot be put in order from where they are."),
        "Pikora", platform::MsgIcon::Information);
}

void AssistCommands::Hint()
{
    if (Model.Board().NotPlaying)
        return;
    Model.AskHint();
}

void AssistCommands::Solve() { Solver->Start(); }

void AssistCommands::StopSolving()
{
    Solver->Stop();
    Board.Glide.SetLongest(view::PieceAnimation::DurationMs);
}

void AssistCommands::Tick() { Solver->Tick(); }

bool AssistCommands::Solving() const { return Solver->Playing(); }

} // namespace app
