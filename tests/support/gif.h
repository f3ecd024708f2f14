// GIF pictures made in the tests: Qt reads GIF but writes none.
#pragma once

#include <QByteArray>
#include <QColor>

#include <vector>

namespace testing_support {

// GIF data of our own making (Qt writes no GIF): a 4-colour table and each
// frame coded as LZW literals with a clear code after every two, so the code
// width never leaves 3 bits.
inline QByteArray Gif(int w, int h, const std::vector<std::vector<int>>& frames)
{
    QByteArray g("GIF89a");
    auto put16 = [&](int v) { g.append(char(v & 0xFF)).append(char(v >> 8)); };
    put16(w);
    put16(h);
    g.append(char(0xF1)).append('\0').append('\0');  // a global table of 4 entries
    for (QRgb c : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)})
        g.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    for (const auto& pixels : frames) {
        g.append(char(0x2C));
        put16(0);
        put16(0);
        put16(w);
        put16(h);
        g.append('\0');
        g.append(char(2));  // minimum code size: clear 4, end 5
        std::vector<int> codes{4};
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            codes.push_back(pixels[i]);
            if (i % 2 == 1)
                codes.push_back(4);
        }
        codes.push_back(5);
        QByteArray data;
        unsigned bits = 0, count = 0;
        for (int code : codes) {
            bits |= unsigned(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count)
            data.append(char(bits & 0xFF));
        g.append(char(data.size())).append(data).append('\0');
    }
    g.append(char(0x3B));
    return g;
}

} // namespace testing_support
