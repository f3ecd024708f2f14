// Our BMP reader and the conversion to the board's bitmap, on files built
// byte by byte: every accepted form gives the right pixels the right way
// up, and every damaged or foreign form is refused without reading past the
// bytes it was given.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_fixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pictures;
using fixtures::Bmp;

namespace {

// Taking ints lets the callers write 0xF0 or 255 directly; char(v) keeps the low eight bits, so
// 0xF0 is stored as the byte F0 whether char is signed or not.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Entries are 0xRRGGBB. Entry 5 is 0x05FA23: red 5, green 250, blue 5 x 7 = 35. Red equals the
// index, so no two entries are alike and a wrong index shows up as a wrong colour. Entry 0 is pure
// green, not black, which tells "index 0" apart from "no table entry". The count must stay within
// 256, or 255 - i turns negative and spills into the other channels.
std::vector<std::uint32_t> Ramp(int count)
{
    std::vector<std::uint32_t> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(std::uint32_t((i << 16) | ((255 - i) << 8) | (i * 7 % 256)));
    return colors;
}

// The expected pixel for table index i. It repeats the formula in Ramp and must be changed
// together with it, or the palette cases fail for no fault of the reader.
QRgb RampColor(int i)
{
    return qRgb(i, 255 - i, i * 7 % 256);
}

// An RLE8 or RLE4 file of the given stream, with a ramp for its table.
QByteArray RleFile(std::uint32_t compression, int width, int height, const QByteArray& stream)
{
    // A negative height makes a top-down file. The table is always full for its depth, 16 or 256
    // entries, so ClrUsed can be left alone.
    Bmp b;
    b.Width = width;
    b.Height = height;
    b.Compression = compression;
    b.Bits = compression == BI_RLE4 ? 4 : 8;
    b.Colors = Ramp(b.Bits == 4 ? 16 : 256);
    b.Pixels = stream;
    // The length of a compressed stream does not follow from width and height, so the header has
    // to state it.
    b.SizeImage = std::uint32_t(stream.size());
    return b.Build();
}

// The 3 x 2 picture most cases show: top row red, green, blue; bottom row
// black, white, a mid gray.
const QList<QRgb> Primaries = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                               qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(132, 132, 132)};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and its partner then runs once per row, fetching the columns by name; the names and types in
// QFETCH must match those in addColumn.
class BmpReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Each block describes one picture and often changes it for a second row. Build() runs as the
    // row is added, so later changes to the same Bmp do not reach rows already made. Where no
    // height is set the builder's 2 applies, and rows are stored bottom first, each padded to a
    // multiple of 4 bytes; the expected lists start with the top row.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRgb>>("pixels");  // top row first

        {
            Bmp b;
            b.Width = 3;
            b.Bits = 1;
            b.Colors = {0x102030, 0xF0E0D0};
            // Bottom row 0 1 1, top row 1 0 1, each padded to 4 bytes.
            b.Pixels = Bytes({0x60, 0, 0, 0, 0xA0, 0, 0, 0});
            // The leftmost pixel is the highest bit: 0x60 is 0110 0000, read as 0 1 1, and 0xA0 is
            // 1010 0000, read as 1 0 1. The five bits left over in each byte are not pixels.
            const QRgb c0 = qRgb(0x10, 0x20, 0x30), c1 = qRgb(0xF0, 0xE0, 0xD0);
            QTest::newRow("1 bit") << b.Build() << 3 << QList<QRgb>{c1, c0, c1, c0, c1, c1};
        }
        {
            Bmp b;
            b.Width = 3;
            b.Bits = 4;
            b.Colors = Ramp(16);
            // The high nibble is the left pixel. 0x45 0xF0 gives 4, 5, 15 for the bottom row, and
            // the last nibble is padding; 0x12 0x30 gives 1, 2, 3 for the top.
            b.Pixels = Bytes({0x45, 0xF0, 0, 0, 0x12, 0x30, 0, 0});
            QTest::newRow("4 bits") << b.Build() << 3
                                    << QList<QRgb>{RampColor(1), RampColor(2), RampColor(3), RampColor(4),
                                                   RampColor(5), RampColor(15)};
        }
        {
            Bmp b;
            b.Width = 3;
            b.Bits = 8;
            b.Colors = Ramp(256);
            // Three indices and one pad byte per row. Index 255 reaches the last entry of the full
            // table.
            b.Pixels = Bytes({0, 7, 8, 0, 1, 2, 255, 0});
            QTest::newRow("8 bits, full table")
                << b.Build() << 3
                << QList<QRgb>{RampColor(1), RampColor(2), RampColor(255), RampColor(0), RampColor(7), RampColor(8)};
            b.DataOffset = 0;  // pixels straight after the table
            QTest::newRow("8 bits, data offset 0")
                << b.Build() << 3
                << QList<QRgb>{RampColor(1), RampColor(2), RampColor(255), RampColor(0), RampColor(7), RampColor(8)};
            b.DataOffset = -1;
            // Ten is no multiple of 4 and the pixels are the same as before, so a reader that took
            // them straight after the table would show other colours.
            b.Gap = 10;  // pixels further on, where the file header points
            QTest::newRow("8 bits, gap before pixels")
                << b.Build() << 3
                << QList<QRgb>{RampColor(1), RampColor(2), RampColor(255), RampColor(0), RampColor(7), RampColor(8)};
        }
        {
            Bmp b;
            b.Width = 3;
            b.Bits = 8;
            b.ClrUsed = 3;
            b.Colors = Ramp(3);
            // Index 200 lies past the 3-entry table and must read as black.
            b.Pixels = Bytes({0, 1, 2, 0, 2, 200, 1, 0});
            QTest::newRow("8 bits, short table, index past it")
                << b.Build() << 3
                << QList<QRgb>{RampColor(2), qRgb(0, 0, 0), RampColor(1), RampColor(0), RampColor(1), RampColor(2)};
        }
        {
            Bmp b;
            b.Width = 3;
            b.Bits = 16;  // BI_RGB: 5-5-5
            // Little-endian words: 0x0000 is black, 0x7FFF white, 0x4210 has 16 in each channel,
            // and 16 x 255 / 31 = 131.6 rounds to 132. The top row is 0x7C00, 0x03E0 and 0x001F.
            // Six bytes of pixels take two of padding.
            b.Pixels = Bytes({0x00, 0x00, 0xFF, 0x7F, 0x10, 0x42, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0});
            QTest::newRow("16 bits 5-5-5") << b.Build() << 3 << Primaries;
            // The unused top bit changes nothing.
            b.Pixels[1] = char(0x80);
            // Black has become 0x8000 and red 0xFC00; the expected colours stay those of the row
            // before.
            b.Pixels[9] = char(0xFC);
            QTest::newRow("16 bits 5-5-5, top bit set") << b.Build() << 3 << Primaries;
        }
        {
            Bmp b;
            b.Width = 3;
            b.Bits = 16;
            b.Compression = BI_BITFIELDS;
            b.Masks = {0xF800, 0x07E0, 0x001F};
            // Green has six bits here, so the gray 0x8410 comes out slightly uneven: red and blue
            // are 16 of 31, giving 132, while green is 32 of 63, and 32 x 255 / 63 = 129.5 gives
            // 130. That is why Primaries is not used for this row.
            b.Pixels = Bytes({0x00, 0x00, 0xFF, 0xFF, 0x10, 0x84, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0});
            QTest::newRow("16 bits bit fields 5-6-5")
                << b.Build() << 3
                << QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0),
                               qRgb(255, 255, 255), qRgb(132, 130, 132)};
        }
        {
            Bmp b;
            b.Width = 3;
            b.Bits = 24;
            // Bytes run blue, green, red, so 0, 0, 255 is red. Nine bytes of pixels are padded to
            // twelve.
            b.Pixels = Bytes({0, 0, 0, 255, 255, 255, 132, 132, 132, 0, 0, 0,
                              0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
            QTest::newRow("24 bits") << b.Build() << 3 << Primaries;
            // The table now stands between header and pixels. It must be stepped over, or its
            // bytes would be shown as the first pixels.
            b.ClrUsed = 2;  // a table a true-colour picture does not need
            b.Colors = {0x010203, 0x040506};
            QTest::newRow("24 bits with a table") << b.Build() << 3 << Primaries;
        }
        {
            Bmp b;
            b.Width = 3;
            b.Height = -2;  // top row stored first
            b.Bits = 24;
            // The same two rows as in the bottom-up 24-bit case, stored in the opposite order, so
            // the expected picture is unchanged.
            b.Pixels = Bytes({0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                              0, 0, 0, 255, 255, 255, 132, 132, 132, 0, 0, 0});
            QTest::newRow("24 bits top-down") << b.Build() << 3 << Primaries;
        }
        {
            Bmp b;
            b.Width = 3;
            b.Bits = 32;  // the fourth byte means nothing
            // The fourth bytes differ from pixel to pixel and include 0, so reading them as alpha
            // or colour would alter the result. Rows of four-byte pixels need no padding.
            b.Pixels = Bytes({0, 0, 0, 9, 255, 255, 255, 0, 132, 132, 132, 77,
                              0, 0, 255, 1, 0, 255, 0, 2, 255, 0, 0, 3});
            QTest::newRow("32 bits") << b.Build() << 3 << Primaries;
            b.Compression = BI_BITFIELDS;
            b.Masks = {0x000000FF, 0x0000FF00, 0x00FF0000};  // red in the low byte
            // With red in the low byte, 255, 0, 0 is now red where plain 32-bit data would make it
            // blue. The bottom row is gray throughout and keeps its bytes.
            b.Pixels = Bytes({0, 0, 0, 9, 255, 255, 255, 0, 132, 132, 132, 77,
                              255, 0, 0, 1, 0, 255, 0, 2, 0, 0, 255, 3});
            QTest::newRow("32 bits bit fields") << b.Build() << 3 << Primaries;
        }
        {
            Bmp b;  // OS/2 core header with 3-byte table entries
            b.InfoSize = 12;
            b.Width = 3;
            b.Bits = 8;
            b.Colors = Ramp(256);
            b.Pixels = Bytes({0, 7, 8, 0, 1, 2, 255, 0});
            QTest::newRow("core header, 8 bits")
                << b.Build() << 3
                << QList<QRgb>{RampColor(1), RampColor(2), RampColor(255), RampColor(0), RampColor(7), RampColor(8)};
            // The same header without a table: the colours are cleared so that the pixels follow
            // the 12-byte header directly.
            b.Bits = 24;
            b.Colors.clear();
            b.Pixels = Bytes({0, 0, 0, 255, 255, 255, 132, 132, 132, 0, 0, 0,
                              0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
            QTest::newRow("core header, 24 bits") << b.Build() << 3 << Primaries;
        }
    }

    // The V4 and V5 headers that GIMP and ImageMagick write: the masks in
    // the header, the alpha mask and colour space passed over, an embedded
    // or linked profile skipped.
    void extendedHeaders_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRgb>>("pixels");  // top row first
        // Both sizes run the same four pictures. The first three share one Bmp, so each step
        // replaces the depth, masks and pixels of the one before; the palette picture starts from
        // a fresh one.
        for (int size : {108, 124}) {
            const QString form = size == 108 ? "V4" : "V5";
            Bmp b;
            b.InfoSize = size;
            b.Width = 3;
            b.Bits = 24;
            b.Pixels = Bytes({0, 0, 0, 255, 255, 255, 132, 132, 132, 0, 0, 0,
                              0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
            QTest::newRow(qPrintable(form + ", 24 bits")) << b.Build() << 3 << Primaries;
            b.Bits = 32;
            b.Compression = BI_BITFIELDS;
            // Red in the high byte, alpha in the low one: ignored, as the
            // fourth byte of every 32-bit picture is.
            b.Masks = {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};
            // Read as little-endian words, 9, 0, 0, 0 is 0x00000009, black with alpha 9, and 1, 0,
            // 0, 255 is 0xFF000001, red with alpha 1.
            b.Pixels = Bytes({9, 0, 0, 0, 0, 255, 255, 255, 77, 132, 132, 132,
                              1, 0, 0, 255, 2, 0, 255, 0, 3, 255, 0, 0});
            QTest::newRow(qPrintable(form + ", 32 bits, masks in the header")) << b.Build() << 3 << Primaries;
            b.Bits = 16;
            b.Masks = {0x0F00, 0x00F0, 0x000F, 0xF000};  // 4-4-4 and alpha
            // The words are 0xF000, 0x0FFF and 0x0888 for the bottom row, then 0x0F00, 0x00F0 and
            // 0x700F. Alpha takes the values 15, 0 and 7 without any effect on the colours, and 8
            // of 15 scales to 8 x 255 / 15 = 136.
            b.Pixels = Bytes({0x00, 0xF0, 0xFF, 0x0F, 0x88, 0x08, 0, 0, 0x00, 0x0F, 0xF0, 0x00, 0x0F, 0x70, 0, 0});
            QTest::newRow(qPrintable(form + ", 16 bits 4-4-4-4"))
                << b.Build() << 3
                << QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                               qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(136, 136, 136)};
            Bmp p;
            p.InfoSize = size;
            p.Width = 3;
            p.Bits = 8;
            p.ClrUsed = 9;
            p.Colors = Ramp(9);
            p.Pixels = Bytes({0, 7, 8, 0, 1, 2, 3, 0});
            if (size == 124) {
                // An embedded profile after the pixels, where writers put it.
                p.Trailer = QByteArray(200, '\x55');
                // The profile's place is counted from the start of the info header, not of the
                // file: 124 bytes of header, 36 of table and 8 of pixels make 168.
                p.ProfileData = std::uint32_t(124 + 9 * 4 + p.Pixels.size());
                p.ProfileSize = 200;
            }
            QTest::newRow(qPrintable(form + ", 8 bits")) << p.Build() << 3
                << QList<QRgb>{RampColor(1), RampColor(2), RampColor(3), RampColor(0), RampColor(7), RampColor(8)};
        }
    }
    // Reads each file in two ways, from memory and from disk, and wants the same picture from
    // both; then checks two inputs that must fail.
    void extendedHeaders()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, width);
        QFETCH(QList<QRgb>, pixels);
        TEnhancedDib dib;
        QVERIFY(dib.ReadBmp(file));
        // Whatever header the file had, the reader hands on the plain 40-byte one, so the code
        // after it has a single form to deal with.
        QCOMPARE(dib.Header.biSize, 40u);
        const QImage image = DibToImage(dib);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(width, int(pixels.size()) / width));
        // Index i counts from the top left, row by row: with width 3, i = 4 is column 1 of row 1.
        // Comparing as hexadecimal text makes a failure print the colours readably.
        for (int i = 0; i < pixels.size(); ++i)
            QCOMPARE(QString::number(image.pixel(i % width, i / width), 16), QString::number(pixels[i], 16));
        // The board's own reading, rows streamed from the file, is the same.
        QTemporaryDir dir;
        const QString path = dir.filePath("extended.bmp");
        QVERIFY(fixtures::WriteFile(path, file));
        TEnhancedDib screen;
        QVERIFY(screen.ReadPictureFile(path, DibForm::Screen));
        QCOMPARE(screen.ScreenImage(), image);
        // Cut inside the header, it is refused.
        TEnhancedDib cut;
        // 14 bytes of file header and 100 of info header: short of both 108 and 124, so one cut
        // serves both forms.
        QVERIFY(!cut.ReadBmp(file.left(14 + 100)));
        // As a packed DIB (the clipboard's form) nothing says where its
        // pixels start: refused, as before.
        TEnhancedDib packed;
        // A packed DIB is the file without its 14-byte file header, and that header holds the
        // offset of the pixels.
        const QByteArray bytes = file.mid(14);
        QVERIFY(!packed.ReadPackedDib(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    }

    void accepted()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, width);
        QFETCH(QList<QRgb>, pixels);
        TEnhancedDib dib;
        QVERIFY(dib.ReadBmp(file));
        // This holds for the 12-byte core header as well, which is widened rather than kept.
        QCOMPARE(dib.Header.biSize, 40u);
        const QImage image = DibToImage(dib);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.width(), width);
        QCOMPARE(image.height(), int(pixels.size()) / width);
        for (int i = 0; i < pixels.size(); ++i)
            QCOMPARE(QString::number(image.pixel(i % width, i / width), 16), QString::number(pixels[i], 16));
    }

    // Each row takes a picture that would open and changes one thing, so that a refusal can be put
    // down to that change. Blocks copy good before altering it, which keeps the later rows
    // independent of the earlier ones.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        Bmp good;
        good.Width = 3;
        good.Bits = 24;
        // Two rows of 3 x 3 bytes, each padded to 12: exactly what the size asks for, so that one
        // byte less is already too few.
        good.Pixels = QByteArray(24, '\x40');
        // The file header takes 14 bytes, so this cut leaves it one short; the next one leaves 16
        // of the 40 bytes of the info header.
        QTest::newRow("good file cut to 13 bytes") << good.Build().left(13);
        QTest::newRow("good file cut inside the info header") << good.Build().left(30);
        QTest::newRow("pixels one byte short") << good.Build().chopped(1);
        {
            QByteArray f = good.Build();
            f[1] = 'A';
            QTest::newRow("not BM") << f;
        }
        // The sizes on either side of 124 are here to show that the size must match exactly: a
        // longer header is not taken for a V5 one with something added.
        for (int size : {16, 52, 56, 64, 66, 100, 123, 125}) {
            Bmp b = good;
            b.InfoSize = size;
            QTest::newRow(qPrintable(QString("info header of %1 bytes").arg(size))) << b.Build();
        }
        for (int planes : {0, 2}) {
            Bmp b = good;
            b.Planes = planes;
            QTest::newRow(qPrintable(QString("%1 planes").arg(planes))) << b.Build();
        }
        for (int bits : {0, 2, 15, 48, 64}) {
            Bmp b = good;
            b.Bits = bits;
            // At 64 bits the 3 x 2 picture needs 48 bytes. With 64 present the pixels are not too
            // short for any of these depths, so it is the depth that gets refused.
            b.Pixels = QByteArray(64, '\0');
            QTest::newRow(qPrintable(QString("%1 bits").arg(bits))) << b.Build();
        }
        for (std::uint32_t compression : {4u, 5u, 6u, 11u}) {
            Bmp b = good;
            b.Compression = compression;
            b.SizeImage = 24;
            QTest::newRow(qPrintable(QString("compression %1").arg(compression))) << b.Build();
        }
        {
            Bmp b = good;
            b.Compression = BI_BITFIELDS;
            b.Masks = {0xFF0000, 0xFF00, 0xFF};
            QTest::newRow("bit fields on 24 bits") << b.Build();
            b.Masks.clear();
            b.Bits = 32;
            // With the pixels gone too, the file ends where the masks are due; otherwise pixel
            // bytes would stand in their place and be read as masks.
            b.Pixels.clear();
            QTest::newRow("bit fields without masks") << b.Build();
        }
        // Only the height may be negative, where it means top-down; a negative width has no such
        // meaning. A zero on either side leaves no picture.
        for (auto [w, h] : {std::pair{0, 2}, {-3, 2}, {3, 0}}) {
            Bmp b = good;
            b.Width = w;
            b.Height = h;
            QTest::newRow(qPrintable(QString("size %1 x %2").arg(w).arg(h))) << b.Build();
        }
        {
            Bmp b;
            b.Bits = 8;
            b.Colors = Ramp(10);  // 256 entries are due
            QTest::newRow("table cut short") << b.Build();
            // At four bytes an entry this count asks for over 1.2 GB of table, so it has to be
            // checked against the bytes present before anything is sized by it.
            b.ClrUsed = 305402420;
            QTest::newRow("huge colour count") << b.Build();
        }
        {
            Bmp b;  // 3 000 000 x 2 000 000 in a file of a few bytes
            // The product is 6 000 000 000 000 pixels, which does not fit in 32 bits; a size
            // worked out in 32 bits would wrap and could pass for a small one. The negative height
            // below must reach the same check.
            b.Width = 3000000;
            b.Height = 2000000;
            b.Pixels = QByteArray(100, '\0');
            QTest::newRow("far beyond the file") << b.Build();
            b.Height = -2000000;
            QTest::newRow("far beyond the file, top-down") << b.Build();
        }
        {
            Bmp b;  // a side over 65535 pixels, all of its bytes present
            b.Width = 65536;
            b.Height = 1;
            b.Bits = 1;
            b.Colors = {0, 0xFFFFFF};
            b.Pixels = QByteArray(8192, '\0');
            QTest::newRow("wider than 65535") << b.Build();
        }
        {
            Bmp b;
            b.Bits = 8;
            b.Compression = BI_RLE8;
            b.Colors = Ramp(256);
            b.SizeImage = 100;  // but only 4 bytes follow
            b.Pixels = Bytes({0, 0, 0, 1});
            QTest::newRow("RLE data beyond the file") << b.Build();
        }
    }

    void refused()
    {
        QFETCH(QByteArray, file);
        TEnhancedDib dib;
        QVERIFY(!dib.ReadBmp(file));
        // A refusal must also leave the object empty, so that a caller who goes on to convert it
        // gets a null image and no half-read picture.
        QVERIFY(dib.Bits() == nullptr);
        QVERIFY(DibToImage(dib).isNull());
    }

    void picturesUpToTheBoundOpen()
    {
        QVERIFY(PictureSizeAllowed(12000, 8000));
        // 16384 x 8192 is 134 217 728 pixels, the most allowed; one more row is too many. 65536 x
        // 1 is a tiny area and fails on the length of its side alone.
        QVERIFY(PictureSizeAllowed(16384, 8192));
        QVERIFY(!PictureSizeAllowed(16384, 8193));
        QVERIFY(!PictureSizeAllowed(65536, 1));
        // A 100-megapixel picture is read whole (1 bit per pixel keeps the
        // test file at 12 MB).
        Bmp b;
        b.Width = 12000;
        b.Height = 8000;
        b.Bits = 1;
        b.Colors = {0, 0xFFFFFF};
        // 12000 pixels at one bit are 1500 bytes, already a multiple of 4, so rows have no padding
        // and the stored size is exactly 1500 x 8000.
        b.Pixels = QByteArray(1500 * 8000, '\x55');
        TEnhancedDib dib;
        QVERIFY(dib.ReadBmp(b.Build()));
        QCOMPARE(dib.BitsSize(), std::size_t(1500 * 8000));
        // One past the pixel bound, with every byte present, is refused.
        b.Width = 16384;
        b.Height = 8193;
        b.Pixels = QByteArray(2048 * 8193, '\0');
        QVERIFY(!dib.ReadBmp(b.Build()));
    }

    void rleIsReadButOnlyDecodedForThePreview()
    {
        TEnhancedDib dib;
        // Two pixels of index 5, end of line, two of index 6, end of bitmap. Streams begin with
        // the bottom row, so 6 ends up on top.
        QVERIFY(dib.ReadBmp(RleFile(BI_RLE8, 2, 2, Bytes({2, 5, 0, 0, 2, 6, 0, 1}))));
        QCOMPARE(dib.Header.biCompression, BI_RLE8);
        // The bits kept are the stream as stored, eight bytes, and not the four decoded pixels.
        QCOMPARE(dib.BitsSize(), std::size_t(8));
        // The board's conversion still refuses it; the preview's decoder draws it.
        QVERIFY(DibToImage(dib).isNull());
        const QImage preview = DecodeRleDib(dib);
        QCOMPARE(preview.format(), QImage::Format_RGB32);
        QCOMPARE(preview.size(), QSize(2, 2));
        QCOMPARE(preview.pixel(0, 0), RampColor(6));
        QCOMPARE(preview.pixel(1, 1), RampColor(5));
    }

    // Streams of every RLE code, whole and damaged, decoded pixel by pixel.
    // The expected pixels are table indices, top row first; whatever the
    // stream leaves unwritten is index 0.
    void rleDecoded_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("indices");

        // In the streams below, a count above 0 is followed by the value to repeat. After a 0
        // comes a code: 0 ends the line, 1 ends the bitmap, 2 is a delta followed by steps right
        // and up, and 3 or more announces that many literal pixels.
        auto add = [](const char* name, std::uint32_t compression, int width, int height,
                      std::initializer_list<int> stream, const QList<int>& indices) {
            QTest::newRow(name) << RleFile(compression, width, height, Bytes(stream)) << width << indices;
        };

        // Four of 5 fill the bottom row, then come two of 6 and two of 7, then three of 8 and one
        // of 9 for the top row, which is listed first.
        add("RLE8 runs and ends of line", BI_RLE8, 4, 3,
            {4, 5, 0, 0, 2, 6, 2, 7, 0, 0, 3, 8, 1, 9, 0, 0, 0, 1},
            {8, 8, 8, 9, 6, 6, 7, 7, 5, 5, 5, 5});
        // The byte that pads the odd run would read as a run of 0x77 pixels.
        add("RLE8 absolute runs, odd one padded", BI_RLE8, 4, 2,
            {0, 3, 1, 2, 3, 0x77, 1, 4, 0, 0, 0, 4, 10, 11, 12, 13, 0, 0, 0, 1},
            {10, 11, 12, 13, 1, 2, 3, 4});
        // After one pixel of 5 the position is column 1; the delta of 2 and 1 moves it to column 3
        // of the next row, where 6 lands. The end of line returns to column 0 for the two of 7.
        add("RLE8 delta, early end of line and of bitmap", BI_RLE8, 4, 3,
            {1, 5, 0, 2, 2, 1, 1, 6, 0, 0, 2, 7, 0, 1},
            {7, 7, 0, 0, 0, 0, 0, 6, 5, 0, 0, 0});
        // A negative height reverses the order: the first line of the stream is the top row.
        add("RLE8 top-down", BI_RLE8, 2, -2, {2, 1, 0, 0, 2, 2, 0, 1}, {1, 1, 2, 2});
        // A run of 5 with 0x12 writes 1 2 1 2 1, high nibble first. Each run starts again with its
        // own high nibble, so 3 of 0x34 and 2 of 0x56 give 3 4 3 5 6.
        add("RLE4 runs alternate the nibbles", BI_RLE4, 5, 2,
            {5, 0x12, 0, 0, 3, 0x34, 2, 0x56, 0, 0, 0, 1},
            {3, 4, 3, 5, 6, 1, 2, 1, 2, 1});
        // Five pixels take three bytes and a pad; three take two and none.
        add("RLE4 absolute runs, padded to 16 bits", BI_RLE4, 5, 2,
            {0, 5, 0x12, 0x34, 0x5F, 0x77, 0, 0, 0, 3, 0x78, 0x9F, 2, 0xAB, 0, 0, 0, 1},
            {7, 8, 9, 10, 11, 1, 2, 3, 4, 5});
        // The delta comes first, moving from the bottom left to column 1 of the top row, where
        // 0xCD writes 12 and 13.
        add("RLE4 delta", BI_RLE4, 4, 2, {0, 2, 1, 1, 2, 0xCD, 0, 1}, {0, 12, 13, 0, 0, 0, 0, 0});

        // The last byte is a count without its value. It draws nothing, and the finished row
        // stays.
        add("no end of bitmap, stream ends in a run", BI_RLE8, 4, 2, {4, 5, 0, 0, 2},
            {0, 0, 0, 0, 5, 5, 5, 5});
        // Six pixels are announced and three are there: those three are drawn and the rest of the
        // picture keeps index 0. The RLE4 case below has one byte of three, hence two pixels.
        add("RLE8 absolute run cut short", BI_RLE8, 4, 2, {0, 6, 1, 2, 3}, {0, 0, 0, 0, 1, 2, 3, 0});
        add("RLE4 absolute run cut short", BI_RLE4, 4, 2, {0, 6, 0x12}, {0, 0, 0, 0, 1, 2, 0, 0});
        // Only one of the two delta bytes is left, so no move is made and the pixel already drawn
        // remains.
        add("delta cut short", BI_RLE8, 2, 1, {1, 3, 0, 2, 1}, {3, 0});
        // Pixels past the row end are dropped, not wrapped onto the next row.
        add("runs past the row end", BI_RLE8, 3, 2,
            {5, 4, 2, 6, 0, 0, 1, 7, 0, 4, 8, 9, 10, 11, 0, 1},
            {7, 8, 9, 4, 4, 4});
        // Seven pixels are due and three fit, 1 2 1; the other four are dropped.
        add("RLE4 run past the row end", BI_RLE4, 3, 1, {7, 0x12, 0, 1}, {1, 2, 1});
        // The delta takes the column to 201, so both 6s fall outside, yet the end of line still
        // returns to column 0 and 7 is drawn. The last delta goes five rows up, beyond the
        // picture, and the 8s are lost without a write outside the image.
        add("delta past the right edge and the last row", BI_RLE8, 3, 2,
            {1, 5, 0, 2, 200, 0, 2, 6, 0, 0, 1, 7, 0, 2, 0, 5, 3, 8},
            {7, 0, 0, 5, 0, 0});
        // The 4s come after the only row has ended and are dropped; further ends of line must do
        // no harm either.
        add("ends of line past the last row", BI_RLE8, 2, 1, {2, 3, 0, 0, 2, 4, 0, 0, 0, 0}, {3, 3});
    }

    void rleDecoded()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, width);
        QFETCH(QList<int>, indices);
        TEnhancedDib dib;
        QVERIFY(dib.ReadBmp(file));
        // The conversion for the board turns down even a well-formed stream; only DecodeRleDib
        // gives a picture here.
        QVERIFY(DibToImage(dib).isNull());
        const QImage image = DecodeRleDib(dib);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(width, int(indices.size()) / width));
        for (int i = 0; i < indices.size(); ++i)
            QCOMPARE(QString::number(image.pixel(i % width, i / width), 16),
                     QString::number(RampColor(indices[i]), 16));
    }

    // Files that ReadBmp accepts but the preview decoder must turn down, so the checks tested here
    // are the decoder's own. The huge one would need 4097 x 4096 x 4 = 67 125 248 bytes, just over
    // 64 MB.
    void rleNotDecoded_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray stream = Bytes({2, 1, 0, 1});
        QTest::newRow("no compressed bytes") << RleFile(BI_RLE8, 2, 1, {});
        // The compression must go with its own depth, RLE8 with 8 bits and RLE4 with 4. The reader
        // lets these mismatched pairs through.
        for (auto [compression, bits] : {std::pair{BI_RLE8, 4}, {BI_RLE4, 8}, {BI_RLE8, 24}, {BI_RLE4, 1}}) {
            Bmp b;
            b.Width = 2;
            b.Height = 1;
            b.Compression = compression;
            b.Bits = bits;
            if (bits <= 8)
                b.Colors = Ramp(1 << bits);
            b.SizeImage = std::uint32_t(stream.size());
            b.Pixels = stream;
            QTest::newRow(qPrintable(QString("RLE%1 on %2 bits").arg(compression == BI_RLE4 ? 4 : 8).arg(bits)))
                << b.Build();
        }
        Bmp plain;
        plain.Pixels = QByteArray(16, '\0');
        QTest::newRow("not compressed") << plain.Build();
        // Four bytes that would fill 64 MB of preview with one colour.
        QTest::newRow("a huge picture from a few bytes") << RleFile(BI_RLE8, 4097, 4096, Bytes({0, 0, 0, 1}));
    }

    void rleNotDecoded()
    {
        QFETCH(QByteArray, file);
        TEnhancedDib dib;
        QVERIFY(dib.ReadBmp(file));
        QVERIFY(DecodeRleDib(dib).isNull());
    }

    void headerAndPalette()
    {
        Bmp b;
        b.InfoSize = 12;
        b.Width = 3;
        b.Bits = 8;
        b.Colors = Ramp(256);
        b.Pixels = QByteArray(8, '\0');
        TEnhancedDib dib;
        QVERIFY(dib.ReadBmp(b.Build()));
        // The core header is widened: the fields it lacks are 0.
        QCOMPARE(dib.Header.biWidth, 3);
        QCOMPARE(dib.Header.biHeight, 2);
        QCOMPARE(dib.Header.biCompression, BI_RGB);
        QCOMPARE(dib.Header.biClrUsed, 0u);
        // ClrUsed is 0 and yet 256 colours are there: zero stands for the full table of the depth.
        QCOMPARE(dib.Colors.size(), std::size_t(256));
        QCOMPARE(dib.Colors[5].rgbReserved, std::uint8_t(0));
        const auto palette = DibPalette(dib);
        QCOMPARE(palette.size(), std::size_t(256));
        QCOMPARE(palette[5], engine::RGB(5, 250, 35));

        Bmp t;
        t.Bits = 24;
        t.Pixels = QByteArray(16, '\0');
        // The same object is read into again, so the empty palette below also shows that the 256
        // colours of the first file are gone.
        QVERIFY(dib.ReadBmp(t.Build()));
        QVERIFY(DibPalette(dib).empty());
        // A table that a 24-bit picture does not need is still kept and handed out when the file
        // has one.
        t.ClrUsed = 2;
        t.Colors = {0x112233, 0x445566};
        QVERIFY(dib.ReadBmp(t.Build()));
        QCOMPARE(DibPalette(dib), (std::vector<engine::TColor>{engine::RGB(0x11, 0x22, 0x33), engine::RGB(0x44, 0x55, 0x66)}));
    }

    void bigPictureComesOutWhole()
    {
        // Big enough to be converted in several blocks at once: every row
        // must land in its place, the right way up.
        TEnhancedDib dib;
        QVERIFY(dib.Create24(1500, 4001));
        // Every pixel carries its own position: blue and green hold the low and high byte of the
        // row, red the low byte of the column. Row 3000 is 0x0BB8, so green is 11 and blue 184;
        // one byte could not tell 4001 rows apart.
        for (int y = 0; y < 4001; ++y) {
            std::uint8_t* row = dib.ScanLine(y);
            for (int x = 0; x < 1500; ++x) {
                row[3 * x] = std::uint8_t(y);
                row[3 * x + 1] = std::uint8_t(y >> 8);
                row[3 * x + 2] = std::uint8_t(x);
            }
        }
        const QImage image = DibToImage(dib);
        QCOMPARE(image.size(), QSize(1500, 4001));
        // Rows are checked one by one, since a misplaced block would move whole rows; the first,
        // an inner and the last column are enough across. Column 1499 shows red 219, its low byte.
        for (int y = 0; y < 4001; ++y)
            for (int x : {0, 777, 1499})
                QCOMPARE(image.pixel(x, y), qRgb(x & 0xFF, (y >> 8) & 0xFF, y & 0xFF));
    }

    void packedDib()
    {
        Bmp b;
        b.Width = 3;
        b.Bits = 24;
        b.Pixels = Bytes({0, 0, 0, 255, 255, 255, 132, 132, 132, 0, 0, 0,
                          0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
        // Dropping the 14-byte file header leaves the info header followed by the pixels, the form
        // ReadPackedDib takes.
        const QByteArray packed = b.Build().mid(14);
        TEnhancedDib dib;
        QVERIFY(dib.ReadPackedDib(reinterpret_cast<const std::uint8_t*>(packed.constData()), std::size_t(packed.size())));
        QCOMPARE(DibToImage(dib).pixel(0, 0), qRgb(255, 0, 0));
        // Twenty bytes are half of the 40-byte header. The length passed in is what counts, even
        // though the buffer itself goes on.
        QVERIFY(!dib.ReadPackedDib(reinterpret_cast<const std::uint8_t*>(packed.constData()), 20));
    }
};

// Starts the tests without a GUI application: QImage and the file access used here do not need
// one, so no display is required.
QTEST_GUILESS_MAIN(BmpReaderTest)
#include "test_bmp_reader.moc"
