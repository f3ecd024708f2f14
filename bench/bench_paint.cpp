// Paint cost of a full board: a 20 x 20 picture board cut from a 6000 x 4000
// picture, painted whole into a 1920 x 1080 image, against a single
// nearest-neighbour stretch of the whole picture into the same rectangle.
// Prints the median of several runs of each and their ratio.
#include "view/puzzle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 9;

double MedianMs(const std::function<void()>& run, const std::function<void()>& before = [] {})
{
    std::vector<double> times;
    run();  // warm caches
    for (int i = 0; i < Runs; ++i) {
        before();
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QImage Picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x * 255 / w, y * 255 / h, (x ^ y) & 0xFF);
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QSize screen(1920, 1080);
    view::TPuzzle board;
    board.resize(screen);
    board.SetPicture(Picture(6000, 4000));
    board.SetPieces(20, 20);
    board.Unscramble();
    board.LayOutPicture();
    board.SetFitIn(true);  // the board fills the whole image
    board.SetShowFalse(false);

    QImage target(screen, QImage::Format_RGB32);
    const QRegion all(0, 0, screen.width(), screen.height());

    const auto paintBoard = [&] {
        QPainter p(&target);
        board.PaintBoard(p, all);
    };
    // A repaint of a board already shown copies its stretched slices; the
    // first paint after a layout stretches every slice afresh.
    const double boardMs = MedianMs(paintBoard);
    const double coldMs = MedianMs(paintBoard, [&] { board.LayOut(); });
    const double stretchMs = MedianMs([&] {
        QPainter p(&target);
        p.drawImage(QRect(QPoint(0, 0), screen), board.Bitmap, board.Bitmap.rect());
    });

    std::printf("board of %d x %d pieces, %d x %d picture into %d x %d: %.3f ms (median of %d)\n", board.PiecesX,
                board.PiecesY, board.Bitmap.width(), board.Bitmap.height(), screen.width(), screen.height(), boardMs,
                Runs);
    std::printf("the same board, first paint after a layout: %.3f ms (median of %d)\n", coldMs, Runs);
    std::printf("one nearest-neighbour stretch of the whole picture: %.3f ms (median of %d)\n", stretchMs, Runs);
    std::printf("paint ratio: %.2f\n", stretchMs > 0 ? boardMs / stretchMs : 0.0);
    std::printf("first-paint ratio: %.2f\n", stretchMs > 0 ? coldMs / stretchMs : 0.0);
    return 0;
}
