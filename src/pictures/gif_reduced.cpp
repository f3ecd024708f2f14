// The GIF first frame, decoded by our own LZW decoder a pixel at a time and
// summed into its block of the reduced picture: the sums of one reduced
// picture are all it holds, whatever size the screen claims. Every length
// and code is checked as it is read; a damaged stream ends the frame.
#include "pictures/gif_reduced.h"

#include <QFile>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

namespace pictures {

namespace {

// Bytes of the file through a buffer; 0 past its end, with Ok() false.
class ByteSource {
public:
    explicit ByteSource(QFile& file) : File(file) {}
    std::uint8_t Next()
    {
        if (Pos == Length) {
            Length = std::size_t(std::max<qint64>(0, File.read(reinterpret_cast<char*>(Buffer.data()), qint64(Buffer.size()))));
            Pos = 0;
            if (Length == 0) {
                Ended = true;
                return 0;
            }
        }
        return Buffer[Pos++];
    }
    int U16()
    {
        const int low = Next();
        return low | (Next() << 8);
    }
    void Skip(int n)
    {
        for (int i = 0; i < n && !Ended; ++i)
            Next();
    }
    bool Ok() const { return !Ended; }

private:
    QFile& File;
    std::array<std::uint8_t, 65536> Buffer{};
    std::size_t Pos = 0, Length = 0;
    bool Ended = false;
};

std::vector<QRgb> ReadTable(ByteSource& in, int count)
{
    std::vector<QRgb> table(static_cast<std::size_t>(count));
    for (QRgb& c : table) {
        const int r = in.Next(), g = in.Next();
        c = qRgb(r, g, in.Next());
    }
    return table;
}

// The sub-blocks of image data, one byte at a time; 0 after the last.
class SubBlocks {
public:
    explicit SubBlocks(ByteSource& in) : In(in) {}
    bool Next(std::uint8_t& byte)
    {
        while (Left == 0) {
            if (Done || !In.Ok())
                return false;
            Left = In.Next();
            if (Left == 0) {
                Done = true;
                return false;
            }
        }
        --Left;
        byte = In.Next();
        return In.Ok();
    }

private:
    ByteSource& In;
    int Left = 0;
    bool Done = false;
};

// Sums of the reduced picture's blocks, every pixel counted in from the
// start at the colour it has until the frame writes it (the background
// outside the frame, `unwritten` inside), so that a frame pixel adds only
// its difference from that. Unsigned arithmetic wraps, and every final sum
// lies within 0 .. 255 x block.
class BlockSums {
public:
    BlockSums(QSize screen, int k, QRgb background, QRect frame, QRgb unwritten)
        : Screen(screen), K(k), Out((screen.width() + k - 1) / k, (screen.height() + k - 1) / k), Unwritten(unwritten)
    {
        Sums.resize(std::size_t(Out.width()) * std::size_t(Out.height()) * 3);
        frame &= QRect(QPoint(0, 0), screen);
        for (int by = 0; by < Out.height(); ++by)
            for (int bx = 0; bx < Out.width(); ++bx) {
                const QRect block = Block(bx, by);
                const QRect inside = block & frame;
                const std::uint32_t in = inside.isEmpty() ? 0 : std::uint32_t(inside.width()) * std::uint32_t(inside.height());
                const std::uint32_t out = std::uint32_t(block.width()) * std::uint32_t(block.height()) - in;
                std::uint32_t* s = &Sums[(std::size_t(by) * std::size_t(Out.width()) + std::size_t(bx)) * 3];
                s[0] = out * std::uint32_t(qRed(background)) + in * std::uint32_t(qRed(unwritten));
                s[1] = out * std::uint32_t(qGreen(background)) + in * std::uint32_t(qGreen(unwritten));
                s[2] = out * std::uint32_t(qBlue(background)) + in * std::uint32_t(qBlue(unwritten));
            }
    }
    void Put(int x, int y, QRgb c)
    {
        std::uint32_t* s = &Sums[(std::size_t(y / K) * std::size_t(Out.width()) + std::size_t(x / K)) * 3];
        s[0] += std::uint32_t(qRed(c)) - std::uint32_t(qRed(Unwritten));
        s[1] += std::uint32_t(qGreen(c)) - std::uint32_t(qGreen(Unwritten));
        s[2] += std::uint32_t(qBlue(c)) - std::uint32_t(qBlue(Unwritten));
    }
    QImage Image() const
    {
        QImage image(Out, QImage::Format_RGB32);
        if (image.isNull())
            return image;
        for (int by = 0; by < Out.height(); ++by) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(by));
            for (int bx = 0; bx < Out.width(); ++bx) {
                const std::uint32_t n = Pixels(bx, by);
                const std::uint32_t* s = &Sums[(std::size_t(by) * std::size_t(Out.width()) + std::size_t(bx)) * 3];
                line[bx] = qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n));
            }
        }
        return image;
    }

private:
    QRect Block(int bx, int by) const
    {
        return QRect(QPoint(bx * K, by * K), QPoint(std::min(Screen.width(), (bx + 1) * K) - 1,
                                                   std::min(Screen.height(), (by + 1) * K) - 1));
    }
    std::uint32_t Pixels(int bx, int by) const
    {
        const QRect block = Block(bx, by);
        return std::uint32_t(block.width()) * std::uint32_t(block.height());
    }
    QSize Screen;
    int K;
    QSize Out;
    QRgb Unwritten;
    std::vector<std::uint32_t> Sums;
};

// The screen row of the frame's n-th decoded row: interlaced frames come
// as rows 0, 8, 16 ..., then 4, 12 ..., then 2, 6 ..., then the odd ones.
int InterlacedRow(int n, int height)
{
    const int passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& p : passes) {
        const int rows = height > p[0] ? (height - p[0] + p[1] - 1) / p[1] : 0;
        if (n < rows)
            return p[0] + n * p[1];
        n -= rows;
    }
    return height;  // past the frame
}

} // namespace

