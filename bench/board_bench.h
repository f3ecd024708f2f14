// What the board benchmarks share: the process's CPU time of a run, and a
// picture held as an opened picture file is held.
#pragma once

#include "pictures/screen_image.h"

#include <QImage>
#include <ctime>
#include <functional>

namespace board_bench {

inline double CpuMs(const std::function<void()>& run)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    run();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    return double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6;
}

inline QImage Picture(int w, int h)
{
    QImage img = pictures::NewScreenImage(w, h);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x * 255 / w, y * 255 / h, (x ^ y) & 0xFF);
    }
    return img;
}

} // namespace board_bench
