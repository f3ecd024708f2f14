// The board window: it shows a game's board (engine::Board, which it holds
// and never is) with its look, lays the cells out on resize, and hands the
// player's mouse and keys to the board as moves. It paints every piece from
// state, the picture's slices from the picture kept at screen size, with
// overlays (hint marks, the jigsaw drag and keyboard cursor, glides) on top.
//
// Stand-alone use: make an engine::Board, a TPuzzle showing it, show it,
// call Unscramble() and Scramble() on the board; the mouse and arrow keys
// then play a 3 x 3 letter puzzle. Whoever owns the board is its events
// sink (the game): it forwards the repaints here and calls AfterMove().
#pragma once

#include "engine/board.h"
#include "platform/font_description.h"
#include "view/piece_cache.h"
#include "view/board_layout.h"
#include "view/hint_marks.h"
#include "view/jigsaw_cursor.h"
#include "view/jigsaw_drag.h"
#include "view/label_glyphs.h"
#include "view/piece_animation.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <vector>

class QPainter;
class QRegion;

namespace platform {
class IPrompts;
class Painter;
}

namespace view {

class TPuzzle : public QWidget, public engine::IBoardCanvas {
    Q_OBJECT

public:
    // prompts: where the window's own word to the player goes (a click on
    // a board not in play).
    TPuzzle(engine::Board& model, platform::IPrompts& prompts, QWidget* parent = nullptr);
    ~TPuzzle() override;

    // The board shown; the window writes only its cells' geometry (the
    // layout) and the piece held under the mouse.
    engine::Board& Model;

    // The picture as shown: the game's own, shared, in the screen format;
    // null when there is none.
    QImage Bitmap;
    // The label font as the settings store it, and the font made from it
    // (made when a label is first drawn or asked for after a layout).
    platform::FontDescription Font;
    const QFont& LabelFont() const;
    // The picture's pieces and slices at the size and density they were last
    // painted; off, every paint stretches from the picture afresh.
    const PieceCache& BoardImage() const { return ScreenPicture; }
    void SetBoardImageKept(bool on) { ScreenPicture.SetEnabled(on); }
    // The labels shaped once per font; off, every label is measured and
    // drawn by drawText.
    const LabelGlyphs& KeptLabels() const { return Labels; }
    void SetLabelGlyphsKept(bool on) { Labels.SetEnabled(on); }

    // The picture to show (or none, for a null image), in Format_RGB32 as
    // the game keeps it. Only the picture is replaced; the game runs the
    // reset sequence and the zoom follows.
    void SetPicture(const QImage& image);
    void DropPicture();

    engine::TColor BackgroundColor() const { return Background; }
    void SetBackgroundColor(engine::TColor color);

    // Option setters the frame calls.
    void Set3DEffect(bool on);
    void SetShowFalse(bool on);
    void SetFitIn(bool on);
    void SetPiecesColor(engine::TColor color);
    // Takes the face, weight and style of lf; its width and height are set
    // from the cell pitch (the caller's lf is changed accordingly).
    void SetFont(platform::FontDescription& lf, engine::TColor color);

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
    void Draw(platform::Painter& dc, const engine::TTombol& cell, bool pressed, bool erase);
    // The pressed look: the cell held under the mouse, or the jigsaw
    // selection (including a pick whose move is still on its way).
    bool IsPressed(const engine::TTombol& cell) const;

    // engine::IBoardCanvas
    void PaintCell(const engine::TTombol& cell) override;
    void InvalidateCell(const engine::TTombol& cell) override;
    void InvalidateBoard(bool erase) override;
    void ResetLayout() override;

    // The board made a move: the marks follow it.
    void AfterMove();

    // What a screen reader says of the board: its size as the name, the game
    // as the description (in progress or not, the incorrect pieces, the empty
    // cell or the keyboard cursor). RefreshAccessibleText() sets both, which
    // tells assistive tools: after every move and redraw, and (by the game's
    // owner) when the game is solved, decided after the move's own events.
    QString AccessibleBoardName() const;
    QString AccessibleBoardDescription() const;
    void RefreshAccessibleText();

signals:
    // The name or the description changed, and assistive tools were told.
    void accessibleTextChanged();

public:
    QSize sizeHint() const override { return QSize(302, 200); }

    // How the board looks and sits in the window; the rules never read it.
    BoardLook Look;
    // The board's size message: lay the cells out anew for the window.
    void SizeBoard() { LayOut(); }
    // +1 zoom in, -1 zoom out, 0 fit; lays the cells out anew when the step
    // changed.
    void Zoom(int direction);
    // A new board or picture: the zoom step that fits, the cells laid out anew.
    void Refit();
    engine::Size LayOutCells(int w, int h) { return view::LayOutCells(Model, Look, w, h); }
    engine::TTombol* CellAt(int x, int y) const { return view::CellAt(Model, Look, x, y); }

    // The overlays: Hint's marks, the jigsaw drag and the keyboard cursor.
    HintMarks Hints{*this};
    JigsawDrag Drag{*this};
    JigsawCursor Cursor{*this};
    // Pieces gliding into place after a move; off until the frame turns it on.
    PieceAnimation Glide{*this};
    // A cell's rectangle by column and row (empty outside the board), and
    // its repaint; for the overlays.
    QRect CellRect(QPoint cell) const;
    static QRect CellRect(const engine::TTombol& c) { return {c.CellX, c.CellY, c.CellWidth, c.CellHeight}; }
    void RepaintCell(QPoint cell);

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
    friend class PieceAnimation;
    void RunMove(engine::TTombol* cell);
    void DrawBevel(platform::Painter& dc, int l, int t, int r, int b, bool pressed);
    void DrawLabel(platform::Painter& dc, const engine::TTombol& cell, int l, int t, int r, int b, bool pressed);
    void DrawSlice(platform::Painter& dc, const engine::TTombol& cell, int l, int t, int r, int b, bool pressed);
    // The raised piece in the cell as kept whole in the board image, made
    // now if need be; null when it is drawn piece by piece instead.
    const QImage* KeptPiece(const platform::Painter& dc, const engine::TTombol& cell);
    // The frame of the raised piece in the cell, made now if need be.
    const PieceFrame* FrameOf(const platform::Painter& dc, const engine::TTombol& cell);
    // True when the raised piece in the cell covers all of it.
    bool Covers(const platform::Painter& dc, const engine::TTombol& cell);
    void DrawWhole(platform::Painter& dc, const engine::TTombol& cell, const QImage& piece);
    PieceFrame MakeFrame(int w, int h, QSize device, qreal scale, bool marked);
    engine::TRect SliceDest(int l, int t, int r, int b, bool pressed) const;
    engine::TRect SliceSource(const engine::TTombol& cell) const;
    // The slice's source in the picture as held (reduced or whole).
    engine::TRect HeldSource(const engine::TTombol& cell) const;
    bool Misplaced(const engine::TTombol& cell) const;
    void DrawMark(platform::Painter& dc, const engine::TRect& d);

    platform::IPrompts& Prompts;
    engine::TColor Background = DefaultBackground;
    mutable QFont CurrentFont;
    mutable platform::FontDescription CurrentFontSource;
    engine::TTombol* PendingPick = nullptr;
    PieceCache ScreenPicture;
    LabelGlyphs Labels;
    bool AccessibleRefreshPending = false;
};

} // namespace view
