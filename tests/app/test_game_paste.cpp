// Pasting the clipboard's picture: which offer wins, BMP bytes through our
// own reader and their colour table, a copy that outlives the clipboard, an
// empty clipboard, the pieces after a paste, and every way it can fail.
#include "game_board.h"

#include "pictures/picture_fixtures.h"
#include "support/scripted_prompts.h"

#include <QMimeData>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

using game_test::GameBoard;

namespace {

// Reads the cells row by row, so two lists are equal only when each number sits in the same cell.
// The failure test takes one before the paste and one after it to show that no piece moved.
QList<int> Numbers(const engine::Board& board)
{
    QList<int> list;
    for (int r = 0; r < board.PiecesY; ++r)
        for (int c = 0; c < board.PiecesX; ++c)
            list << board.Pieces[r][c]->Number;
    return list;
}

// The failure test compares the whole message list with this one text, so a second message, or a
// more detailed one, would fail it as well.
const QString CopyFailed = QStringLiteral("Unable to copy image from clipboard.");

// 3 x 3 blocks of 30 x 30 pixels, each its own colour: piece (r, c) of a
// 3 x 3 board shows BlockColor(r, c) alone.
QRgb BlockColor(int row, int column) { return qRgb(40 + 80 * column, 40 + 80 * row, 200 - 20 * (row * 3 + column)); }
// The picture is drawn in RGB32 and converted only at the end, so each requested format carries
// the same nine colours. Nine fit easily in an Indexed8 table, which lets the indexed case expect
// the plain blocks back unchanged.
QImage Blocks(QImage::Format format = QImage::Format_RGB32)
{
    QImage img(90, 90, QImage::Format_RGB32);
    // Integer division picks the block: pixel (65, 35) lies in column 2, row 1, and gets qRgb(200,
    // 120, 100).
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            img.setPixel(x, y, BlockColor(y / 30, x / 30));
    return img.convertToFormat(format);
}

// A palette-based BMP: index(x, y) gives the colour-table entry of each
// pixel; colors are 0x00RRGGBB. Rows are stored bottom row first.
fixtures::Bmp IndexedBmp(int bits, int width, int height, std::vector<std::uint32_t> colors, std::uint32_t clrUsed,
                         const std::function<int(int, int)>& index)
{
    // index must stay below 1 << bits and within colors. In the packed depths a larger value would
    // spill into the neighbouring pixel's bits.
    fixtures::Bmp b;
    b.Width = width;
    b.Height = height;
    b.Bits = bits;
    b.ClrUsed = clrUsed;
    b.Colors = std::move(colors);
    // BMP rows are padded to whole 32-bit words. A row of 17 pixels takes 20 bytes at 8 bits, 12
    // at 4 bits and 4 at 1 bit.
    const int stride = (bits * width + 31) / 32 * 4;
    // The buffer has to start as zeros, because the 4-bit and 1-bit cases below OR their pixels
    // into bytes that are partly filled. The row padding stays zero too.
    b.Pixels = QByteArray(stride * height, '\0');
    for (int y = 0; y < height; ++y) {
        // With height 4, the top row y = 0 starts at 3 * stride and the bottom row y = 3 at offset
        // 0.
        char* row = b.Pixels.data() + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const int i = index(x, y);
            // Within a byte the leftmost pixel takes the highest bits. At 4 bits an even x goes to
            // the high half; at 1 bit, x = 10 goes to byte 1, shifted left by 5.
            if (bits == 8)
                row[x] = char(i);
            else if (bits == 4)
                row[x / 2] = char(row[x / 2] | (x % 2 ? i : i << 4));
            else
                row[x / 8] = char(row[x / 8] | (i << (7 - x % 8)));
        }
    }
    return b;
}

// What an indexed BMP must come out as.
QImage Expected(int width, int height, const std::vector<std::uint32_t>& colors,
                const std::function<int(int, int)>& index)
{
    // Built from the same table and index function as the BMP, but without its packing, padding or
    // row order, so a mistake in reading any of those shows as a difference. The table entries
    // carry no alpha, so it is set to opaque here.
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixel(x, y, 0xFF000000u | colors[std::size_t(index(x, y))]);
    return img;
}