QSize GifScreenSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(10);
    if (head.size() != 10 || !head.startsWith("GIF8"))
        return {};
    const auto* d = reinterpret_cast<const std::uint8_t*>(head.constData());
    return QSize(d[6] | (d[7] << 8), d[8] | (d[9] << 8));
}

QImage ReadGifReduced(const QString& path, int k)
{
    const QSize screen = GifScreenSize(path);
    if (!screen.isValid() || screen.isEmpty() || k < 1)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ByteSource in(file);
    in.Skip(10);
    const int packed = in.Next();
    const int backgroundIndex = in.Next();
    in.Next();  // aspect
    std::vector<QRgb> global;
    if (packed & 0x80)
        global = ReadTable(in, 2 << (packed & 7));
    int transparent = -1;
    for (;;) {
        const int introducer = in.Next();
        if (!in.Ok() || introducer == 0x3B)
            return {};  // no frame
        if (introducer == 0x21) {
            const int label = in.Next();
            for (int size = in.Next(); size != 0 && in.Ok(); size = in.Next()) {
                if (label == 0xF9 && size == 4) {
                    const int flags = in.Next();
                    in.Skip(2);
                    const int index = in.Next();
                    if (flags & 1)
                        transparent = index;
                } else {
                    in.Skip(size);
                }
            }
            continue;
        }
        if (introducer != 0x2C)
            return {};
        break;
    }
    const int left = in.U16(), top = in.U16(), width = in.U16(), height = in.U16();
    const int frameFlags = in.Next();
    const std::vector<QRgb> local = (frameFlags & 0x80) ? ReadTable(in, 2 << (frameFlags & 7)) : std::vector<QRgb>();
    const std::vector<QRgb>& table = local.empty() ? global : local;
    const bool interlaced = frameFlags & 0x40;
    const int minimum = in.Next();
    if (!in.Ok() || minimum < 1 || minimum > 11)
        return {};

    // What shows where the frame does not, as Qt's reader leaves it: the
    // background colour of the global table around the frame, black where
    // a frame cut short leaves its pixels unwritten; with see-through
    // pixels, both are see-through, which the board shows white.
    const QRgb white = qRgb(255, 255, 255);
    QRgb background = qRgb(0, 0, 0), unwritten = qRgb(0, 0, 0);
    if (transparent >= 0)
        background = unwritten = white;
    else if (std::size_t(backgroundIndex) < global.size())
        background = global[std::size_t(backgroundIndex)];
    std::vector<QRgb> colours(256, qRgb(0, 0, 0));
    std::copy_n(table.begin(), std::min<std::size_t>(table.size(), 256), colours.begin());
    if (transparent >= 0 && transparent < 256)
        colours[std::size_t(transparent)] = white;

    try {
        BlockSums sums(screen, k, background, QRect(left, top, width, height), unwritten);
        int x = 0, row = 0;
        int sy = top + (interlaced ? InterlacedRow(0, height) : 0);
        auto putPixel = [&](std::uint8_t index) {
            if (row >= height)
                return;
            const int sx = left + x;
            if (sx < screen.width() && sy < screen.height())
                sums.Put(sx, sy, colours[index]);
            if (++x == width) {
                x = 0;
                ++row;
                sy = top + (interlaced ? InterlacedRow(row, height) : row);
            }
        };

        // LZW: codes of `size` bits, least significant first, a table of at
        // most 4096 strings kept as prefix code and last byte.
        const int clear = 1 << minimum, end = clear + 1;
        std::vector<std::uint16_t> prefix(4096);
        std::vector<std::uint8_t> suffix(4096), first(4096), stack(4097);
        for (int c = 0; c < clear; ++c) {
            suffix[std::size_t(c)] = first[std::size_t(c)] = std::uint8_t(c);
            prefix[std::size_t(c)] = 0;
        }
        int size = minimum + 1, next = clear + 2, previous = -1;
        std::uint32_t bits = 0;
        int count = 0;
        SubBlocks data(in);
        std::uint8_t byte = 0;
        while (row < height) {
            while (count < size && data.Next(byte)) {
                bits |= std::uint32_t(byte) << count;
                count += 8;
            }
            if (count < size)
                break;  // the data end here
            const int code = int(bits & ((1u << size) - 1));
            bits >>= size;
            count -= size;
            if (code == clear) {
                size = minimum + 1;
                next = clear + 2;
                previous = -1;
                continue;
            }
            if (code == end)
                break;
            if (previous < 0) {
                if (code >= clear)
                    break;  // a stream must start with a plain colour
                putPixel(std::uint8_t(code));
                previous = code;
                continue;
            }
            if (code > next)
                break;  // no such string
            // The string of the code, or for the code being defined, the
            // previous string and its own first byte.
            int c = code == next ? previous : code;
            std::size_t depth = 0;
            if (code == next)
                stack[depth++] = first[std::size_t(previous)];
            while (c >= clear && depth < stack.size()) {
                stack[depth++] = suffix[std::size_t(c)];
                c = prefix[std::size_t(c)];
            }
            stack[depth++] = std::uint8_t(c);
            if (next < 4096) {
                prefix[std::size_t(next)] = std::uint16_t(previous);
                suffix[std::size_t(next)] = std::uint8_t(c);
                first[std::size_t(next)] = first[std::size_t(previous)];
                ++next;
                if (next == (1 << size) && size < 12)
                    ++size;
            }
            while (depth > 0)
                putPixel(stack[--depth]);
            previous = code;
        }
        return sums.Image();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace pictures
