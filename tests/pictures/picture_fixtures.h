// Test-only makers of picture files: BMP bytes assembled field by field,
// JPEG files written through libjpeg's compressor, and a look at the pixels.
#pragma once

#include "pictures/bmp_image.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace fixtures {

inline void Put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
inline void Put32(QByteArray& b, std::int64_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((std::uint64_t(v) >> (8 * i)) & 0xFF));
}

// A BMP file described field by field; Build() writes it the way a careful
// writer would, and every field can be bent to make a damaged file.
struct Bmp {
    int Width = 2;
    int Height = 2;
    int Bits = 24;
    int Planes = 1;
    std::uint32_t Compression = 0;
    std::uint32_t ClrUsed = 0;
    std::uint32_t SizeImage = 0;
    int InfoSize = 40;                        // 40, 12 (core), 108, 124 or anything to be refused
    std::vector<std::uint32_t> Colors;        // 0x00RRGGBB, written as the table
    std::vector<std::uint32_t> Masks;         // after a 40-byte info header, in a 108- or 124-byte one
    std::uint32_t ProfileData = 0;            // 124 bytes: where the profile lies, from the info header
    std::uint32_t ProfileSize = 0;
    QByteArray Trailer;                       // after the pixels (an embedded profile)
    QByteArray Pixels;                        // stored rows, padding included
    std::int64_t DataOffset = -1;             // -1: right after the table
    int Gap = 0;                              // bytes between table and pixels

    QByteArray Build() const
    {
        QByteArray info;
        if (InfoSize == 12) {
            Put32(info, 12);
            Put16(info, Width);
            Put16(info, Height);
            Put16(info, Planes);
            Put16(info, Bits);
        } else {
            Put32(info, InfoSize);
            Put32(info, Width);
            Put32(info, Height);
            Put16(info, Planes);
            Put16(info, Bits);
            Put32(info, Compression);
            Put32(info, SizeImage);
            Put32(info, 2835);
            Put32(info, 2835);
            Put32(info, ClrUsed);
            Put32(info, 0);
            const bool extended = InfoSize == 108 || InfoSize == 124;
            for (std::size_t i = 0; extended && i < 4; ++i)
                Put32(info, i < Masks.size() ? Masks[i] : 0);
            if (extended)
                info.append("BGRs", 4);  // the colour space: sRGB
            while (info.size() < std::min(InfoSize, 112))
                info.append('\0');
            if (InfoSize == 124) {
                Put32(info, ProfileData);
                Put32(info, ProfileSize);
                Put32(info, 0);
            }
            while (info.size() < InfoSize)
                info.append('\0');
        }
        if (InfoSize != 108 && InfoSize != 124)
            for (auto m : Masks)
                Put32(info, m);
        for (auto c : Colors) {
            info.append(char(c & 0xFF));
            info.append(char((c >> 8) & 0xFF));
            info.append(char((c >> 16) & 0xFF));
            if (InfoSize != 12)
                info.append('\0');
        }
        info.append(QByteArray(Gap, '\0'));
        const std::int64_t offset = DataOffset >= 0 ? DataOffset : 14 + info.size();
        QByteArray file("BM");
        Put32(file, 14 + info.size() + Pixels.size() + Trailer.size());
        Put32(file, 0);
        Put32(file, offset);
        return file + info + Pixels + Trailer;
    }
};

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes a JPEG through libjpeg. sample(x, y, c) gives component c of the
// pixel; space is the input colour space (JCS_RGB, JCS_GRAYSCALE, JCS_CMYK,
// or JCS_UNKNOWN with the given number of components, stored as they are).
inline bool WriteJpeg(const QString& path, int width, int height, J_COLOR_SPACE space,
                      const std::function<int(int, int, int)>& sample, int quality = 95,
                      bool progressive = false, int components = 0)
{
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.in_color_space = space;
    c.input_components = space == JCS_UNKNOWN ? components : space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * std::size_t(c.input_components));
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < c.input_components; ++k)
                row[std::size_t(x * c.input_components + k)] = JSAMPLE(sample(x, y, k));
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
    return true;
}

// True when the two colours differ by at most tolerance in every channel.
inline bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace fixtures
