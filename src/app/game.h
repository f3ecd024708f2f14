// The game: the board and its rules (engine::Board, with the history), the
// picture it is cut from, and what is done to them as a whole: opening a
// picture or pasting one, loading and saving a game, planning a hint or a
// solution. It has no widget of its own: whoever shows the board is its
// canvas, and the frame hears of moves, the solved puzzle and sounds through
// its signals. The frame's one model.
#pragma once

#include "app/background_search.h"
#include "engine/board.h"
#include "engine/solver.h"
#include "pictures/held_size.h"
#include "pictures/picture_loader.h"
#include "pictures/kept_game_state.h"
#include "pictures/saved_game.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class QWidget;

namespace app {

class Game : public QObject, private engine::IPuzzleEvents, private pictures::ISavedGameHost {
    Q_OBJECT

public:
    // prompts: where the game's messages go (a damaged picture or saved game).
    explicit Game(platform::IPrompts& prompts, engine::IRandomSource* random = nullptr, QObject* parent = nullptr);
    ~Game() override;

    engine::Board& Board() { return Rules; }
    const engine::Board& Board() const { return Rules; }

    // Where the board's repaints and layouts go; none: nothing is shown.
    void SetCanvas(engine::IBoardCanvas* canvas) { Canvas = canvas; }
    // The window that owns the game's messages; none: they stand alone.
    void SetMessageOwner(QWidget* owner) { Owner = owner; }
    // Asked at each stage of every saved or kept game's write; empty: the disk as it is.
    void SetSaveHook(platform::SaveHook hook) { SaveFaults = std::move(hook); }

    // The picture as held, in the screen format, and its colour table (kept
    // as data); null when the board has none. A photo far larger than any
    // screen attached is held reduced: the board's rules (slices, homes,
    // saved games) still go by its real size, PictureSize().
    const QImage& Picture() const { return Bitmap; }
    const std::vector<engine::TColor>& Palette() const { return Colors; }
    QSize PictureSize() const { return FullSize; }
    // A new picture (or none, for a null image), held as given; fullSize is
    // its real size when the image is a reduced copy (empty: the image's
    // own). Only the picture is replaced; the caller runs the reset sequence
    // (Unscramble, LayOutPicture, RedrawPieces) and the zoom.
    void SetPicture(const QImage& image, std::vector<engine::TColor> palette = {}, QSize fullSize = {});
    void DropPicture() override;

    // OpenPicture reads the file named (null or "[clipboard]": keep the
    // picture there is) and, with layOut, puts every piece home and cuts the
    // picture anew; a file that cannot be read is told and leaves the game
    // as it was.
    bool OpenPicture(const QString* name, bool layOut) override;
    void ReportUnableToOpen(const QString& name) const;
    // The largest size a picture can be shown at: the largest screen
    // attached, in device pixels, less the room the frame's bars take
    // (BoardMargin); a bound set instead (tests, benchmarks); none without a screen.
    pictures::HeldBound HeldBoundNow() const;
    void SetBoardMargin(std::function<QSize()> margin) { BoardMargin = std::move(margin); }
    void SetHeldBound(const pictures::HeldBound& bound) { FixedBound.emplace(bound); }
    // A picture held reduced is decoded again from its file when the bound
    // (a larger screen plugged in) needs more of it than is held; the rules
    // are left as they are. True when it was.
    bool HoldFor(const pictures::HeldBound& bound);
    // Starts decoding the picture file in a worker thread, for the start-up:
    // the frame is built and shown meanwhile, and OpenPicture of the same
    // name takes the decoded picture (or, should it have failed, reads the
    // file again and tells why).
    void Prefetch(const QString& name);
    // The clipboard's picture: the image it offers, else its image/bmp
    // bytes; with neither the board is left without a picture. A copy is
    // kept, so the caller may empty the clipboard; every piece goes home.
    // False, after the message, when the picture can't be taken: the game
    // stays as it was.
    bool PastePicture(const QMimeData* clipboard);
    // A saved game read into the board: its stored picture name and clock.
    // The whole file and its picture are read and checked first: on any
    // refusal (told to the player) nothing answers and the game there is
    // stays as it was. The finder is asked when the game's picture has moved
    // (none: the game comes back without it). A loaded game has no past.
    std::optional<pictures::LoadedGame> LoadGame(const QString& path, const pictures::PictureFinder& finder = {});
    bool SaveGame(const QString& path, const QString* pictureName, int elapsedSeconds) const;
    // The game kept at exit, with its side file: as LoadGame, plus its
    // moves, undo and redo and help marks. A picture game whose picture is
    // found nowhere is not taken either (pictureLost then says so).
    std::optional<pictures::ResumedGame> ResumeKeptGame(const QString& path, const pictures::PictureFinder& finder = {},
                                                        bool* pictureLost = nullptr);
    // The kept game tells what goes wrong to prompts, not to the game's own.
    bool KeepGame(const QString& path, const QString* pictureName, int elapsedSeconds,
                  platform::IPrompts& prompts) const;