// The block picture as a 24-bit BMP (no colour table).
fixtures::Bmp BlocksBmp24()
{
    fixtures::Bmp b;
    b.Width = b.Height = 90;
    b.Bits = 24;
    const QImage img = Blocks();
    // 90 pixels of 3 bytes make 270, padded to 272, so each row ends in two unused bytes. A reader
    // that skips the padding would slant the picture.
    const int stride = (24 * 90 + 31) / 32 * 4;
    b.Pixels = QByteArray(stride * 90, '\0');
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x) {
            // The picture's top row goes to the last stored row, 89, and each pixel is stored as
            // blue, green, red.
            char* p = b.Pixels.data() + (89 - y) * stride + 3 * x;
            const QRgb c = img.pixel(x, y);
            p[0] = char(qBlue(c));
            p[1] = char(qGreen(c));
            p[2] = char(qRed(c));
        }
    return b;
}

// A small 8-bit BMP of two colours, distinct from the blocks.
const std::vector<std::uint32_t> TwoColors = {0x0000FF, 0xFFFF00};
// Even columns take entry 0, blue, and odd ones entry 1, yellow. Reading red and blue the wrong
// way round would therefore change both colours.
int Stripes(int x, int) { return x % 2; }
// ClrUsed is 2, so the table holds two entries instead of the 256 that 8 bits allow, and the
// pixels begin correspondingly earlier.
fixtures::Bmp StripesBmp() { return IndexedBmp(8, 6, 4, TwoColors, 2, Stripes); }

// A packed DIB: the BMP file without its 14-byte file header.
QByteArray Packed(const fixtures::Bmp& b) { return b.Build().mid(14); }

// The flag is separate from the image so that a null image can still be offered: the clipboard
// then claims to have a picture but yields none.
std::unique_ptr<QMimeData> Offer(bool setImage, const QImage& image, const QByteArray& bmp)
{
    auto mime = std::make_unique<QMimeData>();
    if (setImage)
        mime->setImageData(image);
    // Null and empty differ here. QByteArray() leaves the format out, while QByteArray("") offers
    // image/bmp with no bytes in it, which has to count as a failed paste and not as an empty
    // clipboard.
    if (!bmp.isNull())
        mime->setData(QStringLiteral("image/bmp"), bmp);
    return mime;
}

// In the same row order as Numbers, this records which part of the picture each cell's piece is
// cut from, so a picture cut anew is noticed even when the numbers agree.
QList<engine::TRect> SourceRects(const GameBoard& board)
{
    QList<engine::TRect> list;
    for (int r = 0; r < board.Model.PiecesY; ++r)
        for (int c = 0; c < board.Model.PiecesX; ++c)
            list << board.Model.Pieces[r][c]->SrcRect;
    return list;
}

// Every piece home, in solved order, with no game running.
void VerifyHome(const GameBoard& board)
{
    // A failed check returns from this helper only. The test is marked as failed, but the caller
    // carries on with its next line.
    QVERIFY(board.Model.NotPlaying);
    int counter = 1;
    for (int r = 0; r < board.Model.PiecesY; ++r)
        for (int c = 0; c < board.Model.PiecesX; ++c) {
            const engine::TTombol& cell = *board.Model.Pieces[r][c];
            // Only a sliding board has a blank. Its cell must hold 0 while the counter still moves
            // on, so with the blank in the fifth cell the numbers run 4, 0, 6.
            const bool empty = board.Model.IsSliding() && c == board.Model.EmptyX && r == board.Model.EmptyY;
            QCOMPARE(cell.Number, empty ? 0 : counter);
            ++counter;
            QCOMPARE(cell.HomeX, c);
            QCOMPARE(cell.HomeY, r);
            QCOMPARE(cell.PosX, c);
            QCOMPARE(cell.PosY, r);
        }
    // The blank's current place must be its home place again; a board without a blank keeps -1 for
    // both.
    QCOMPARE(board.Model.CurEmptyX, board.Model.IsSliding() ? board.Model.EmptyX : -1);
    QCOMPARE(board.Model.CurEmptyY, board.Model.IsSliding() ? board.Model.EmptyY : -1);
}

} // namespace

