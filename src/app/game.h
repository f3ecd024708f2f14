// The game: the board and its rules (engine::Board, with the history), the
// picture it is cut from, and what is done to them as a whole: opening a
// picture or pasting one, loading and saving a game, planning a hint or a
// solution. It has no widget of its own: whoever shows the board is its
// canvas, and the frame hears of moves, the solved puzzle and sounds through
// its signals. The frame's one model.
#pragma once

#include "engine/board.h"
#include "engine/solver.h"
#include "pictures/kept_game_state.h"
#include "pictures/saved_game.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class QMimeData;
class QWidget;

namespace app {

class Game : public QObject, private engine::IPuzzleEvents, private pictures::ISavedGameHost {
    Q_OBJECT

public:
    explicit Game(engine::IRandomSource* random = nullptr, QObject* parent = nullptr);
    ~Game() override;

    engine::Board& Board() { return Rules; }
    const engine::Board& Board() const { return Rules; }

    // Where the board is shown: its repaints and layouts go there. With
    // none, nothing is shown and nothing is laid out.
    void SetCanvas(engine::IBoardCanvas* canvas) { Canvas = canvas; }
    // The window that owns the game's messages (a picture that can't be
    // read, a damaged saved game); none: they stand alone.
    void SetMessageOwner(QWidget* owner) { Owner = owner; }

    // The picture in the screen format, and its colour table (kept as data);
    // null when the board has none.
    const QImage& Picture() const { return Bitmap; }
    const std::vector<engine::TColor>& Palette() const { return Colors; }
    // A new picture (or none, for a null image). Only the picture is
    // replaced; the caller runs the reset sequence (Unscramble,
    // LayOutPicture, RedrawPieces) and the zoom.
    void SetPicture(const QImage& image, std::vector<engine::TColor> palette = {});
    void DropPicture() override;

    // OpenPicture reads the file named (null or "[clipboard]": keep the
    // picture there is) and, with layOut, puts every piece home and cuts the
    // picture anew; a file that cannot be read leaves the game as it was. Every failure has been reported to the player when these
    // return.
    bool OpenPicture(const QString* name, bool layOut) override;
    void ReportUnableToOpen(const QString& name) const;
    // The clipboard's picture: the image it offers, else its image/bmp
    // bytes; with neither (or no clipboard) the board is left without a
    // picture; one offered that cannot be taken leaves the game as it was.
    // The game keeps its own copy, so the caller may empty the clipboard
    // straight after. Puts every piece home; false, after the
    // message, when the picture can't be taken.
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
    bool KeepGame(const QString& path, const QString* pictureName, int elapsedSeconds) const;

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
    int PlaySolve(int moves);
    void StopSolve();
    int SolveLeft() const { return int(Plan.size() - Next); }
    bool HelpUsed() const { return Rules.History.HelpUsed; }
    // Solve (not only Hint) helped in this game.
    bool SolveUsed() const { return SolveMark && Rules.History.HelpUsed; }
    int MoveCount() const { return Rules.History.Moves(); }

signals:
    void pieceMoved();
    void puzzleSolved();
    void soundRequested(int resource);
    // The picture was replaced or dropped; Picture() tells which.
    void pictureChanged();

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

    // The board read elsewhere becomes this game's, with its picture.
    void TakeBoard(const engine::Board& from, const QImage& picture, std::vector<engine::TColor> palette);

    engine::Board Rules;
    bool SolveMark = false;  // see SolveUsed
    engine::IBoardCanvas* Canvas = nullptr;
    QWidget* Owner = nullptr;
    QImage Bitmap;
    std::vector<engine::TColor> Colors;

    std::vector<engine::SolutionStep> Plan;
    std::size_t Next = 0;
    Stamp PlanStamp;
};

} // namespace app
