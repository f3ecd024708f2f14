// The game object: the board's events turned into signals and repaints, the
// picture it owns, and the plans of Hint and Solve.
#include "app/game.h"

#include "pictures/picture_loader.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace app {

Game::Game(engine::IRandomSource* random, QObject* parent) : QObject(parent), Rules(3, 3, this, random)
{
    // A larger monitor plugged in may show more of a reduced photo than is
    // held; a zoom step past the window is drawn stretched instead.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::screenAdded, this, [this] {
            if (!FixedBound)
                HoldFor(HeldBoundNow());
        });
}

Game::~Game() { Rules.SetEvents(nullptr); }

void Game::SetPicture(const QImage& image, std::vector<engine::TColor> palette, QSize fullSize)
{
    if (image.isNull()) {
        DropPicture();
        return;
    }
    // One conversion now makes every later stretch a copy of 32-bit pixels;
    // a picture already in that format is shared, not copied.
    Bitmap = image.convertToFormat(QImage::Format_RGB32);
    Colors = std::move(palette);
    FullSize = fullSize.isEmpty() ? Bitmap.size() : fullSize;
    HeldFrom.clear();
    Rules.SetPictureSize(FullSize.width(), FullSize.height());
    emit pictureChanged();
}

pictures::HeldBound Game::HeldBoundNow() const
{
    if (FixedBound)
        return *FixedBound;
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui)
        return std::nullopt;
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        if (qint64(size.width()) * size.height() > qint64(largest.width()) * largest.height())
            largest = size;
    }
    if (largest.isEmpty())
        return std::nullopt;
    return largest;
}

bool Game::HoldFor(const pictures::HeldBound& bound)
{
    if (HeldFrom.isEmpty() || Bitmap.isNull())
        return false;
    const QSize needed = pictures::HeldTarget(FullSize, bound);
    if (Bitmap.width() >= needed.width() && Bitmap.height() >= needed.height())
        return false;
    // A file gone or changed since keeps what is held: the game goes on.
    if (!QFileInfo(HeldFrom).isFile())
        return false;
    auto picture = pictures::LoadPicture(Owner, HeldFrom, bound);
    if (!picture || picture->FullSize != FullSize)
        return false;
    Bitmap = picture->Bitmap;
    if (Bitmap.size() == FullSize)
        HeldFrom.clear();
    emit pictureChanged();
    return true;
}

void Game::DropPicture()
{
    Bitmap = QImage();
    Colors.clear();
    FullSize = QSize();
    HeldFrom.clear();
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
    FullSize = QSize();
    HeldFrom.clear();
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
