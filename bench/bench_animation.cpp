// Cost of a frame of a gliding move: a whole row of a 20 x 20 picture board
// cut from a 6000 x 4000 photo (24 MP) at 1920 x 1080 slides one cell, and
// each frame paints what the glide asks for (the row's strip) as a paint
// event would, clipped to it. Against it, in the same run, today's plain
// move: the same slide with the glide off, painting the cells it changed.
// Both in CPU time of the process, medians with the spread; the line that
// counts is "animation frame ms: X" (target: under 2 ms, so that 60 frames
// a second leave the machine idle).
#include "board_bench.h"
#include "pictures/screen_image.h"
#include "platform/prompts.h"
#include "view/puzzle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using board_bench::CpuMs;
using board_bench::Picture;

namespace {

constexpr int Rounds = 41;
constexpr int FramesPerGlide = 8;  // 120 ms at 60 Hz, and the last frame

struct Figures {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    double Median()
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    double Low() { return *std::min_element(values.begin(), values.end()); }
    double High() { return *std::max_element(values.begin(), values.end()); }
};

// The board window with its repaint requests gathered, as the window
// system would gather them into the next paint event's region.
class Board final : public view::TPuzzle {
public:
    using view::TPuzzle::TPuzzle;
    QRegion Asked;

protected:
    void RepaintRect(const QRect& rect) override { Asked += rect; }
    void RepaintAll() override { Asked += rect(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QSize screen(1920, 1080);
    struct Canvas final : engine::NullPuzzleEvents {
        Board* Window = nullptr;
        void PaintCell(const engine::TTombol& cell) override { Window->PaintCell(cell); }
        void InvalidateCell(const engine::TTombol& cell) override { Window->InvalidateCell(cell); }
        void InvalidateBoard(bool erase) override { Window->InvalidateBoard(erase); }
        void ResetLayout() override { Window->ResetLayout(); }
        void PieceMoved() override { Window->AfterMove(); }
    } canvas;
    engine::Board rules(3, 3, &canvas);
    platform::SilentPrompts prompts;
    Board board(rules, prompts);
    canvas.Window = &board;
    board.resize(screen);
    const QImage picture = Picture(6000, 4000);
    board.SetPicture(picture);
    rules.SetPictureSize(picture.width(), picture.height());
    rules.SetPieces(20, 20);
    rules.Unscramble();
    rules.LayOutPicture();
    board.SetFitIn(true);
    board.SetShowFalse(false);
    rules.NotPlaying = false;

    QImage target(screen, QImage::Format_RGB32);
    target.fill(Qt::black);
    // What a paint event does with the region asked for since the last one.
    const auto paintAsked = [&] {
        QPainter p(&target);
        p.setClipRegion(board.Asked);
        board.Paint(p, board.Asked);
        board.Asked = QRegion();
    };
    board.Asked = QRegion(QRect(QPoint(0, 0), screen));
    paintAsked();  // every piece made once, as the first paint makes them

    // The empty cell is at the row's right end; the row slides right (the
    // first piece's cell clicked), then back (the last cell clicked).
    const int row = rules.PiecesY - 1;
    int slides = 0;
    const auto slide = [&] {
        rules.MovePiece(rules.Pieces[row][slides % 2 == 0 ? 0 : rules.PiecesX - 1]);
        ++slides;
    };

    Figures plain, frame, glide;
    int moving = 0;
    QRect strip;
    for (int i = 0; i < Rounds; ++i) {
        board.Glide.SetEnabled(false);
        plain.Add(CpuMs([&] {
            slide();
            paintAsked();
        }));
        board.Glide.SetEnabled(true);
        double whole = CpuMs([&] {
            slide();
            paintAsked();  // the glide's first frame: where the pieces start
        });
        moving = board.Glide.Moving();
        for (int f = 1; f <= FramesPerGlide; ++f) {
            const double ms = CpuMs([&] {
                board.Glide.SetProgress(qreal(f) / FramesPerGlide);
                const QRect asked = board.Asked.boundingRect();
                if (asked.width() * asked.height() > strip.width() * strip.height())
                    strip = asked;
                paintAsked();
            });
            frame.Add(ms);
            whole += ms;
        }
        whole += CpuMs([&] {
            board.Glide.Finish();
            paintAsked();
        });
        glide.Add(whole);
    }

    std::printf("board of %d x %d pieces, %d x %d picture into %d x %d, a row of %d pieces sliding, %d rounds of %d "
                "frames, CPU, median (lowest .. highest):\n",
                rules.PiecesX, rules.PiecesY, board.Bitmap.width(), board.Bitmap.height(), screen.width(),
                screen.height(), moving, Rounds, FramesPerGlide);
    std::printf("the largest frame's strip: %d x %d\n", strip.width(), strip.height());
    std::printf("plain move and its repaint: %.3f ms (%.3f .. %.3f)\n", plain.Median(), plain.Low(), plain.High());
    std::printf("whole glide (move, %d frames, last repaint): %.3f ms (%.3f .. %.3f)\n", FramesPerGlide,
                glide.Median(), glide.Low(), glide.High());
    std::printf("frame/plain ratio: %.2f\n", frame.Median() / plain.Median());
    std::printf("animation frame ms: %.3f (%.3f .. %.3f)\n", frame.Median(), frame.Low(), frame.High());
    return 0;
}
