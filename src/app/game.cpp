// The game object: the board's events turned into signals and repaints, the
// picture it owns, and the plans of Hint and Solve.
#include "app/game.h"

namespace app {

Game::Game(engine::IRandomSource* random, QObject* parent) : QObject(parent), Rules(3, 3, this, random) {}

Game::~Game() { Rules.SetEvents(nullptr); }

void Game::SetPicture(const QImage& image, std::vector<engine::TColor> palette)
{
    if (image.isNull()) {
        DropPicture();
        return;
    }
    // One conversion now makes every later stretch a copy of 32-bit pixels;
    // a picture already in that format is shared, not copied.
    Bitmap = image.convertToFormat(QImage::Format_RGB32);
    Colors = std::move(palette);
    Rules.SetPictureSize(Bitmap.width(), Bitmap.height());
    emit pictureChanged();
}

void Game::DropPicture()
{
    Bitmap = QImage();
    Colors.clear();
    Rules.ClearPicture();
    emit pictureChanged();
}

// ---------------------------------------------------------------- the board's events

void Game::PaintCell(const engine::TTombol& cell)
{
    if (Canvas)
        Canvas->PaintCell(cell);
}

void Game::InvalidateCell(const engine::TTombol& cell)
{
    if (Canvas)
        Canvas->InvalidateCell(cell);
}

void Game::InvalidateBoard(bool erase)
{
    if (Canvas)
        Canvas->InvalidateBoard(erase);
}

void Game::ResetLayout()
{
    if (Canvas)
        Canvas->ResetLayout();
}

void Game::PictureReleased()
{
    Bitmap = QImage();
    Colors.clear();
    emit pictureChanged();
}

void Game::PieceMoved() { emit pieceMoved(); }

void Game::PuzzleSolved() { emit puzzleSolved(); }

void Game::PlaySound(int resource) { emit soundRequested(resource); }

// ---------------------------------------------------------------- help

bool Game::PlanHint(std::optional<engine::SolutionStep>& step)
{
    step.reset();
    if (Rules.NotPlaying)
        return true;
    const auto solution = engine::Solve(engine::ReadPosition(Rules));
    if (!solution)
        return false;
    if (!Rules.History.HelpUsed)
        SolveMark = false;  // a mark of an earlier game
    Rules.History.HelpUsed = true;
    if (solution->empty())
        Rules.CheckSolved();
    else
        step = solution->front();
    return true;
}

int Game::StartSolve()
{
    StopSolve();
    if (Rules.NotPlaying)
        return 0;
    auto solution = engine::Solve(engine::ReadPosition(Rules));
    if (!solution)
        return -1;
    Rules.History.HelpUsed = true;
    SolveMark = true;
    if (solution->empty()) {
        Rules.CheckSolved();
        return 0;
    }
    Plan = std::move(*solution);
    Next = 0;
    PlanStamp = Now();
    return int(Plan.size());
}

int Game::PlaySolve(int moves)
{
    if (Plan.empty() || Rules.NotPlaying || !(PlanStamp == Now())) {
        StopSolve();
        return 0;
    }
    for (int i = 0; i < moves && Next < Plan.size(); ++i) {
        // One sound a frame is enough for many moves.
        const bool sound = i == moves - 1 || Next + 1 == Plan.size();
        if (!Rules.PlayStep(Plan[Next], sound)) {
            StopSolve();
            return 0;
        }
        ++Next;
        PlanStamp = Now();
        if (Rules.NotPlaying)
            break;
    }
    if (Next >= Plan.size() || Rules.NotPlaying) {
        StopSolve();
        return 0;
    }
    return SolveLeft();
}

void Game::StopSolve()
{
    Plan.clear();
    Next = 0;
}

} // namespace app
