// Pictures held at the size they can be shown: under a bound, a picture
// more than twice as large (both sides) as it is fitted into the bound is
// decoded straight to a reduced size, never below the fitted one (JPEG by
// the library's DCT scaling, BMP by an area average of its rows, the formats
// Qt reads at Qt's scaled size); any smaller picture, and every picture
// without a bound, is held exactly as it is.
#include "pictures/bmp_image.h"
#include "pictures/held_size.h"
#include "pictures/picture_fixtures.h"
#include "pictures/picture_loader.h"
#include "support/gif.h"
#include "support/scripted_prompts.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

using namespace pictures;

namespace {

// Four quadrants of flat colour: what survives any reduction.
QRgb Quadrant(int x, int y, int w, int h)
{
    const bool right = 2 * x >= w, low = 2 * y >= h;
    return right ? (low ? qRgb(250, 250, 20) : qRgb(20, 200, 40)) : (low ? qRgb(30, 40, 220) : qRgb(230, 30, 30));
}

QImage Quadrants(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = Quadrant(x, y, w, h);
    }
    return img;
}

// The middle of each quadrant has the quadrant's colour.
bool QuadrantsShow(const QImage& img, int tolerance)
{
    const int w = img.width(), h = img.height();
    for (const auto& [fx, fy] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) {
        const int x = w * fx / 4, y = h * fy / 4;
        if (!fixtures::Near(img.pixel(x, y), Quadrant(x, y, w, h), tolerance))
            return false;
    }
    return true;
}

// A pixel pattern that differs everywhere, for exact averages.
QRgb Pattern(int x, int y)
{
    return qRgb((x * 7 + y * 3) & 0xFF, ((x * 13) ^ (y * 5)) & 0xFF, (x + y * 11) & 0xFF);
}

// A 24-bit BMP of the pattern, bottom-up or top-down.
QByteArray PatternBmp(int w, int h, bool topDown)
{
    fixtures::Bmp b;
    b.Width = w;
    b.Height = topDown ? -h : h;
    b.Bits = 24;
    const int stride = (w * 3 + 3) / 4 * 4;
    b.Pixels = QByteArray(qsizetype(stride) * h, '\0');
    for (int row = 0; row < h; ++row) {
        const int y = topDown ? row : h - 1 - row;
        char* out = b.Pixels.data() + qsizetype(row) * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb p = Pattern(x, y);
            out[3 * x] = char(qBlue(p));
            out[3 * x + 1] = char(qGreen(p));
            out[3 * x + 2] = char(qRed(p));
        }
    }
    return b.Build();
}

// The average of the pattern over the k x k block at (bx, by), rounded.
QRgb BlockAverage(int bx, int by, int k, int w, int h)
{
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = by * k; y < std::min(h, (by + 1) * k); ++y)
        for (int x = bx * k; x < std::min(w, (bx + 1) * k); ++x, ++n) {
            const QRgb p = Pattern(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    return qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
}

bool WriteQuadrantsJpeg(const QString& path, int w, int h)
{
    return fixtures::WriteJpeg(path, w, h, JCS_RGB, [w, h](int x, int y, int c) {
        const QRgb p = Quadrant(x, y, w, h);
        return c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p);
    }, 90);
}

QByteArray Be16(int v) { return QByteArray(1, char((v >> 8) & 0xFF)) + char(v & 0xFF); }

// The k x k block averages of a picture, the last blocks cut short.
QImage BlockAverages(const QImage& img, int k)
{
    QImage out((img.width() + k - 1) / k, (img.height() + k - 1) / k, QImage::Format_RGB32);
    for (int by = 0; by < out.height(); ++by)
        for (int bx = 0; bx < out.width(); ++bx) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int y = by * k; y < std::min(img.height(), (by + 1) * k); ++y)
                for (int x = bx * k; x < std::min(img.width(), (bx + 1) * k); ++x, ++n) {
                    const QRgb p = img.pixel(x, y);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            out.setPixel(bx, by, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
        }
    return out;
}

