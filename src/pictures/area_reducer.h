// A picture reduced by an area average as its rows stream in.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace pictures {

// Rows of the stored picture averaged over k x k blocks into the rows of a
// picture k times smaller, as they come: one row of sums is all it holds.
// The blocks of the last column and row take the pixels there are.
class AreaReducer {
public:
    AreaReducer(QImage& out, int width, int height, int factor)
        : Out(out), Width(width), Height(height), K(factor), Sums(std::size_t(out.width()) * 3, 0)
    {
    }
    // Adds picture row y (rows come in order, top down or bottom up).
    void Add(int y, const QRgb* line)
    {
        std::uint64_t* sum = Sums.data();
        for (int x0 = 0; x0 < Width; x0 += K, sum += 3) {
            const int x1 = std::min(Width, x0 + K);
            std::uint32_t r = 0, g = 0, b = 0;
            for (int x = x0; x < x1; ++x) {
                r += qRed(line[x]);
                g += qGreen(line[x]);
                b += qBlue(line[x]);
            }
            sum[0] += r;
            sum[1] += g;
            sum[2] += b;
        }
        const int block = y / K;
        const int rows = std::min(Height, (block + 1) * K) - block * K;
        if (++Rows < rows)
            return;
        auto* out = reinterpret_cast<QRgb*>(Out.scanLine(block));
        sum = Sums.data();
        for (int ox = 0; ox < Out.width(); ++ox, sum += 3) {
            const std::uint64_t n = std::uint64_t(std::min(Width, (ox + 1) * K) - ox * K) * std::uint64_t(rows);
            out[ox] = qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
            sum[0] = sum[1] = sum[2] = 0;
        }
        Rows = 0;
    }

private:
    QImage& Out;
    int Width, Height, K;
    std::vector<std::uint64_t> Sums;  // red, green, blue of each output pixel
    int Rows = 0;
};

} // namespace pictures