// Each data row builds its own prompts, board and clipboard offer, so no row depends on another.
// PastePicture's result, the recorded messages and the board's state together tell a picture
// taken, nothing offered and a failure apart.
class TestPaste : public QObject {
    Q_OBJECT

private slots:
    void whichPicture_data()
    {
        QTest::addColumn<bool>("setImage");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QByteArray>("bmp");  // null: not offered
        QTest::addColumn<QImage>("expected");
        // The image offers show blocks of 90 x 90 and the BMP offers mostly stripes of 6 x 4, so
        // the pasted picture itself tells which offer was used.
        const QImage stripes = Expected(6, 4, TwoColors, Stripes);
        QTest::newRow("image and BMP bytes: the image") << true << Blocks() << StripesBmp().Build() << Blocks();
        QTest::newRow("image and packed DIB: the image") << true << Blocks() << Packed(StripesBmp()) << Blocks();
        QTest::newRow("ARGB32 image") << true << Blocks(QImage::Format_ARGB32) << QByteArray() << Blocks();
        QTest::newRow("indexed image") << true << Blocks(QImage::Format_Indexed8) << QByteArray() << Blocks();
        // Nine pixels need a second byte in each row, and the single white pixel off centre would
        // reveal a mirrored or shifted conversion.
        QImage mono(9, 3, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        mono.fill(0);
        mono.setPixel(4, 1, 1);
        QTest::newRow("one-bit image") << true << mono << QByteArray() << mono.convertToFormat(QImage::Format_RGB32);
        // Exactly at the bound is still accepted; the failure rows use one pixel more. A single
        // row of pixels keeps the image small.
        QImage wide(int(pictures::MaxPictureSide), 1, QImage::Format_RGB32);
        wide.fill(qRgb(1, 2, 3));
        QTest::newRow("image at the side bound") << true << wide << QByteArray() << wide;
        QTest::newRow("BMP file only") << false << QImage() << StripesBmp().Build() << stripes;
        QTest::newRow("packed DIB only") << false << QImage() << Packed(StripesBmp()) << stripes;
        // Offered as a file, because only the file header says where the pixels start. A reader
        // that took them to follow the colour table directly would begin six bytes too early.
        fixtures::Bmp gap = StripesBmp();
        gap.Gap = 6;
        QTest::newRow("BMP file with a gap before its pixels") << false << QImage() << gap.Build() << stripes;
        QTest::newRow("24-bit packed DIB, no colour table") << false << QImage() << Packed(BlocksBmp24()) << Blocks();
        // A null image is not the end of the paste while BMP bytes are there to fall back on. The
        // same null image without them is one of the failures below.
        QTest::newRow("image that can't be had, with a packed DIB") << true << QImage() << Packed(StripesBmp())
                                                                    << stripes;
    }
    void whichPicture()
    {
        QFETCH(bool, setImage);
        QFETCH(QImage, image);
        QFETCH(QByteArray, bmp);
        QFETCH(QImage, expected);
        testing_support::ScriptedPrompts prompts;
        GameBoard board(prompts);
        board.resize(302, 200);
        const auto mime = Offer(setImage, image, bmp);
        QVERIFY(board.Game.PastePicture(mime.get()));
        QCOMPARE(prompts.Messages(), QStringList());
        // Whatever format was offered, the board holds RGB32. The format is checked apart from the
        // pixels, so a wrong one is reported as such.
        QCOMPARE(board.Bitmap.format(), QImage::Format_RGB32);
        QCOMPARE(board.Bitmap, expected);
        QVERIFY(board.Model.HasBitmap());
        QCOMPARE(board.Model.PictureWidth(), expected.width());
        QCOMPARE(board.Model.PictureHeight(), expected.height());
        QVERIFY(board.Game.Palette().empty());
        QCOMPARE(board.Model.GameKind, std::uint8_t(engine::Picture));
    }

    // With no clipboard palette, a DIB's colour table colours its pixels and
    // is then forgotten.
    void dibConvertsThroughItsColourTable_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("clrUsed");
        QTest::addColumn<bool>("packed");
        QTest::newRow("8-bit, 256 entries, packed") << 8 << 0 << true;
        QTest::newRow("8-bit, 256 entries, file") << 8 << 0 << false;
        QTest::newRow("8-bit, 5 entries used") << 8 << 5 << true;
        QTest::newRow("4-bit, 16 entries") << 4 << 0 << true;
        QTest::newRow("1-bit, 2 entries") << 1 << 0 << true;
    }
    void dibConvertsThroughItsColourTable()
    {
        QFETCH(int, bits);
        QFETCH(int, clrUsed);
        QFETCH(bool, packed);
        // A clrUsed of 0 means the full table for the depth: 256, 16 or 2 entries.
        const int entries = clrUsed ? clrUsed : 1 << bits;
        std::vector<std::uint32_t> table(static_cast<std::size_t>(entries));
        // Red alone already differs from entry to entry, so no two share a colour and a wrong
        // lookup can't pass. Entry 10 is red 10, green 245, blue 70.
        for (int i = 0; i < entries; ++i)
            table[std::size_t(i)] = (std::uint32_t(i) << 16) | (std::uint32_t(255 - i) << 8) | std::uint32_t(i * 7 & 0xFF);
        // 17 x 16 covers every entry and rows that need padding.
        const auto index = [entries](int x, int y) { return (x + 17 * y) % entries; };
        // The index runs on from row to row: pixel (3, 2) counts as 37, which gives entry 37 of
        // 256, 5 of 16, 2 of 5 and 1 of 2.
        const fixtures::Bmp bmp = IndexedBmp(bits, 17, 16, table, std::uint32_t(clrUsed), index);
        testing_support::ScriptedPrompts prompts;
        GameBoard board(prompts);
        const auto mime = Offer(false, {}, packed ? Packed(bmp) : bmp.Build());
        QVERIFY(board.Game.PastePicture(mime.get()));
        QCOMPARE(prompts.Messages(), QStringList());
        QCOMPARE(board.Bitmap, Expected(17, 16, table, index));
        QVERIFY(board.Game.Palette().empty());
    }