// A GIF of a frame of fw x fh at (left, top) on a screen of sw x sh, the
// frame's pixels given in the order the file stores them.
QByteArray PlacedGif(int sw, int sh, int left, int top, int fw, int fh, bool interlaced, int transparent,
                     int backgroundIndex)
{
    std::vector<int> rows(static_cast<std::size_t>(fh));
    if (interlaced) {
        std::size_t n = 0;
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < fh; y += step)
                rows[n++] = y;
    } else {
        for (int y = 0; y < fh; ++y)
            rows[std::size_t(y)] = y;
    }
    std::vector<int> pixels;
    for (const int y : rows)
        for (int x = 0; x < fw; ++x)
            pixels.push_back((x / 3 + y / 2 + x * y) % 4);
    QByteArray gif = testing_support::Gif(fw, fh, {pixels});
    // The helper puts the image data in one sub-block, which holds at most
    // 255 bytes: split it as a writer does.
    const QByteArray data = gif.mid(37, gif.size() - 37 - 2);
    gif.truncate(36);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    const auto put16 = [&gif](int at, int v) {
        gif[at] = char(v & 0xFF);
        gif[at + 1] = char(v >> 8);
    };
    put16(6, sw);
    put16(8, sh);
    gif[11] = char(backgroundIndex);
    // The image descriptor follows the 12-byte table at 13.
    put16(26, left);
    put16(28, top);
    if (interlaced)
        gif[34] = char(gif[34] | 0x40);
    if (transparent >= 0)
        gif.insert(25, QByteArray("\x21\xF9\x04\x01\x00\x00", 6) + char(transparent) + '\0');
    return gif;
}

} // namespace

class HeldSizeTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Path(const QString& name) const { return Dir.filePath(name); }

