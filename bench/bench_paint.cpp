// Paint cost of a full board: a 20 x 20 picture board cut from a 6000 x 4000
// picture, painted whole into a 1920 x 1080 image, against a single
// nearest-neighbour stretch of the whole picture into the same rectangle.
//
// The figure that counts is the board as the player first sees it: each
// round lays the board out afresh, paints it once and then does the single
// stretch, so both see the same load on a shared machine and their ratio is
// taken round by round. A repaint of the board just painted is timed too.
// Prints medians with the spread (lowest .. highest) and, on a line of its
// own, "paint ratio: X" for the first paint.
//
// The board keeps its picture at screen size, so a repaint is mostly copies:
// "repaint/memcpy ratio: X" sets a full repaint of the painted board against
// a memcpy of as many bytes as the painted image holds, round by round. A
// zoom step (zoom in, or back out, and the full paint that follows, which
// stretches every slice anew) is timed in CPU time of the process.
#include "board_bench.h"
#include "pictures/screen_image.h"
#include "platform/prompts.h"
#include "view/puzzle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using board_bench::CpuMs;
using board_bench::Picture;

namespace {

constexpr int Rounds = 31;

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

double Ms(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QSize screen(1920, 1080);
    // The board window is what is measured; the rules' board behind it
    // sends its repaints straight to it.
    struct Canvas final : engine::NullPuzzleEvents {
        view::TPuzzle* Window = nullptr;
        void PaintCell(const engine::TTombol& cell) override { Window->PaintCell(cell); }
        void InvalidateCell(const engine::TTombol& cell) override { Window->InvalidateCell(cell); }
        void InvalidateBoard(bool erase) override { Window->InvalidateBoard(erase); }
        void ResetLayout() override { Window->ResetLayout(); }
    } canvas;
    engine::Board rules(3, 3, &canvas);
    platform::SilentPrompts prompts;
    view::TPuzzle board(rules, prompts);
    canvas.Window = &board;
    board.resize(screen);
    const QImage picture = Picture(6000, 4000);
    board.SetPicture(picture);
    rules.SetPictureSize(picture.width(), picture.height());
    rules.SetPieces(20, 20);
    rules.Unscramble();
    rules.LayOutPicture();
    board.SetFitIn(true);  // the board fills the whole image
    board.SetShowFalse(false);

    QImage target(screen, QImage::Format_RGB32);
    target.fill(Qt::black);
    const QRegion all(0, 0, screen.width(), screen.height());
    const auto paintBoard = [&] {
        QPainter p(&target);
        board.Paint(p, all);
    };
    const auto stretch = [&] {
        QPainter p(&target);
        p.drawImage(QRect(QPoint(0, 0), screen), board.Bitmap, board.Bitmap.rect());
    };

    paintBoard();  // warm the code, not the board: each round lays it out anew
    stretch();
    Figures first, again, single, ratio, againRatio;
    for (int i = 0; i < Rounds; ++i) {
        board.LayOut();
        const double f = Ms(paintBoard);
        const double a = Ms(paintBoard);
        const double s = Ms(stretch);
        first.Add(f);
        again.Add(a);
        single.Add(s);
        ratio.Add(f / s);
        againRatio.Add(a / s);
    }

    // A full repaint of the painted board against copying its bytes.
    const std::size_t bytes = std::size_t(target.sizeInBytes());
    std::unique_ptr<char[]> from(new char[bytes]), to(new char[bytes]);
    std::memset(from.get(), 1, bytes);
    std::memset(to.get(), 2, bytes);
    Figures repaint, copy, copyRatio;
    paintBoard();
    for (int i = 0; i < Rounds; ++i) {
        const double r = Ms(paintBoard);
        const double c = Ms([&] { std::memcpy(to.get(), from.get(), bytes); });
        repaint.Add(r);
        copy.Add(c);
        copyRatio.Add(r / c);
    }

    // Zoom steps of the board laid out at its normal size (fit in off),
    // alternately in and out, each with the full paint that follows.
    board.SetFitIn(false);
    board.Zoom(0);
    board.LayOut();
    paintBoard();
    const int normalStep = board.Look.ZoomStep;
    Figures zoom;
    for (int i = 0; i < Rounds; ++i) {
        zoom.Add(CpuMs([&] {
            board.Zoom(i % 2 == 0 ? +1 : -1);
            paintBoard();
        }));
    }
    const bool zoomed = board.Look.ZoomStep != normalStep || Rounds % 2 == 0;

    std::printf("board of %d x %d pieces, %d x %d picture into %d x %d, %d rounds, median (lowest .. highest):\n",
                rules.PiecesX, rules.PiecesY, board.Bitmap.width(), board.Bitmap.height(), screen.width(),
                screen.height(), Rounds);
    std::printf("first paint after a layout: %.3f ms (%.3f .. %.3f)\n", first.Median(), first.Low(), first.High());
    std::printf("repaint of the painted board: %.3f ms (%.3f .. %.3f)\n", again.Median(), again.Low(), again.High());
    std::printf("one nearest-neighbour stretch of the whole picture: %.3f ms (%.3f .. %.3f)\n", single.Median(),
                single.Low(), single.High());
    std::printf("memcpy of the painted image's %.1f MB: %.3f ms (%.3f .. %.3f)\n", double(bytes) / 1e6, copy.Median(),
                copy.Low(), copy.High());
    std::printf("zoom step (layout and full paint), CPU: %.3f ms (%.3f .. %.3f)%s\n", zoom.Median(), zoom.Low(),
                zoom.High(), zoomed ? "" : " [the zoom did not move]");
    std::printf("repaint ratio: %.2f (%.2f .. %.2f)\n", againRatio.Median(), againRatio.Low(), againRatio.High());
    std::printf("repaint/memcpy ratio: %.2f (%.2f .. %.2f)\n", copyRatio.Median(), copyRatio.Low(), copyRatio.High());
    std::printf("ratio spread: %.2f .. %.2f\n", ratio.Low(), ratio.High());
    std::printf("paint ratio: %.2f\n", ratio.Median());
    return 0;
}