    // The frame empties the clipboard straight after the paste.
    void pictureOutlivesTheClipboard_data()
    {
        QTest::addColumn<QString>("offer");
        QTest::newRow("image in memory its owner frees") << "foreign";
        QTest::newRow("ARGB32 image") << "argb";
        QTest::newRow("BMP bytes") << "bmp";
    }
    void pictureOutlivesTheClipboard()
    {
        QFETCH(QString, offer);
        testing_support::ScriptedPrompts prompts;
        GameBoard board(prompts);
        const QImage blocks = Blocks();
        // A QImage made over an outside buffer does not copy it, so this memory has to stay alive
        // until the paste is done. Only the "foreign" offer uses it.
        auto foreign = std::make_unique<uchar[]>(std::size_t(blocks.sizeInBytes()));
        std::memcpy(foreign.get(), blocks.constBits(), std::size_t(blocks.sizeInBytes()));
        auto mime = std::make_unique<QMimeData>();
        if (offer == "foreign")
            mime->setImageData(QImage(foreign.get(), 90, 90, blocks.bytesPerLine(), QImage::Format_RGB32));
        else if (offer == "argb")
            mime->setImageData(Blocks(QImage::Format_ARGB32));
        else
            mime->setData(QStringLiteral("image/bmp"), Packed(BlocksBmp24()));
        QVERIFY(board.Game.PastePicture(mime.get()));
        // The order matters: the offer goes first, then its pixels are overwritten, then the
        // memory is freed. Overwriting makes a board that still pointed there show wrong colours,
        // where freed memory might happen to keep the old ones.
        mime.reset();
        std::memset(foreign.get(), 0x55, std::size_t(blocks.sizeInBytes()));
        foreign.reset();
        QCOMPARE(board.Bitmap, blocks);
        QVERIFY(board.Game.Palette().empty());
    }

