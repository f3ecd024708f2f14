// Shared pieces of the board widget tests: a board window with the board it
// shows, a picture whose every pixel has its own colour, rendering a board
// into an image, a board that records its repaint requests, and colour
// helpers.
#pragma once

#include "support/scripted_prompts.h"
#include "view/puzzle.h"

#include <QImage>
#include <functional>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTest>

namespace board_test {

// The prompts a ShownBoard hands its window, made before the window.
struct PromptsHolder {
    testing_support::ScriptedPrompts Prompted;
};

// A board window together with the board it shows, so that a test can
// speak to both through one name as a game would: the board's events come
// back to the window (repaints, the marks after a move) and to the test's
// hooks (moves, the solved puzzle, sounds). What the window says to the
// player is recorded in Prompted.
class ShownBoard : public PromptsHolder, public engine::Board, public view::TPuzzle {
public:
    explicit ShownBoard(QWidget* parent = nullptr, int columns = 3, int rows = 3,
                        engine::IRandomSource* random = nullptr)
        : engine::Board(columns, rows, nullptr, random),
          view::TPuzzle(*static_cast<engine::Board*>(this), Prompted, parent), Events(*this)
    {
        engine::Board::SetEvents(&Events);
    }
    ~ShownBoard() override { engine::Board::SetEvents(nullptr); }

    // The picture shown and the one the rules cut, as a game sets both.
    void SetPicture(const QImage& image)
    {
        view::TPuzzle::SetPicture(image);
        if (Bitmap.isNull())
            ClearPicture();
        else
            SetPictureSize(Bitmap.width(), Bitmap.height());
    }
    void DropPicture() { SetPicture(QImage()); }

    std::function<void()> OnMoved, OnSolved;
    std::function<void(int)> OnSound;
    int Moves = 0;
    QList<int> Sounds;

private:
    struct Relay final : engine::IPuzzleEvents {
        explicit Relay(ShownBoard& board) : Owner(board) {}
        void PaintCell(const engine::TTombol& cell) override { Owner.PaintCell(cell); }
        void InvalidateCell(const engine::TTombol& cell) override { Owner.InvalidateCell(cell); }
        void InvalidateBoard(bool erase) override { Owner.InvalidateBoard(erase); }
        void ResetLayout() override { Owner.ResetLayout(); }
        void PictureReleased() override { Owner.view::TPuzzle::SetPicture(QImage()); }
        void PieceMoved() override
        {
            Owner.AfterMove();
            ++Owner.Moves;
            if (Owner.OnMoved)
                Owner.OnMoved();
        }
        void PuzzleSolved() override
        {
            Owner.RefreshAccessibleText();  // as the game's wiring does
            if (Owner.OnSolved)
                Owner.OnSolved();
        }
        void PlaySound(int resource) override
        {
            Owner.Sounds << resource;
            if (Owner.OnSound)
                Owner.OnSound(resource);
        }
        ShownBoard& Owner;
    };
    Relay Events;
};

// Pixel (x, y) gets a colour no other pixel of a picture up to 4096 x 4096 has.
inline QImage Gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
    }
    return img;
}

// The numbers of the board's cells, row by row.
inline QList<int> Numbers(const engine::Board& board)
{
    QList<int> list;
    for (int r = 0; r < board.PiecesY; ++r)
        for (int c = 0; c < board.PiecesX; ++c)
            list << board.Pieces[r][c]->Number;
    return list;
}

inline QRgb Rgb(engine::TColor c) { return qRgb(engine::GetRValue(c), engine::GetGValue(c), engine::GetBValue(c)); }

// The board as the screen would show it after a full repaint.
inline QImage Render(view::TPuzzle& board)
{
    QImage img(board.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    board.render(&img);
    return img;
}

// A shown 3 x 3 letter board in a 302 x 200 client, unscrambled and played
// from there: the empty cell at (2, 2), cells of 100 x 66 from (2, 2).
inline void StartLetters(ShownBoard& board)
{
    board.resize(302, 200);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    board.LayOut();
    board.Unscramble();
    board.NotPlaying = false;
}

inline QPoint Centre(const engine::TTombol& c) { return QPoint(c.CellX + c.CellWidth / 2, c.CellY + c.CellHeight / 2); }

class RecordingBoard : public ShownBoard {
public:
    using ShownBoard::ShownBoard;
    QList<QRect> Rects;
    int Whole = 0;
    void Clear()
    {
        Rects.clear();
        Whole = 0;
    }

protected:
    void RepaintRect(const QRect& rect) override
    {
        Rects.append(rect);
        ShownBoard::RepaintRect(rect);
    }
    void RepaintAll() override
    {
        ++Whole;
        ShownBoard::RepaintAll();
    }
};


} // namespace board_test
