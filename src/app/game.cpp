// The game object: the board's events turned into signals and repaints, the
// picture it owns, and the plans of Hint and Solve.
#include "app/game.h"

#include "pictures/bmp_image.h"
#include "pictures/dib_convert.h"
#include "pictures/picture_loader.h"
#include "platform/prompts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <thread>

namespace app {

// Turns what the board reports into canvas calls and signals, and keeps the held picture and the
// help plan in step with the rules. Bitmap, Colors, FullSize and HeldFrom describe one picture and
// change together, except in HoldFor, which swaps in a larger copy of the same one. Help is
// searched for directly or through Search, and both ways end in UseHint or UseSolve. A plan from
// UseSolve is then played in portions by PlaySolve, as long as the history still matches the stamp
// taken with it.
Game::Game(platform::IPrompts& prompts, engine::IRandomSource* random, QObject* parent)
    : QObject(parent), Rules(3, 3, this, random), Prompter(prompts)
{
    // A larger monitor plugged in may show more of a reduced photo than is
    // held; a zoom step past the window is drawn stretched instead.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::screenAdded, this, [this] {
            if (!FixedBound)
                HoldFor(HeldBoundNow());
        });
}

// The worker keeps a raw pointer to this, so it lives on the heap and must be joined before it is
// freed. There is no lock: Name and Bound are set before the thread starts, and Picture is read
// only after the join.
struct Game::Early {
    QString Name;
    pictures::HeldBound Bound;
    std::optional<pictures::LoadedPicture> Picture;  // written by the worker
    std::thread Worker;
};

Game::~Game()
{
    DropPrefetch();
    // Rules is the first member and so outlives the others; detached here, it can't report to a
    // game that is half destroyed.
    Rules.SetEvents(nullptr);
}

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
    // HoldFor does nothing while this is empty, so a file name set before this call is lost.
    HeldFrom.clear();
    Rules.SetPictureSize(FullSize.width(), FullSize.height());
    emit pictureChanged();
}

pictures::HeldBound Game::HeldBoundNow() const
{
    // Two optionals are nested here: the outer one tells whether a bound was set, and the bound
    // itself may still be none.
    if (FixedBound)
        return *FixedBound;
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui)
        return std::nullopt;
    const QSize margin = BoardMargin ? BoardMargin() : QSize();
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The margin comes off in logical pixels, before scaling: a 1920 x 1080 screen at ratio 2
        // with a margin of 0 x 80 gives 3840 x 2000. A margin larger than the screen still leaves
        // one pixel each way.
        const QSize size = (screen->geometry().size() - margin).expandedTo(QSize(1, 1)) * screen->devicePixelRatio();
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
    // Reads the file again only if either side falls short: with 2000 x 1500 held, a need of 2400
    // x 1800 goes on and one of 1600 x 1200 stops here.
    if (Bitmap.width() >= needed.width() && Bitmap.height() >= needed.height())
        return false;
    // A file gone or changed since keeps what is held: the game goes on.
    if (!QFileInfo(HeldFrom).isFile())
        return false;
    auto picture = pictures::LoadPicture(Prompter, Owner, HeldFrom, bound);
    // The rules were given FullSize, so a file that now has another size can't stand in for the
    // picture in play.
    if (!picture || picture->FullSize != FullSize)
        return false;
    Bitmap = picture->Bitmap;
    if (Bitmap.size() == FullSize)
        HeldFrom.clear();
    emit pictureChanged();
    return true;
}

void Game::Prefetch(const QString& name)
{
    DropPrefetch();
    auto early = std::make_unique<Early>();
    Early* e = early.get();
    e->Name = name;
    // Worked out before the thread starts, since it reads the screens and calls BoardMargin; the
    // worker touches nothing but its Early.
    e->Bound = HeldBoundNow();
    // The decode alone, without a word to the player: whatever fails here is
    // read and told again on this thread.
    e->Worker = std::thread([e] {
        pictures::TEnhancedDib dib;
        if (!dib.ReadPictureFile(e->Name, pictures::DibForm::Screen, e->Bound)
            || dib.Header.biCompression == pictures::BI_RLE8 || dib.Header.biCompression == pictures::BI_RLE4)
            return;
        pictures::LoadedPicture picture;
        picture.Palette = pictures::DibPalette(dib);
        picture.Bitmap = pictures::DibToImage(dib);
        picture.FullSize = dib.FullSize.isValid() ? dib.FullSize : picture.Bitmap.size();
        if (!picture.Bitmap.isNull())
            e->Picture = std::move(picture);
    });
    Prefetched = std::move(early);
}

void Game::DropPrefetch()
{
    // Waits for a decode still running. A std::thread destroyed while joinable would end the
    // program.
    if (Prefetched && Prefetched->Worker.joinable())
        Prefetched->Worker.join();
    Prefetched.reset();
}