    // Having nothing to paste is not an error: the paste returns true without a message, drops the
    // picture and puts the pieces home. PNG bytes under their own format name count as nothing,
    // just like text.
    void nothingOffered_data()
    {
        QTest::addColumn<bool>("noClipboard");
        QTest::addColumn<QString>("format");  // empty: nothing at all
        QTest::addColumn<int>("kind");
        for (int kind : {int(engine::Alphabet), int(engine::Numeric), int(engine::Picture)}) {
            const QByteArray k = QByteArray::number(kind);
            QTest::newRow(("no clipboard, kind " + k).constData()) << true << QString() << kind;
            QTest::newRow(("empty clipboard, kind " + k).constData()) << false << QString() << kind;
            QTest::newRow(("text only, kind " + k).constData()) << false << "text/plain" << kind;
            QTest::newRow(("PNG bytes only, kind " + k).constData()) << false << "image/png" << kind;
        }
    }
    void nothingOffered()
    {
        QFETCH(bool, noClipboard);
        QFETCH(QString, format);
        QFETCH(int, kind);
        testing_support::ScriptedPrompts prompts;
        engine::ClockSeededRandom random(7);
        GameBoard board(prompts, &random);
        board.resize(302, 200);
        // The picture game starts with a picture and a one-entry palette, so that the checks for
        // both being gone afterwards have something to prove.
        if (kind == engine::Picture) {
            board.Game.SetPicture(Blocks(), {0x0000FF});
            board.Model.LayOutPicture();
        } else {
            board.Model.SetGameKind(std::uint8_t(kind));
        }
        board.Model.Unscramble();
        board.Model.Scramble();
        // Makes sure a game is running before the paste; otherwise VerifyHome would find
        // NotPlaying set without the paste having done anything.
        QVERIFY(!board.Model.NotPlaying);
        QMimeData mime;
        if (!format.isEmpty())
            mime.setData(format, QByteArray("not a picture"));
        QVERIFY(board.Game.PastePicture(noClipboard ? nullptr : &mime));
        QCOMPARE(prompts.Messages(), QStringList());
        QVERIFY(board.Bitmap.isNull());
        QVERIFY(!board.Model.HasBitmap());
        QVERIFY(board.Game.Palette().empty());
        // The kind of game survives, so a picture game remains one even with no picture left.
        QCOMPARE(int(board.Model.GameKind), kind);
        VerifyHome(board);
    }

