// The board: its 20 x 20 cells, the rules of the sliding and jigsaw puzzles,
// scrambling and the resets. Where the cells stand on the screen is the
// board window's business (view/board_layout.h).
// Everything the board wants done outside itself (paint, notify, play a
// sound) goes through IPuzzleEvents, which the board widget implements and
// tests fake.
#pragma once

#include "engine/history.h"
#include "engine/random_source.h"
#include "engine/types.h"

#include <string>

namespace engine {

class Board;
struct SolutionStep;

constexpr int MaxPieces = 20;
constexpr int MinPieces = 3;
constexpr int ScrambleSteps = 10000;

// The way an arrow key sends a piece: Left slides the piece right of the
// empty cell to the left, and so on.
enum class Direction { Left, Up, Right, Down };

struct Size {
    int cx = 0, cy = 0;
};

// One cell of the board. A cell never moves: moving a piece copies the
// piece's content (SrcRect, Number, HomeX, HomeY) from cell to cell.
struct TTombol {
    TTombol(Board* owner, int number, int left, int top, int width, int height, int column, int row);

    // Stores the number; with redraw the cell is shown and repainted (or,
    // for 0, hidden and invalidated so the background shows).
    void SetNumber(int number, bool redraw);

    Board* Owner;
    TRect SrcRect;
    int Number;
    int HomeX, HomeY;
    int PosX, PosY;
    int CellX, CellY, CellWidth, CellHeight;
    bool Shown = true;
    TColor Color = 0xC0C0C0;

    TRect CellRect() const { return {CellX, CellY, CellX + CellWidth, CellY + CellHeight}; }
};

// What the board asks of whatever shows it: repaints and a new layout.
class IBoardCanvas {
public:
    virtual ~IBoardCanvas() = default;
    // A cell got a piece (or was redrawn): paint it now from its state.
    virtual void PaintCell(const TTombol& cell) = 0;
    // A cell became empty: invalidate its rectangle so the background shows.
    virtual void InvalidateCell(const TTombol& cell) = 0;
    // The whole board needs repainting (erase: background first).
    virtual void InvalidateBoard(bool erase) = 0;
    // The board was rebuilt (a new size): its rectangle goes back to the
    // picture's size, or the window's, and the cells are laid out anew now.
    virtual void ResetLayout() = 0;
};

// What the board tells the game around it, besides what it asks to be
// shown. Delivered synchronously, after the board's own state is final.
class IPuzzleEvents : public IBoardCanvas {
public:
    // The picture was dropped (SetGameKind): release Bitmap and Palette.
    virtual void PictureReleased() = 0;
    virtual void PieceMoved() = 0;
    virtual void PuzzleSolved() = 0;
    // Play sound resource 10 or 11.
    virtual void PlaySound(int resource) = 0;
};

// An events sink that does nothing; the board's default.
class NullPuzzleEvents : public IPuzzleEvents {
public:
    void PaintCell(const TTombol&) override {}
    void InvalidateCell(const TTombol&) override {}
    void InvalidateBoard(bool) override {}
    void ResetLayout() override {}
    void PictureReleased() override {}
    void PieceMoved() override {}
    void PuzzleSolved() override {}
    void PlaySound(int) override {}
};

// Label of a letter or number tile: 1 -> "A", 27 -> "a", 53 -> "AA",
// 400 -> "Gj"; numeric tiles show the number in decimal.
std::string PieceLabel(std::uint8_t gameKind, int number);

class Board {
public:
    Board(int columns, int rows, IPuzzleEvents* events = nullptr, IRandomSource* random = nullptr);
    virtual ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void SetEvents(IPuzzleEvents* events);
    IPuzzleEvents& Events() const { return *EventsSink; }
    void SetRandomSource(IRandomSource* random) { Random = random; }

    // One-step moves of the sliding puzzle (refused at the edge).
    bool MoveEmptyLeft(bool redraw);
    bool MoveEmptyRight(bool redraw);
    bool MoveEmptyUp(bool redraw);
    bool MoveEmptyDown(bool redraw);

    // The move chosen with the mouse for the released cell (the board's
    // WM_MOVEPIECE handler): -1 when nothing moved, else 0.
    int MovePiece(TTombol* cell);
    // An arrow key of a sliding game in progress (true even when the piece
    // is at the edge); false when no sliding game takes keys, so the key
    // goes on to default processing.
    bool KeyMove(Direction direction);

    void CheckSolved();
    int CountMisplaced() const;

    // Moves that come from elsewhere than a click (puzzle_moves.cpp), each
    // played as the player's own, with its count, history and solved test:
    // a step of the solver (sound false: without the move's sound), a
    // jigsaw drag from one piece onto another, and undo and redo. False
    // when there is no game in progress or the move does not fit the board.
    bool PlayStep(const SolutionStep& step, bool sound = true);
    bool SwapPieces(TTombol* from, TTombol* to);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !NotPlaying && History.CanUndo(); }
    bool CanRedo() const { return !NotPlaying && History.CanRedo(); }

    void Scramble();
    void Unscramble();
    void RedrawPieces();
    bool SetPieces(int columns, int rows);
    void SetPuzzleType(std::uint8_t type);
    void SetGameKind(std::uint8_t kind);
    void LayOutPicture();

    // The picture as the rules see it: present or not, and its size.
    void SetPictureSize(int width, int height);
    void ClearPicture();
    bool HasBitmap() const { return BitmapPresent; }
    int PictureWidth() const { return BitmapWidth; }
    int PictureHeight() const { return BitmapHeight; }

    bool IsSliding() const { return PuzzleType == Sliding; }

    TTombol* Pieces[MaxPieces][MaxPieces];
    TTombol* PressedPiece = nullptr;
    int CurEmptyX, CurEmptyY;
    int EmptyX, EmptyY;
    int PiecesX, PiecesY;
    std::uint8_t GameKind = Alphabet;
    std::uint8_t PuzzleType = Sliding;
    bool NotPlaying = true;
    bool SoundOn = false;
    // Every move and swap of the game in progress.
    MoveHistory History;

private:
    bool MoveEmpty(int dx, int dy, bool redraw);
    void PlaySoundIfOn(int resource);
    void SwapContent(TTombol& a, TTombol& b, bool redraw);
    void AfterHistoryMove();

    bool QuietMoves = false;  // a solver step that plays no sound of its own

    IPuzzleEvents* EventsSink;
    IRandomSource* Random;
    bool BitmapPresent = false;
    int BitmapWidth = 0, BitmapHeight = 0;
};

} // namespace engine