std::optional<pictures::LoadedPicture> Game::LoadHeld(const QString& name)
{
    const pictures::HeldBound bound = HeldBoundNow();
    if (Prefetched) {
        Prefetched->Worker.join();
        // Taken out of the member whether it fits or not, so a prefetch serves one load at most.
        // If a new screen has changed the bound since, the early picture is discarded and the file
        // read again.
        const std::unique_ptr<Early> early = std::move(Prefetched);
        if (early->Name == name && early->Bound == bound && early->Picture)
            return std::move(early->Picture);
    }
    return pictures::LoadPicture(Prompter, Owner, name, bound);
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

// The board itself reports this, so unlike DropPicture it doesn't call back into Rules.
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

bool Game::UseHint(const std::optional<engine::Solution>& solution, std::optional<engine::SolutionStep>& step)
{
    step.reset();
    if (!solution)
        return false;
    // SolveUsed needs both marks. Without this, setting HelpUsed below would revive an old
    // SolveMark, and a mere hint would count as Solve.
    if (!Rules.History.HelpUsed)
        SolveMark = false;  // a mark of an earlier game
    Rules.History.HelpUsed = true;
    if (solution->Steps.empty())
        Rules.CheckSolved();
    else
        step = solution->Steps.front();
    return true;
}

int Game::UseSolve(std::optional<engine::Solution> solution)
{
    if (!solution)
        return -1;
    Rules.History.HelpUsed = true;
    SolveMark = true;
    // No steps means the board is solved already. Plan isn't touched here; the callers have
    // emptied it through StopSolve.
    if (solution->Steps.empty()) {
        Rules.CheckSolved();
        return 0;
    }
    Plan = std::move(solution->Steps);
    Next = 0;
    PlanStamp = Now();
    return int(Plan.size());
}

bool Game::PlanHint(std::optional<engine::SolutionStep>& step)
{
    step.reset();
    DropHelp();
    // True with an empty step: there is nothing to play, which differs from a position without a
    // solution.
    if (Rules.NotPlaying)
        return true;
    return UseHint(engine::SolveWithin(engine::ReadPosition(Rules), engine::SolveBudget::Within(engine::DefaultSolveTime)),
                   step);
}

int Game::StartSolve()
{
    StopSolve();
    DropHelp();
    if (Rules.NotPlaying)
        return 0;
    return UseSolve(
        engine::SolveWithin(engine::ReadPosition(Rules), engine::SolveBudget::Within(engine::DefaultSolveTime)));
}

void Game::AskHint() { Ask(false); }

void Game::AskSolve() { Ask(true); }

void Game::Ask(bool forSolve)
{
    // Only a new Solve gives up the plan being played; a hint leaves it, while either one drops a
    // pending search.
    if (forSolve)
        StopSolve();
    DropHelp();
    // A 4 x 4 or 5 x 5 sliding board goes to the background, a 4 x 5 one is answered at once. So
    // is a board not in play, for which StartSolve gives 0.
    const bool searched = Rules.IsSliding() && Rules.PiecesX == Rules.PiecesY
                          && (Rules.PiecesX == 4 || Rules.PiecesX == 5) && !Rules.NotPlaying;
    if (!searched) {
        // Answered at once: the searches of these boards take no time.
        if (forSolve) {
            emit solveReady(StartSolve());
        } else {
            std::optional<engine::SolutionStep> step;
            const bool found = PlanHint(step);
            emit hintReady(found, step);
        }
        return;
    }
    engine::SolveBudget budget;
    if (HelpNodes >= 0) {
        budget.Nodes = HelpNodes;
        budget.WaitForTables = true;
    } else {
        budget = engine::SolveBudget::Within(engine::HintSolveTime);
    }
    // The stamp is captured when asked and compared on delivery. If it no longer matches, neither
    // signal is emitted, so a listener can't count on an answer to each request.
    Search.Start(engine::ReadPosition(Rules), std::move(budget),
                 [this, forSolve, at = Now()](std::optional<engine::Solution> result) {
                     // A move made meanwhile, a new game or an ended one: the
                     // answer is for a board that is no longer there.
                     if (Rules.NotPlaying || !(at == Now()))
                         return;
                     if (forSolve) {
                         emit solveReady(UseSolve(std::move(result)));
                     } else {
                         std::optional<engine::SolutionStep> step;
                         const bool found = UseHint(result, step);
                         emit hintReady(found, step);
                     }
                 });
}

bool Game::WaitForHelp() { return Search.Wait(); }

void Game::DropHelp() { Search.Drop(); }

int Game::PlaySolve(int moves)
{
    // Any move made outside the plan changes the stamp, and the remaining steps would then start
    // from the wrong position.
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
        // The plan's own move changes the history too; without a fresh stamp the next call would
        // take the plan for stale.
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
    // Cleared together because SolveLeft subtracts Next from the plan's size. SolveMark stays, so
    // the game still counts as helped by Solve.
    Plan.clear();
    Next = 0;
}

} // namespace app
