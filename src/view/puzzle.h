// The board as a widget: view::TPuzzle is the engine's board (cells, rules,
// layout arithmetic) made visible. It paints every piece from state through
// the GDI-style layer (picture slices copied from the board's picture kept at
// screen size), lays the cells out on resize, takes the mouse and the arrow
// keys, and turns the engine's requests (repaint a cell, notify the frame,
// play a sound) into repaints and signals.
//
// Stand-alone use: construct it, show it, call Unscramble() (which numbers
// the pieces) and Scramble(); the mouse and the arrow keys then play a 3 x 3
// letter puzzle. Connect pieceMoved, puzzleSolved and soundRequested for the
// status bar, the end of the game and the sounds.
#pragma once

#include "engine/board.h"
#include "pictures/saved_game.h"
#include "platform/logfont.h"
#include "view/board_image.h"
#include "view/board_layout.h"
#include "view/puzzle_assist.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <vector>

class QMimeData;
class QPainter;
class QRegion;

namespace platform {
class TDC;
}

namespace view {

// Colours of the bevel and the marks, 0x00BBGGRR.
constexpr engine::TColor LightPenColor = 0xE0E0E0;
constexpr engine::TColor DarkPenColor = 0x404040;
constexpr engine::TColor InnerShadowColor = 0x202020;
constexpr engine::TColor CrossYellow = 0x00FFFF;
constexpr engine::TColor CrossRed = 0x0000FF;
constexpr engine::TColor DefaultBackground = 0x808080;

class TPuzzle : public QWidget,
                public engine::Board,
                public engine::IPuzzleEvents,
                public pictures::ISavedGameHost {
    Q_OBJECT

public:
    explicit TPuzzle(QWidget* parent = nullptr, int columns = 3, int rows = 3,
                     engine::IRandomSource* random = nullptr);
    ~TPuzzle() override;

    // The picture, converted once to the screen format; null when there is
    // none. Palette is the picture's colour table, kept as data.
    QImage Bitmap;
    std::vector<engine::TColor> Palette;
    // The label font as the settings store it, and the font made from it
    // (made when a label is first drawn or asked for after a layout).
    platform::TLogFont Font;
    const QFont& LabelFont() const;
    // The picture's pieces and slices at the size and density they were last
    // painted; off, every paint stretches from the picture afresh.
    const TBoardImage& BoardImage() const { return ScreenPicture; }
    void SetBoardImageKept(bool on) { ScreenPicture.SetEnabled(on); }

    // A new picture (or none, for a null image). Only the picture is
    // replaced; the caller runs the reset sequence (Unscramble,
    // LayOutPicture, RedrawPieces) and the zoom.
    void SetPicture(const QImage& image, std::vector<engine::TColor> palette = {});
    void DropPicture() override;

    // Pictures and saved games (puzzle_files.cpp). OpenPicture reads the
    // file named (null or "[clipboard]": keep the picture there is) and, with
    // layOut, puts every piece home and cuts the picture anew. Every failure
    // has been reported to the player when these return.
    bool OpenPicture(const QString* name, bool layOut) override;
    void ReportUnableToOpen(const QString& name);
    pictures::LoadedGame LoadGame(const QString& path);
    bool SaveGame(const QString& path, const QString* pictureName, int elapsedSeconds);
    // The clipboard's picture (puzzle_clipboard.cpp): the image it offers,
    // else its image/bmp bytes; with neither (or no clipboard) the board is
    // left without a picture. The board keeps its own copy, so the caller
    // may empty the clipboard straight after. Puts every piece home; false,
    // after the message, when the picture can't be taken.
    bool PastePicture(const QMimeData* clipboard);

    engine::TColor BackgroundColor() const { return Background; }
    void SetBackgroundColor(engine::TColor color);

    // Option setters the frame calls.
    void Set3DEffect(bool on);
    void SetShowFalse(bool on);
    void SetFitIn(bool on);
    void SetPiecesColor(engine::TColor color);
    // Takes the face, weight and style of lf; its width and height are set
    // from the cell pitch (the caller's lf is changed accordingly).
    void SetFont(platform::TLogFont& lf, engine::TColor color);

    // The board's layout for its present client size: cell geometry, label
    // font, full repaint. Runs on every resize and whenever the board or the
    // frame asks for a new layout.
    void LayOut();

    // Arrow keys of a sliding game in progress, and the cursor keys (arrows,
    // Space, Enter) of a jigsaw game in progress; false when the key is not
    // the board's (the caller then gives it to default handling).
    bool HandleKey(int qtKey);

    // Paints the background over the region and then, from state, the frame
    // line and every piece that touches the region (whole: the painter's clip,
    // which a paint event has, keeps them inside). paintEvent draws through
    // this; so can a test or a benchmark into a QImage.
    void Paint(QPainter& painter, const QRegion& region);
    // One piece: bevel, face, label or picture slice, marks.
    void Draw(platform::TDC& dc, const engine::TTombol& cell, bool pressed, bool erase);
    // The pressed look: the cell held under the mouse, or the jigsaw
    // selection (including a pick whose move is still on its way).
    bool IsPressed(const engine::TTombol& cell) const;

    // engine::IPuzzleEvents
    void PaintCell(const engine::TTombol& cell) override;
    void InvalidateCell(const engine::TTombol& cell) override;
    void InvalidateBoard(bool erase) override;
    void ResetLayout() override;
    void PictureReleased() override;
    void PieceMoved() override;
    void PuzzleSolved() override;
    void PlaySound(int resource) override;

    QSize sizeHint() const override { return QSize(302, 200); }

    // How the board looks and sits in the window; the rules never read it.
    BoardLook Look;
    // The board's size message: lay the cells out anew for the window.
    void SizeBoard() { LayOut(); }
    // +1 zoom in, -1 zoom out, 0 fit; lays the cells out anew when the step
    // changed.
    void Zoom(int direction);
    engine::TSize LayOutCells(int w, int h) { return view::LayOutCells(*this, Look, w, h); }
    engine::TTombol* CellAt(int x, int y) const { return view::CellAt(*this, Look, x, y); }

    // Hint, solution playback, jigsaw drag and keyboard cursor (puzzle_assist.cpp).
    TBoardAssist Assist{*this};

signals:
    void pieceMoved();
    void puzzleSolved();
    void soundRequested(int resource);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Every repaint request goes through these two.
    virtual void RepaintRect(const QRect& rect);
    virtual void RepaintAll();

private:
    friend class TBoardAssist;
    void RunMove(engine::TTombol* cell);
    void DrawBevel(platform::TDC& dc, int l, int t, int r, int b, bool pressed);
    void DrawLabel(platform::TDC& dc, const engine::TTombol& cell, int l, int t, int r, int b, bool pressed);
    void DrawSlice(platform::TDC& dc, const engine::TTombol& cell, int l, int t, int r, int b, bool pressed);
    // The raised piece in the cell as kept whole in the board image, made
    // now if need be; null when it is drawn piece by piece instead.
    const QImage* KeptPiece(const platform::TDC& dc, const engine::TTombol& cell);
    // The frame of the raised piece in the cell, made now if need be.
    const TPieceFrame* FrameOf(const platform::TDC& dc, const engine::TTombol& cell);
    // True when the raised piece in the cell covers all of it.
    bool Covers(const platform::TDC& dc, const engine::TTombol& cell);
    void DrawWhole(platform::TDC& dc, const engine::TTombol& cell, const QImage& piece);
    TPieceFrame MakeFrame(int w, int h, QSize device, qreal scale, bool marked);
    engine::TRect SliceDest(int l, int t, int r, int b, bool pressed) const;
    engine::TRect SliceSource(const engine::TTombol& cell) const;
    bool Misplaced(const engine::TTombol& cell) const;
    void DrawMark(platform::TDC& dc, const engine::TRect& d);

    engine::TColor Background = DefaultBackground;
    mutable QFont CurrentFont;
    mutable platform::TLogFont CurrentFontSource;
    engine::TTombol* PendingPick = nullptr;
    TBoardImage ScreenPicture;
};

} // namespace view