    // Hint: the next move of the solution, which counts as help. False when
    // the position has none (a damaged saved game); a board solved already
    // ends its game and has no step, as has a board not in play.
    bool PlanHint(std::optional<engine::SolutionStep>& step);
    // Solve: the solution planned (help for the game; -1 when there is none,
    // 0 when the board was solved already and its game has ended) and
    // played by PlaySolve, which makes up to `moves` of its moves as the
    // player's own and answers how many are left. Anything else that changes
    // the board drops the rest of the plan.
    int StartSolve();
    // The same two off the caller's thread where the search takes time
    // (sliding 4 x 4 and 5 x 5, within 150 ms), at once elsewhere; the answer
    // comes as hintReady / solveReady on this object's thread, and only while
    // the board stands where it was asked (background_search.h).
    void AskHint();
    void AskSolve();
    bool HelpPending() const { return Search.Pending(); }
    bool WaitForHelp();  // delivers the pending answer now (tests, benchmarks)
    void DropHelp();
    // The budget of a search off this thread: a hint's time unless a number
    // of positions is set (tests: the same answer on every machine).
    void SetHelpNodes(long long nodes) { HelpNodes = nodes; }
    int PlaySolve(int moves);
    void StopSolve();
    int SolveLeft() const { return int(Plan.size() - Next); }
    bool HelpUsed() const { return Rules.History.HelpUsed; }
    bool SolveUsed() const { return SolveMark && Rules.History.HelpUsed; }  // Solve, not only Hint
    int MoveCount() const { return Rules.History.Moves(); }

signals:
    void pieceMoved();
    void puzzleSolved();
    void soundRequested(int resource);
    // The picture was replaced or dropped; Picture() tells which.
    void pictureChanged();
    // AskHint's answer: found false when the position has no solution;
    // step empty when there is no move to make (see PlanHint).
    void hintReady(bool found, std::optional<engine::SolutionStep> step);
    // AskSolve's answer, as StartSolve's.
    void solveReady(int moves);

private:
    // engine::IPuzzleEvents
    void PaintCell(const engine::TTombol& cell) override;
    void InvalidateCell(const engine::TTombol& cell) override;
    void InvalidateBoard(bool erase) override;
    void ResetLayout() override;
    void PictureReleased() override;
    void PieceMoved() override;
    void PuzzleSolved() override;
    void PlaySound(int resource) override;

    // When the plan was made: a move it did not make leaves it stale.
    struct Stamp {
        std::uint32_t Serial = 0;
        int Moves = -1;
        bool operator==(const Stamp&) const = default;
    };
    Stamp Now() const { return {Rules.History.Serial(), Rules.History.Moves()}; }

    struct Early;
    std::optional<pictures::LoadedPicture> LoadHeld(const QString& name);
    void DropPrefetch();

    void Ask(bool forSolve);
    bool UseHint(const std::optional<engine::Solution>& solution, std::optional<engine::SolutionStep>& step);
    int UseSolve(std::optional<engine::Solution> solution);
    // The board read elsewhere becomes this game's, with its picture.
    void TakeBoard(const engine::Board& from, const QImage& picture, std::vector<engine::TColor> palette,
                   QSize fullSize, const QString& heldFrom);

    engine::Board Rules;
    bool SolveMark = false;  // see SolveUsed
    engine::IBoardCanvas* Canvas = nullptr;
    platform::IPrompts& Prompter;
    QWidget* Owner = nullptr;
    platform::SaveHook SaveFaults;
    QImage Bitmap;
    std::vector<engine::TColor> Colors;
    QSize FullSize;
    // The file a picture held reduced came from; empty for any other
    // picture (a pasted one is kept as pasted).
    QString HeldFrom;
    std::optional<pictures::HeldBound> FixedBound;
    std::function<QSize()> BoardMargin;
    std::unique_ptr<Early> Prefetched;

    std::vector<engine::SolutionStep> Plan;
    std::size_t Next = 0;
    Stamp PlanStamp;

    long long HelpNodes = -1;
    BackgroundSearch Search{*this};  // last: its threads end before the board goes
};

} // namespace app
