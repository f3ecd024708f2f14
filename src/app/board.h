// What the main frame needs of the puzzle board, as one small interface.
// The frame never touches the board widget's internals; MakeBoard() wraps
// the real board widget, and the frame tests hand in a scripted board.
#pragma once

#include "platform/logfont.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QWidget;

namespace engine {
class IRandomSource;
}

namespace app {

class IBoard {
public:
    virtual ~IBoard() = default;

    // The board window, which the frame makes its central widget.
    virtual QWidget* Widget() = 0;

    virtual int PiecesX() const = 0;
    virtual int PiecesY() const = 0;
    virtual int GameKind() const = 0;
    virtual int PuzzleType() const = 0;
    virtual bool NotPlaying() const = 0;
    virtual bool SoundOn() const = 0;
    virtual bool ShowGrid() const = 0;
    virtual bool FitIn() const = 0;
    virtual bool ShowFalse() const = 0;
    virtual bool Effect3D() const = 0;
    virtual int CountMisplaced() const = 0;
    virtual QImage Bitmap() const = 0;

    virtual void Scramble() = 0;
    virtual void RedrawPieces() = 0;
    virtual void SetPieces(int columns, int rows) = 0;
    virtual void SetPuzzleType(int type) = 0;
    virtual void SetGameKind(int kind) = 0;
    virtual void Zoom(int direction) = 0;
    // The board's size message: lay the cells out anew.
    virtual void SizeBoard() = 0;
    virtual void Repaint(bool erase) = 0;
    // name: a file path, "[clipboard]" or null (the last two only put every
    // piece home and cut the picture again).
    virtual bool OpenPicture(const QString* name, bool layOut) = 0;
    // The picture the clipboard offers (null: it offers nothing) becomes the
    // board's own copy; false after the failure has been reported.
    virtual bool PastePicture(const QMimeData* clipboard) = 0;
    // Reads a saved game into the board: the stored picture name (a picture
    // game read to its end) and, in seconds, the clock it was saved at.
    virtual std::optional<QString> LoadGame(const QString& path, int& seconds) = 0;
    virtual bool SaveGame(const QString& path, const QString* pictureName, int seconds) = 0;
    // The home of the empty cell of a sliding puzzle (column, row).
    virtual int EmptyX() const = 0;
    virtual int EmptyY() const = 0;
    virtual void SetEmptyHome(int column, int row) = 0;
    // The arrow keys of a sliding game in progress, the cursor keys (arrows,
    // Space, Enter) of a jigsaw game in progress; false when not used.
    virtual bool HandleKey(int qtKey) = 0;

    // Help for the player in a game in progress. ShowHint marks the next
    // move of the solution for a moment (false: the position has none).
    // StartSolve plans the solution and answers its number of moves (-1:
    // none; 0: the board was solved and its game is over); PlaySolve makes
    // up to `moves` of them and answers how many are left; StopSolve drops
    // the rest. HelpUsed: either was used in this game.
    virtual bool ShowHint() = 0;
    virtual int StartSolve() = 0;
    virtual int PlaySolve(int moves) = 0;
    virtual void StopSolve() = 0;
    virtual bool HelpUsed() const = 0;
    // Undo and redo of the game in progress, and its moves so far (undo and
    // redo counted, from 0 at Scramble, Load game and every rebuild).
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    virtual int MoveCount() const = 0;
    virtual void SetRandomSource(engine::IRandomSource* random) = 0;

    virtual void SetSoundOn(bool on) = 0;
    virtual void SetShowGrid(bool on) = 0;
    virtual void SetFitIn(bool on) = 0;
    virtual void SetShowFalse(bool on) = 0;
    virtual void Set3DEffect(bool on) = 0;
    virtual void SetBackgroundColor(std::uint32_t color) = 0;  // 0x00BBGGRR
    virtual std::uint32_t BackgroundColor() const = 0;
    // The colour of the tiles (that of the cell at column 0, row 0).
    virtual std::uint32_t PiecesColor() const = 0;
    virtual void SetPiecesColor(std::uint32_t color) = 0;
    // The label font as the settings keep it (face, weight, style) and the
    // colour of the labels. The board sizes the font from its cells.
    virtual platform::TLogFont Font() const = 0;
    virtual std::uint32_t FontColor() const = 0;
    virtual void SetFont(const platform::TLogFont& font, std::uint32_t color) = 0;

    // Filled in by the frame; the board calls them synchronously from its
    // move handling (after its own state is final).
    std::function<void()> OnPieceMoved;
    std::function<void()> OnPuzzleSolved;
    std::function<void(int)> OnSound;
};

// The program's board: the puzzle board widget of 3 x 3 pieces.
std::unique_ptr<IBoard> MakeBoard();

} // namespace app
