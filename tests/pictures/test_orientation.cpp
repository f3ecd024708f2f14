// Photos come out upright: a JPEG's Exif orientation (all eight values, both
// byte orders) and a TIFF's or PNG's orientation tag turn the picture once,
// as it is read, for the board and in the stored DIB alike; a damaged or
// strange Exif block leaves the picture as stored.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/orientation.h"
#include "pictures/picture_fixtures.h"
#include "pictures/picture_loader.h"
#include "support/scripted_prompts.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

using namespace pictures;

namespace {

// An upright picture no turn or mirror maps onto itself: 8 x 8 blocks of
// colours that differ in every block, 4 blocks wide and 2 high, so each one
// survives compression nearly untouched.
constexpr int UprightWidth = 32, UprightHeight = 16;
QRgb BlockColour(int x, int y)
{
    const int bx = x / 8, by = y / 8;
    return qRgb(40 + 60 * bx, 230 - 180 * by, (bx * 97 + by * 151) % 256);
}
QImage UprightPicture()
{
    QImage img(UprightWidth, UprightHeight, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, BlockColour(x, y));
    return img;
}

// What a viewer does with a stored picture of the orientation, told by Qt's
// own transforms (a quarter turn is clockwise on the screen).
QImage Upright(const QImage& stored, int orientation)
{
    const auto turn = [&](qreal degrees) { return stored.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return turn(180);
    case 4: return stored.mirrored(false, true);
    case 5: return turn(90).mirrored(true, false);
    case 6: return turn(90);
    case 7: return turn(90).mirrored(false, true);
    case 8: return turn(270);
    default: return stored;
    }
}

// The picture a camera holding it so would store: the inverse of the above.
QImage AsStored(const QImage& upright, int orientation)
{
    if (orientation == 6)
        return Upright(upright, 8);
    if (orientation == 8)
        return Upright(upright, 6);
    return Upright(upright, orientation);
}

QByteArray Be16(int v) { return QByteArray(1, char((v >> 8) & 0xFF)) + char(v & 0xFF); }

// A TIFF block holding one entry in its first directory.
QByteArray TiffBlock(bool bigEndian, int tag, int type, std::uint32_t count, int value)
{
    QByteArray b;
    const auto u16 = [&](int v) {
        if (bigEndian)
            b.append(Be16(v));
        else
            fixtures::Put16(b, v);
    };
    const auto u32 = [&](std::uint32_t v) {
        if (bigEndian) {
            b.append(Be16(int(v >> 16)));
            b.append(Be16(int(v & 0xFFFF)));
        } else {
            fixtures::Put32(b, v);
        }
    };
    b.append(bigEndian ? "MM" : "II");
    u16(42);
    u32(8);
    u16(2);
    // An entry before ours, as a camera writes its make first.
    u16(0x010F);
    u16(2);
    u32(4);
    b.append("Cam", 4);
    u16(tag);
    u16(type);
    u32(count);
    u16(value);
    u16(0);
    u32(0);
    return b;
}

QByteArray ExifBlock(bool bigEndian, int value, int tag = 0x0112, int type = 3, std::uint32_t count = 1)
{
    return QByteArray("Exif\0\0", 6) + TiffBlock(bigEndian, tag, type, count, value);
}

// The JPEG with an APP1 segment holding the block put right after its
// start-of-image marker, where cameras put theirs.
QByteArray WithApp1(const QByteArray& jpeg, const QByteArray& payload)
{
    QByteArray segment("\xFF\xE1", 2);
    segment.append(Be16(int(payload.size()) + 2));
    segment.append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int MaxDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

quint32 Crc(const QByteArray& bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// The PNG with an eXIf chunk (a bare TIFF block) put after its header chunk.
QByteArray WithExifChunk(const QByteArray& png, const QByteArray& tiff)
{
    const qsizetype afterHeader = 8 + 4 + 4 + 13 + 4;
    QByteArray chunk;
    const QByteArray typed = QByteArray("eXIf") + tiff;
    chunk.append(Be16(0)).append(Be16(int(tiff.size())));
    chunk.append(typed);
    const quint32 crc = Crc(typed);
    chunk.append(Be16(int(crc >> 16))).append(Be16(int(crc & 0xFFFF)));
    return png.left(afterHeader) + chunk + png.mid(afterHeader);
}

} // namespace

class OrientationTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    void exifBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("orientation");
        for (int v = 1; v <= 8; ++v) {
            QTest::addRow("little endian %d", v) << ExifBlock(false, v) << v;
            QTest::addRow("big endian %d", v) << ExifBlock(true, v) << v;
        }
        QTest::newRow("value 0") << ExifBlock(false, 0) << 1;
        QTest::newRow("value 9") << ExifBlock(true, 9) << 1;
        QTest::newRow("not a SHORT") << ExifBlock(false, 6, 0x0112, 4) << 1;
        QTest::newRow("count 0") << ExifBlock(false, 6, 0x0112, 3, 0) << 1;
        QTest::newRow("another tag") << ExifBlock(false, 6, 0x0113) << 1;
        QTest::newRow("no signature") << TiffBlock(false, 0x0112, 3, 1, 6) << 1;
        QTest::newRow("bad byte order") << ExifBlock(false, 6).replace(6, 2, "IM") << 1;
        QTest::newRow("not 42") << ExifBlock(false, 6).replace(8, 1, "\x2B") << 1;
        QTest::newRow("cut in the entry") << ExifBlock(false, 6).left(6 + 8 + 2 + 12 + 6) << 1;
        QTest::newRow("directory past the end") << ExifBlock(false, 6).replace(10, 4, QByteArray("\xF0\xFF\xFF\x7F")) << 1;
        QTest::newRow("more entries than bytes") << ExifBlock(false, 6).replace(14, 2, QByteArray("\xFF\xFF")) << 6;
        QTest::newRow("signature only") << QByteArray("Exif\0\0", 6) << 1;
        QTest::newRow("empty") << QByteArray() << 1;
    }
    void exifBlocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, orientation);
        // A copy of exactly the block's size, so a read past it would show
        // under the address sanitizer.
        std::vector<std::uint8_t> bytes(block.begin(), block.end());
        QCOMPARE(ExifOrientation(bytes.data(), bytes.size()), orientation);
    }

    void jpegTurnedUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("bigEndian");
        for (int v = 1; v <= 8; ++v)
            QTest::addRow("%d", v) << v << (v % 2 == 0);
        QTest::newRow("6, little endian") << 6 << false;
        QTest::newRow("8, big endian") << 8 << true;
    }
    void jpegTurnedUpright()
    {
        QFETCH(int, orientation);
        QFETCH(bool, bigEndian);
        const QImage upright = UprightPicture();
        const QImage stored = AsStored(upright, orientation);
        const QString plain = Dir.filePath(QString("plain%1.jpg").arg(orientation));
        QVERIFY(fixtures::WriteJpeg(plain, stored.width(), stored.height(), JCS_RGB, [&](int x, int y, int c) {
            const QRgb p = stored.pixel(x, y);
            return c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p);
        }, 100));
        const QString tagged = Dir.filePath(QString("tagged%1%2.jpg").arg(orientation).arg(bigEndian));
        QVERIFY(fixtures::WriteFile(tagged, WithApp1(ReadAll(plain), ExifBlock(bigEndian, orientation))));

        testing_support::ScriptedPrompts prompts;
        const auto asStored = LoadPicture(prompts, nullptr, plain);
        const auto turned = LoadPicture(prompts, nullptr, tagged);
        QVERIFY(asStored && turned);
        QVERIFY(prompts.Records.empty());
        // The very pixels the decoder gives, turned as a viewer turns them.
        QCOMPARE(turned->Bitmap.size(), upright.size());
        QCOMPARE(turned->Bitmap.format(), QImage::Format_RGB32);
        QCOMPARE(turned->Bitmap, Upright(asStored->Bitmap, orientation).convertToFormat(QImage::Format_RGB32));
        // And so the picture the camera saw: the middle of every block keeps
        // its colour through compression.
        for (int y = 4; y < UprightHeight; y += 8)
            for (int x = 4; x < UprightWidth; x += 8)
                QVERIFY2(fixtures::Near(turned->Bitmap.pixel(x, y), upright.pixel(x, y), 8),
                         qPrintable(QString("block at %1, %2").arg(x).arg(y)));
        // Qt's own JPEG reader, on the same library, reads the tag the same way.
        QImageReader qt(tagged, "jpeg");
        qt.setAutoTransform(true);
        const int fromQt = MaxDifference(turned->Bitmap, qt.read());
        QVERIFY2(fromQt >= 0 && fromQt <= 2, qPrintable(QString::number(fromQt)));

        // The stored DIB is turned too: 24 bits, bottom up, rows padded.
        TEnhancedDib dib;
        QVERIFY(dib.ReadJpegFile(tagged));
        QCOMPARE(dib.Header.biBitCount, std::uint16_t(24));
        QCOMPARE(dib.Width(), UprightWidth);
        QCOMPARE(dib.Height(), UprightHeight);
        QVERIFY(!dib.TopDown());
        QCOMPARE(DibToImage(dib), turned->Bitmap);
    }

    // Rows whose byte count is not a multiple of 4 keep zero padding, and a
    // side of one pixel turns as well as any.
    void oddSizesTurned_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("13 x 7") << 13 << 7;
        QTest::newRow("1 x 9") << 1 << 9;
        QTest::newRow("9 x 1") << 9 << 1;
    }
    void oddSizesTurned()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QString plain = Dir.filePath("odd.jpg");
        QVERIFY(fixtures::WriteJpeg(plain, width, height, JCS_RGB,
                                    [](int x, int y, int c) { return (x * 31 + y * 17 + c * 80) % 256; }, 100));
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const QString tagged = Dir.filePath(QString("odd%1.jpg").arg(orientation));
            QVERIFY(fixtures::WriteFile(tagged, WithApp1(ReadAll(plain), ExifBlock(false, orientation))));
            TEnhancedDib stored, turned;
            QVERIFY(stored.ReadJpegFile(plain));
            QVERIFY(turned.ReadJpegFile(tagged));
            const QImage expected = Upright(DibToImage(stored), orientation).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(DibToImage(turned), expected);
            for (int y = 0; y < turned.Height(); ++y)
                for (std::size_t i = std::size_t(turned.Width()) * 3; i < turned.Stride(); ++i)
                    QCOMPARE(int(turned.ScanLine(y)[i]), 0);
            TEnhancedDib screen;
            QVERIFY(screen.ReadJpegFile(tagged, DibForm::Screen));
            QCOMPARE(screen.ScreenImage(), expected);
        }
    }

    // A block that says nothing sensible leaves the picture as stored.
    void strangeBlocksLeaveThePictureAsStored()
    {
        const QImage stored = UprightPicture();
        const QString plain = Dir.filePath("asis.jpg");
        QVERIFY(fixtures::WriteJpeg(plain, stored.width(), stored.height(), JCS_RGB, [&](int x, int y, int c) {
            const QRgb p = stored.pixel(x, y);
            return c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p);
        }, 100));
        TEnhancedDib reference;
        QVERIFY(reference.ReadJpegFile(plain, DibForm::Screen));
        for (const QByteArray& block : {ExifBlock(false, 9), ExifBlock(true, 6).left(20), QByteArray("Exif\0\0MM", 8),
                                        QByteArray("XMP data, not Exif")}) {
            const QString path = Dir.filePath("strange.jpg");
            QVERIFY(fixtures::WriteFile(path, WithApp1(ReadAll(plain), block)));
            TEnhancedDib dib;
            QVERIFY(dib.ReadJpegFile(path, DibForm::Screen));
            QCOMPARE(dib.ScreenImage(), reference.ScreenImage());
        }
    }

    void tiffTurnedUpright_data()
    {
        QTest::addColumn<int>("orientation");
        for (int v = 1; v <= 8; ++v)
            QTest::addRow("%d", v) << v;
    }
    void tiffTurnedUpright()
    {
        QFETCH(int, orientation);
        // Qt's transformation for each Exif value.
        static constexpr QImageIOHandler::Transformation Transformations[] = {
            QImageIOHandler::TransformationNone,         QImageIOHandler::TransformationMirror,
            QImageIOHandler::TransformationRotate180,    QImageIOHandler::TransformationFlip,
            QImageIOHandler::TransformationFlipAndRotate90, QImageIOHandler::TransformationRotate90,
            QImageIOHandler::TransformationMirrorAndRotate90, QImageIOHandler::TransformationRotate270};
        const QImage upright = UprightPicture();
        const QString path = Dir.filePath(QString("turned%1.tiff").arg(orientation));
        QImageWriter writer(path, "tiff");
        writer.setTransformation(Transformations[orientation - 1]);
        QVERIFY(writer.write(AsStored(upright, orientation)));
        {
            QImageReader plain(path, "tiff");
            plain.setAutoTransform(false);
            QCOMPARE(plain.read().convertToFormat(QImage::Format_RGB32), AsStored(upright, orientation));
        }
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(picture->Bitmap, upright);
    }

    void pngTurnedUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("bigEndian");
        for (int v = 1; v <= 8; ++v)
            QTest::addRow("%d", v) << v << (v % 2 == 1);
    }
    void pngTurnedUpright()
    {
        QFETCH(int, orientation);
        QFETCH(bool, bigEndian);
        const QImage upright = UprightPicture();
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(AsStored(upright, orientation).save(&buffer, "png"));
        }
        const QString path = Dir.filePath(QString("turned%1.png").arg(orientation));
        QVERIFY(fixtures::WriteFile(path, WithExifChunk(png, TiffBlock(bigEndian, 0x0112, 3, 1, orientation))));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(picture->Bitmap, upright);
    }
};

QTEST_MAIN(OrientationTest)
#include "test_orientation.moc"
