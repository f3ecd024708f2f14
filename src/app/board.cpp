// MakeBoard: the puzzle board widget (view::TPuzzle) behind the frame's
// IBoard.
#include "app/board.h"

#include "engine/types.h"
#include "view/puzzle.h"

namespace app {

namespace {

// Adapts one puzzle widget to the frame's board interface. Calls go down as plain forwards to the
// widget or its Look, Assist and History parts, so the game's state lives there and nothing is
// cached here. News comes back up the other way: three of the widget's signals are turned into the
// interface's callbacks. Those connections last from the constructor to the destructor, while the
// widget itself is left to the window tree.
class ViewBoard final : public IBoard {
public:
    ViewBoard() : Board(new view::TPuzzle(nullptr, 3, 3))
    {
        // The callback is looked up at each signal, not when connecting, so the frame may set or
        // replace it after construction; while it is empty the signal is ignored. The widget is
        // also the context object, so Qt drops the link if the widget is destroyed first.
        Links[0] = QObject::connect(Board, &view::TPuzzle::pieceMoved, Board, [this] {
            if (OnPieceMoved)
                OnPieceMoved();
        });
        Links[1] = QObject::connect(Board, &view::TPuzzle::puzzleSolved, Board, [this] {
            if (OnPuzzleSolved)
                OnPuzzleSolved();
        });
        Links[2] = QObject::connect(Board, &view::TPuzzle::soundRequested, Board, [this](int resource) {
            if (OnSound)
                OnSound(resource);
        });
    }

    // The widget outlives this link inside the window tree; it must not call back.
    ~ViewBoard() override
    {
        // Works on the stored handles and never touches Board, so it holds even when the window
        // tree has already deleted the widget: disconnecting a dead link does nothing.
        for (const auto& link : Links)
            QObject::disconnect(link);
    }

    QWidget* Widget() override { return Board; }
    int PiecesX() const override { return Board->PiecesX; }
    int PiecesY() const override { return Board->PiecesY; }
    int GameKind() const override { return Board->GameKind; }
    int PuzzleType() const override { return Board->PuzzleType; }
    bool NotPlaying() const override { return Board->NotPlaying; }
    bool SoundOn() const override { return Board->SoundOn; }
    bool ShowGrid() const override { return Board->Look.ShowGrid; }
    bool FitIn() const override { return Board->Look.FitIn; }
    bool ShowFalse() const override { return Board->Look.ShowFalse; }
    bool Effect3D() const override { return Board->Look.Effect3D; }
    int CountMisplaced() const override { return Board->CountMisplaced(); }
    QImage Bitmap() const override { return Board->Bitmap; }

    void Scramble() override { Board->Scramble(); }
    void RedrawPieces() override { Board->RedrawPieces(); }
    void SetPieces(int columns, int rows) override { Board->SetPieces(columns, rows); }
    // The cast keeps only the low eight bits: 256 would arrive as 0 and -1 as 255, so callers must
    // stay within 0 to 255. SetGameKind narrows the same way.
    void SetPuzzleType(int type) override { Board->SetPuzzleType(std::uint8_t(type)); }
    void SetGameKind(int kind) override { Board->SetGameKind(std::uint8_t(kind)); }
    void Zoom(int direction) override { Board->Zoom(direction); }
    void SizeBoard() override { Board->SizeBoard(); }
    void Repaint(bool erase) override { Board->InvalidateBoard(erase); }
    bool OpenPicture(const QString* name, bool layOut) override { return Board->OpenPicture(name, layOut); }
    bool PastePicture(const QMimeData* clipboard) override { return Board->PastePicture(clipboard); }
    // seconds is overwritten on every call, also when the result holds no picture name.
    std::optional<QString> LoadGame(const QString& path, int& seconds) override
    {
        pictures::LoadedGame game = Board->LoadGame(path);
        seconds = game.ElapsedSeconds;
        return game.PictureName;
    }
    bool SaveGame(const QString& path, const QString* pictureName, int seconds) override
    {
        return Board->SaveGame(path, pictureName, seconds);
    }
    int EmptyX() const override { return Board->EmptyX; }
    int EmptyY() const override { return Board->EmptyY; }
    // Two plain stores, column to X and row to Y: no check against PiecesX and PiecesY and no
    // redraw from here, so the caller must pass a cell of the board.
    void SetEmptyHome(int column, int row) override
    {
        Board->EmptyX = column;
        Board->EmptyY = row;
    }
    bool HandleKey(int qtKey) override { return Board->HandleKey(qtKey); }
    bool ShowHint() override { return Board->Assist.ShowHint(); }
    int StartSolve() override { return Board->Assist.StartSolve(); }
    int PlaySolve(int moves) override { return Board->Assist.PlaySolve(moves); }
    void StopSolve() override { Board->Assist.StopSolve(); }
    bool HelpUsed() const override { return Board->History.HelpUsed; }
    bool CanUndo() const override { return Board->CanUndo(); }
    bool CanRedo() const override { return Board->CanRedo(); }
    bool Undo() override { return Board->Undo(); }
    bool Redo() override { return Board->Redo(); }
    int MoveCount() const override { return Board->History.Moves(); }
    void SetRandomSource(engine::IRandomSource* random) override { Board->SetRandomSource(random); }
    void SetSoundOn(bool on) override { Board->SoundOn = on; }
    // Only stores the flag, where SetFitIn and SetShowFalse go through a method of the widget;
    // this call asks for no repaint.
    void SetShowGrid(bool on) override { Board->Look.ShowGrid = on; }
    void SetFitIn(bool on) override { Board->SetFitIn(on); }
    void SetShowFalse(bool on) override { Board->SetShowFalse(on); }
    void Set3DEffect(bool on) override { Board->Set3DEffect(on); }
    void SetBackgroundColor(std::uint32_t color) override { Board->SetBackgroundColor(color); }
    std::uint32_t BackgroundColor() const override { return Board->BackgroundColor(); }
    // The top-left piece answers for all of them, so the board must have its pieces when this is
    // called.
    std::uint32_t PiecesColor() const override { return Board->Pieces[0][0]->Color; }
    void SetPiecesColor(std::uint32_t color) override { Board->SetPiecesColor(color); }
    platform::TLogFont Font() const override { return Board->Font; }
    std::uint32_t FontColor() const override { return Board->Look.FontColor; }
    void SetFont(const platform::TLogFont& font, std::uint32_t color) override
    {
        // A local copy is handed on, so the caller's font stays as it was whatever the widget does
        // with its argument.
        platform::TLogFont lf = font;
        Board->SetFont(lf, color);
    }

private:
    // One handle for each connect in the constructor; a further signal needs a larger array, or
    // its link would not be cut by the destructor.
    QMetaObject::Connection Links[3];
    view::TPuzzle* Board;  // owned by the window tree once it is the frame's central widget
};

} // namespace

// The widget starts without a parent, and destroying the returned object does not delete it: the
// caller has to place Widget() in a window.
std::unique_ptr<IBoard> MakeBoard() { return std::make_unique<ViewBoard>(); }

} // namespace app