private slots:
    void rules_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<int>("eighths");
        QTest::addColumn<int>("factor");
        // A 24 MP photo on a 1920 x 1080 screen: a quarter of a 8/8 is too
        // little (1500 < 1620), three eighths reach it.
        QTest::newRow("24 MP photo") << QSize(6000, 4000) << QSize(1920, 1080) << QSize(1620, 1080) << true << 3 << 3;
        QTest::newRow("100 MP photo") << QSize(12000, 8000) << QSize(1920, 1080) << QSize(1620, 1080) << true << 2 << 7;
        QTest::newRow("portrait") << QSize(3000, 4000) << QSize(1920, 1080) << QSize(810, 1080) << true << 3 << 3;
        QTest::newRow("panorama") << QSize(20000, 2000) << QSize(1920, 1080) << QSize(1920, 192) << true << 1 << 10;
        QTest::newRow("the claiming GIF") << QSize(11000, 11000) << QSize(1920, 1080) << QSize(1080, 1080) << true << 1
                                          << 10;
        // Twice the fitted size is held whole; a pixel more in both is not.
        QTest::newRow("exactly twice") << QSize(200, 100) << QSize(100, 50) << QSize(100, 50) << false << 4 << 2;
        QTest::newRow("just over twice") << QSize(201, 101) << QSize(100, 50) << QSize(100, 50) << true << 4 << 2;
        QTest::newRow("thin strip") << QSize(3000, 100) << QSize(1000, 1000) << QSize(1000, 34) << true << 3 << 2;
        QTest::newRow("smaller than the box") << QSize(640, 480) << QSize(1920, 1080) << QSize(1440, 1080) << false
                                              << 8 << 1;
    }
    void rules()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QFETCH(bool, reduced);
        QFETCH(int, eighths);
        QFETCH(int, factor);
        QCOMPARE(FittedSize(picture, box), fitted);
        QCOMPARE(HeldReduced(picture, box), reduced);
        QCOMPARE(HeldTarget(picture, box), reduced ? fitted : picture);
        QVERIFY(!HeldReduced(picture, std::nullopt));
        QCOMPARE(HeldTarget(picture, std::nullopt), picture);
        QCOMPARE(JpegScaleEighths(picture, fitted), eighths);
        QCOMPARE(AreaFactor(picture, fitted), factor);
        // Neither reduction falls below the fitted size.
        if (!reduced)
            return;
        QVERIFY((picture.width() * eighths + 7) / 8 >= fitted.width());
        QVERIFY((picture.height() * eighths + 7) / 8 >= fitted.height());
        QVERIFY((picture.width() + factor - 1) / factor >= fitted.width());
        QVERIFY((picture.height() + factor - 1) / factor >= fitted.height());
    }

    // Below the threshold, and with no bound at all, the picture is held
    // exactly as today: the very same pixels.
    void belowTheThresholdHeldExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bmp") << "exact.bmp";
        QTest::newRow("jpeg") << "exact.jpg";
        QTest::newRow("png") << "exact.png";
        QTest::newRow("gif") << "exact.gif";
        QTest::newRow("tiff") << "exact.tiff";
    }
    void belowTheThresholdHeldExact()
    {
        QFETCH(QString, name);
        const QString path = Path(name);
        if (name.endsWith(".bmp"))
            QVERIFY(fixtures::WriteFile(path, PatternBmp(201, 100, false)));
        else if (name.endsWith(".jpg"))
            QVERIFY(WriteQuadrantsJpeg(path, 201, 100));
        else if (name.endsWith(".gif"))
            QVERIFY(fixtures::WriteFile(path, testing_support::Gif(4, 2, {{0, 1, 2, 3, 3, 2, 1, 0}})));
        else
            QVERIFY(Quadrants(201, 100).save(path));
        testing_support::ScriptedPrompts prompts;
        const auto whole = LoadPicture(prompts, nullptr, path);
        QVERIFY(whole);
        QCOMPARE(whole->FullSize, whole->Bitmap.size());
        // 201 x 100 is not more than twice 101 x 50 in its height.
        for (const QSize box : {QSize(101, 50), QSize(100, 100), QSize(4000, 4000)}) {
            const auto bounded = LoadPicture(prompts, nullptr, path, box);
            QVERIFY(bounded);
            QCOMPARE(bounded->Bitmap, whole->Bitmap);
            QCOMPARE(bounded->Palette, whole->Palette);
            QCOMPARE(bounded->FullSize, whole->FullSize);
        }
        QVERIFY(prompts.Records.empty());
    }

    // BMP rows averaged over k x k blocks as they stream, the last blocks
    // cut short at the edges, whichever way up the rows are stored.
    void bmpAreaAveraged_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("factor");
        QTest::newRow("whole blocks") << 300 << 200 << false << QSize(30, 30) << 10;
        QTest::newRow("cut blocks, bottom up") << 307 << 203 << false << QSize(30, 30) << 10;
        QTest::newRow("cut blocks, top down") << 307 << 203 << true << QSize(30, 30) << 10;
        QTest::newRow("tall") << 41 << 500 << false << QSize(100, 100) << 4;
    }
    void bmpAreaAveraged()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, topDown);
        QFETCH(QSize, box);
        QFETCH(int, factor);
        const QString path = Path("averaged.bmp");
        QVERIFY(fixtures::WriteFile(path, PatternBmp(width, height, topDown)));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path, box);
        QVERIFY(picture);
        QCOMPARE(picture->FullSize, QSize(width, height));
        const QImage& held = picture->Bitmap;
        QCOMPARE(held.format(), QImage::Format_RGB32);
        QCOMPARE(held.size(), QSize((width + factor - 1) / factor, (height + factor - 1) / factor));
        QVERIFY(held.width() >= FittedSize({width, height}, box).width());
        for (int y = 0; y < held.height(); ++y)
            for (int x = 0; x < held.width(); ++x)
                QCOMPARE(QString::number(held.pixel(x, y), 16),
                         QString::number(BlockAverage(x, y, factor, width, height), 16));
    }

    // A paletted BMP keeps its palette when held reduced.
    void reducedBmpKeepsItsPalette()
    {
        fixtures::Bmp b;
        b.Width = 400;
        b.Height = 40;
        b.Bits = 8;
        b.ClrUsed = 2;
        b.Colors = {0xFF0000, 0x0000FF};
        b.Pixels = QByteArray(400 * 40, '\1');
        const QString path = Path("paletted.bmp");
        QVERIFY(fixtures::WriteFile(path, b.Build()));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path, QSize(100, 100));
        QVERIFY(picture);
        QCOMPARE(picture->Bitmap.size(), QSize(100, 10));
        QCOMPARE(picture->Bitmap.pixel(50, 5), qRgb(0, 0, 255));
        QCOMPARE(int(picture->Palette.size()), 2);
    }

    // JPEG at the smallest eighth that reaches the fitted size, upright.
    void jpegDctScaled_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("held");
        QTest::newRow("an eighth") << 1600 << 1200 << 1 << QSize(200, 200) << QSize(200, 150);
        QTest::newRow("three eighths") << 1600 << 1200 << 1 << QSize(540, 540) << QSize(600, 450);
        QTest::newRow("odd sides round up") << 1601 << 1203 << 1 << QSize(200, 200) << QSize(201, 151);
        QTest::newRow("turned a quarter") << 1600 << 800 << 6 << QSize(100, 400) << QSize(100, 200);
    }
    void jpegDctScaled()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, orientation);
        QFETCH(QSize, box);
        QFETCH(QSize, held);
        const QString plain = Path("big.jpg");
        QVERIFY(WriteQuadrantsJpeg(plain, width, height));
        QString path = plain;
        if (orientation != 1) {
            QFile f(plain);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray jpeg = f.readAll();
            QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
            exif.append(Be16(orientation)).append(QByteArray(6, '\0'));
            path = Path("turned.jpg");
            QVERIFY(fixtures::WriteFile(path, jpeg.left(2) + "\xFF\xE1" + Be16(int(exif.size()) + 2) + exif + jpeg.mid(2)));
        }
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path, box);
        QVERIFY(picture);
        const bool swap = orientation >= 5;
        QCOMPARE(picture->FullSize, swap ? QSize(height, width) : QSize(width, height));
        QCOMPARE(picture->Bitmap.size(), held);
        QCOMPARE(picture->Bitmap.format(), QImage::Format_RGB32);
        const auto whole = LoadPicture(prompts, nullptr, path);
        QVERIFY(whole);
        // Turned back to the stored way, both show the quadrants as written.
        const auto asWritten = [swap](const QImage& img) {
            return swap ? img.transformed(QTransform().rotate(-90)) : img;
        };
        QVERIFY(QuadrantsShow(asWritten(whole->Bitmap), 10));
        QVERIFY(QuadrantsShow(asWritten(picture->Bitmap), 10));
        // The stored form is never reduced.
        TEnhancedDib stored;
        QVERIFY(stored.ReadPictureFile(path, DibForm::Stored, box));
        QCOMPARE(QSize(stored.Width(), stored.Height()), picture->FullSize);
    }

    // The formats Qt reads come at the fitted size, turned after scaling.
    void qtFormatsScaled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("transformation");
        QTest::newRow("png") << "big.png" << 0;
        QTest::newRow("webp") << "big.webp" << 0;
        QTest::newRow("tiff") << "big.tiff" << 0;
        QTest::newRow("tiff turned a quarter") << "turned.tiff" << int(QImageIOHandler::TransformationRotate90);
    }
    void qtFormatsScaled()
    {
        QFETCH(QString, name);
        QFETCH(int, transformation);
        const QString path = Path(name);
        QImageWriter writer(path);
        writer.setTransformation(QImageIOHandler::Transformations(transformation));
        QVERIFY(writer.write(Quadrants(1200, 400)));
        const QSize full = transformation ? QSize(400, 1200) : QSize(1200, 400);
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path, QSize(200, 200));
        QVERIFY2(picture, qPrintable(prompts.Messages().join(" | ")));
        QCOMPARE(picture->FullSize, full);
        QCOMPARE(picture->Bitmap.size(), FittedSize(full, QSize(200, 200)));
        QCOMPARE(picture->Bitmap.format(), QImage::Format_RGB32);
        QVERIFY(QuadrantsShow(transformation ? picture->Bitmap.transformed(QTransform().rotate(-90)) : picture->Bitmap,
                              12));
    }

    // Our own decoder of a big GIF's first frame gives the block averages
    // of the very picture Qt's reader decodes whole: the frame placed on its
    // screen over the background colour, see-through pixels white.
    void gifAveragedAsQtDecodesIt_data()
    {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("factor");
        QTest::newRow("whole screen") << PlacedGif(120, 90, 0, 0, 120, 90, false, -1, 0) << QSize(30, 30) << 3;
        QTest::newRow("interlaced") << PlacedGif(120, 90, 0, 0, 120, 90, true, -1, 0) << QSize(30, 30) << 3;
        QTest::newRow("frame inside, background blue")
            << PlacedGif(203, 101, 17, 9, 150, 61, false, -1, 2) << QSize(20, 20) << 10;
        QTest::newRow("frame inside, see-through")
            << PlacedGif(203, 101, 17, 9, 150, 61, true, 1, 2) << QSize(20, 20) << 10;
        QTest::newRow("frame past the screen") << PlacedGif(100, 100, 60, 70, 50, 40, false, -1, 3) << QSize(10, 10)
                                               << 10;
        QByteArray cut = PlacedGif(120, 90, 0, 0, 120, 90, false, -1, 1);
        cut.chop(cut.size() / 3);
        QTest::newRow("cut short") << cut << QSize(30, 30) << 3;
    }
    void gifAveragedAsQtDecodesIt()
    {
        QFETCH(QByteArray, gif);
        QFETCH(QSize, box);
        QFETCH(int, factor);
        const QString path = Path("placed.gif");
        QVERIFY(fixtures::WriteFile(path, gif));
        testing_support::ScriptedPrompts prompts;
        const auto whole = LoadPicture(prompts, nullptr, path);
        QVERIFY(whole);
        const auto held = LoadPicture(prompts, nullptr, path, box);
        QVERIFY(held);
        QCOMPARE(held->FullSize, whole->Bitmap.size());
        QCOMPARE(held->Bitmap, BlockAverages(whole->Bitmap, factor));
    }

    // A few bytes of GIF claiming an 11000 x 11000 screen, which Qt's reader
    // would decode the first frame onto, are held at about the fitted size.
    void claimingGifHeldBounded()
    {
        QByteArray gif = testing_support::Gif(2, 2, {{0, 3, 3, 0}});
        gif[6] = char(11000 & 0xFF);
        gif[7] = char(11000 >> 8);
        gif[8] = char(11000 & 0xFF);
        gif[9] = char(11000 >> 8);
        QVERIFY(gif.size() < 64);
        const QString path = Path("claims.gif");
        QVERIFY(fixtures::WriteFile(path, gif));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path, QSize(1920, 1080));
        QVERIFY(picture);
        QCOMPARE(picture->FullSize, QSize(11000, 11000));
        // Blocks of 10 x 10: at least the fitted 1080 x 1080, far below the
        // 484 MB that decoding the whole screen would take.
        QCOMPARE(picture->Bitmap.size(), QSize(1100, 1100));
    }
};

QTEST_MAIN(HeldSizeTest)
#include "test_held_size.moc"