    void pastePutsPiecesHome_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("sliding") << int(engine::Sliding);
        QTest::newRow("jigsaw") << int(engine::Jigsaw);
    }
    void pastePutsPiecesHome()
    {
        QFETCH(int, type);
        testing_support::ScriptedPrompts prompts;
        engine::ClockSeededRandom random(11);
        GameBoard board(prompts, &random);
        board.resize(302, 200);
        // The type is set before scrambling, so the game that the paste ends is of the type under
        // test. Only the sliding one has a blank for VerifyHome to find.
        board.Model.SetPuzzleType(std::uint8_t(type));
        board.Model.Scramble();
        QVERIFY(!board.Model.NotPlaying);
        const auto mime = Offer(true, Blocks(), {});
        QVERIFY(board.Game.PastePicture(mime.get()));
        VerifyHome(board);
        // A 90-pixel side cut in three gives 30 each, with right and bottom just past the piece:
        // the cell in row 1, column 2 has {60, 30, 90, 60}.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(board.Model.Pieces[r][c]->SrcRect, (engine::TRect{30 * c, 30 * r, 30 * (c + 1), 30 * (r + 1)}));
        // Laid out as the frame does next, every piece shows its own block.
        board.Zoom(0);
        board.LayOut();
        const QImage shown = game_test::Render(board);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const engine::TTombol& cell = *board.Model.Pieces[r][c];
                // The blank of a sliding board shows no block of the picture, so it has no colour
                // to compare.
                if (cell.Number == 0)
                    continue;
                // The middle of the cell keeps clear of its borders, where something other than
                // the block's plain colour may be drawn.
                const QPoint centre(cell.CellX + cell.CellWidth / 2, cell.CellY + cell.CellHeight / 2);
                QCOMPARE(shown.pixel(centre), BlockColor(r, c));
            }
    }

    void failures_data()
    {
        QTest::addColumn<bool>("setImage");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QByteArray>("bmp");  // null: not offered
        fixtures::Bmp rle8 = StripesBmp();
        rle8.Compression = pictures::BI_RLE8;
        // SizeImage matches the eight bytes set as pixels, so the stated size agrees with the data
        // and the compression is what sets this BMP apart.
        rle8.SizeImage = 8;
        rle8.Pixels = QByteArray::fromHex("0600060100000001");
        QTest::newRow("RLE8 file") << false << QImage() << rle8.Build();
        QTest::newRow("RLE8 packed DIB") << false << QImage() << Packed(rle8);
        fixtures::Bmp rle4 = IndexedBmp(4, 6, 4, TwoColors, 2, Stripes);
        rle4.Compression = pictures::BI_RLE4;
        rle4.SizeImage = 8;
        rle4.Pixels = QByteArray::fromHex("0601060100000001");
        QTest::newRow("RLE4 packed DIB") << false << QImage() << Packed(rle4);
        const QByteArray whole = StripesBmp().Build();
        // The last row ends in two bytes of padding, so cutting three also loses a real pixel.
        QTest::newRow("BMP file cut short") << false << QImage() << whole.left(whole.size() - 3);
        // Thirty bytes end inside the info header itself, before any colour or pixel.
        QTest::newRow("packed DIB cut short") << false << QImage() << Packed(StripesBmp()).left(30);
        fixtures::Bmp v5 = StripesBmp();
        v5.InfoSize = 124;
        QTest::newRow("124-byte info header") << false << QImage() << Packed(v5);
        QTest::newRow("not a picture") << false << QImage() << QByteArray("hello, clipboard");
        QTest::newRow("empty BMP bytes") << false << QImage() << QByteArray("");
        QTest::newRow("image that can't be had") << true << QImage() << QByteArray();
        // Both offers fail here, yet the test still expects a single message.
        QTest::newRow("image that can't be had, damaged DIB") << true << QImage() << QByteArray("BMxx");
        // Pictures beyond the bound on the pictures we open, refused before
        // any conversion. One-bit pixels keep the test's own memory small.
        QImage wide(int(pictures::MaxPictureSide) + 1, 1, QImage::Format_Mono);
        wide.fill(0);
        QTest::newRow("image wider than the side bound") << true << wide << QByteArray();
        // The division rounds down, so one more column always takes overWidth * 8192 past the
        // pixel bound, whatever its remainder.
        const int overWidth = int(pictures::MaxPicturePixels / 8192) + 1;
        QImage big(overWidth, 8192, QImage::Format_Mono);
        // If the allocation failed, the image would be null and the row would pass as an image
        // that can't be had, without ever testing the bound.
        QVERIFY(!big.isNull());
        big.fill(0);
        QTest::newRow("image beyond the pixel bound") << true << big << QByteArray();
        fixtures::Bmp bigBmp;
        bigBmp.Width = overWidth;
        bigBmp.Height = 8192;
        bigBmp.Bits = 1;
        bigBmp.Colors = {0x000000, 0xFFFFFF};
        // The rows are filled out to their full padded length, so the size is what must be refused
        // and not missing data.
        bigBmp.Pixels = QByteArray((overWidth + 31) / 32 * 4 * 8192, '\0');
        QTest::newRow("DIB beyond the pixel bound, every pixel present") << false << QImage() << Packed(bigBmp);
        fixtures::Bmp wideBmp = IndexedBmp(1, int(pictures::MaxPictureSide) + 1, 1, {0, 0xFFFFFF}, 0,
                                           [](int, int) { return 0; });
        QTest::newRow("DIB wider than the side bound, every pixel present") << false << QImage() << wideBmp.Build();
    }
    void failures()
    {
        QFETCH(bool, setImage);
        QFETCH(QImage, image);
        QFETCH(QByteArray, bmp);
        testing_support::ScriptedPrompts prompts;
        engine::ClockSeededRandom random(5);
        GameBoard board(prompts, &random);
        board.resize(302, 200);
        // The palette gets two entries so that the size check at the end can tell a kept palette
        // from one cleared or replaced.
        board.Game.SetPicture(Blocks(), {0x0000FF, 0x00FF00});
        board.Model.Unscramble();
        board.Model.LayOutPicture();
        board.Model.Scramble();
        // Taken after the scramble and before the paste, so the comparison below covers a game in
        // progress and not the solved order.
        const QList<int> numbers = Numbers(board.Model);
        const QList<engine::TRect> rects = SourceRects(board);
        board.Clear();
        const auto mime = Offer(setImage, image, bmp);
        QVERIFY(!board.Game.PastePicture(mime.get()));
        QCOMPARE(prompts.Messages(), QStringList{CopyFailed});
        QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
        // The game there was stays as it was, its picture and palette too.
        QVERIFY(board.Model.HasBitmap());
        // A failed paste must leave everything alone, unlike an empty clipboard, which removes the
        // picture and ends the game.
        QCOMPARE(board.Game.Picture().size(), Blocks().size());
        QCOMPARE(board.Game.Palette().size(), std::size_t(2));
        QVERIFY(!board.Model.NotPlaying);
        QCOMPARE(Numbers(board.Model), numbers);
        QCOMPARE(SourceRects(board), rects);
    }
};

// Supplies a main with a QApplication, which widgets such as the board need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPaste)
#include "test_game_paste.moc"
