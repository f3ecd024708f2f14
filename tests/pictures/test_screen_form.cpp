// Pictures read straight into the board's form: every colour form of BMP
// and JPEG gives the very pixels, palette and messages that reading the file
// as stored and converting it gives, and the bitmap the loader hands back is
// the memory the reader wrote, not a copy of it.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_fixtures.h"
#include "pictures/picture_loader.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace pictures;

namespace {

const QString Corpus = QStringLiteral(PIKORA_TEST_DATA "/../../fuzz/corpus");

struct Reading {
    bool Ok = false;
    QImage Image;
    std::vector<engine::TColor> Palette;
    QStringList Messages;
    bool Rle = false;
};

Reading Read(const QString& path, DibForm form)
{
    testing_support::ScriptedPrompts prompts;
    TEnhancedDib dib;
    Reading r;
    r.Ok = dib.ReadPictureFile(path, form, {}, {&prompts, nullptr});
    if (r.Ok) {
        r.Rle = dib.Header.biCompression == BI_RLE8 || dib.Header.biCompression == BI_RLE4;
        r.Image = DibToImage(dib);
        r.Palette = DibPalette(dib);
    }
    r.Messages = prompts.Messages();
    return r;
}

} // namespace

class ScreenFormTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    void sameAsStored_data()
    {
        QTest::addColumn<QString>("path");
        // The seed files of the readers' fuzz targets cover the forms: 1, 4
        // and 8 bits (core header and top-down too), 16 bits with and without
        // masks, 24 and 32 bits, RLE; JPEG baseline, 4:4:4, progressive,
        // arithmetic, restarts, gray, CMYK with and without the Adobe mark,
        // YCCK, and damaged files that warn or fail.
        for (const char* folder : {"bmp", "jpeg"}) {
            const QDir dir(Corpus + "/" + folder);
            for (const QString& name : dir.entryList(QDir::Files))
                QTest::newRow(qPrintable(QString(folder) + "/" + name)) << dir.filePath(name);
        }
        const QDir suite(PIKORA_TEST_DATA "/bmpsuite");
        for (const QString& name : suite.entryList({"*.bmp"}, QDir::Files))
            QTest::newRow(qPrintable("bmpsuite/" + name)) << suite.filePath(name);
        const QDir jpeg(PIKORA_TEST_DATA "/jpeg");
        for (const QString& name : jpeg.entryList({"*.jpg"}, QDir::Files))
            QTest::newRow(qPrintable("jpeg/" + name)) << jpeg.filePath(name);
    }
    void sameAsStored()
    {
        QFETCH(QString, path);
        const Reading stored = Read(path, DibForm::Stored);
        const Reading screen = Read(path, DibForm::Screen);
        QCOMPARE(screen.Ok, stored.Ok);
        QCOMPARE(screen.Messages, stored.Messages);
        if (!stored.Ok)
            return;
        QCOMPARE(screen.Rle, stored.Rle);  // RLE files stay as stored, for the loader to refuse
        QCOMPARE(screen.Palette, stored.Palette);
        QCOMPARE(screen.Image.isNull(), stored.Image.isNull());
        if (stored.Image.isNull())
            return;  // RLE: the board refuses it either way
        QCOMPARE(screen.Image.format(), QImage::Format_RGB32);
        QCOMPARE(screen.Image.size(), stored.Image.size());
        // Every pixel as the stored form's conversion gives it, pad byte
        // included, which the screen form fills itself.
        for (int y = 0; y < stored.Image.height(); ++y)
            QVERIFY2(std::memcmp(screen.Image.constScanLine(y), stored.Image.constScanLine(y),
                                 std::size_t(stored.Image.width()) * 4) == 0,
                     qPrintable(QString("row %1").arg(y)));
    }

    // Made here rather than found in a file: every JPEG colour space the
    // encoder takes, odd widths included.
    void jpegColourSpaces_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("progressive");
        QTest::newRow("rgb 13 wide") << int(JCS_RGB) << 13 << false;
        QTest::newRow("rgb progressive") << int(JCS_RGB) << 40 << true;
        QTest::newRow("gray 13 wide") << int(JCS_GRAYSCALE) << 13 << false;
        QTest::newRow("gray progressive") << int(JCS_GRAYSCALE) << 33 << true;
        QTest::newRow("cmyk") << int(JCS_CMYK) << 21 << false;
    }
    void jpegColourSpaces()
    {
        QFETCH(int, space);
        QFETCH(int, width);
        QFETCH(bool, progressive);
        const QString path = Dir.filePath("space.jpg");
        QVERIFY(fixtures::WriteJpeg(path, width, 17, J_COLOR_SPACE(space),
                                    [](int x, int y, int c) { return (x * 37 + y * 11 + c * 71) & 0xFF; }, 90,
                                    progressive));
        const Reading stored = Read(path, DibForm::Stored);
        const Reading screen = Read(path, DibForm::Screen);
        QVERIFY(stored.Ok && screen.Ok);
        QCOMPARE(screen.Image, stored.Image);
        for (int y = 0; y < screen.Image.height(); ++y)
            for (int x = 0; x < screen.Image.width(); ++x)
                QCOMPARE(reinterpret_cast<const QRgb*>(screen.Image.constScanLine(y))[x] >> 24, 0xFFu);
    }

    void loaderBitmapIsTheReadersMemory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("jpeg") << "one.jpg";
        QTest::newRow("bmp") << "one.bmp";
    }
    void loaderBitmapIsTheReadersMemory()
    {
        QFETCH(QString, name);
        const QString path = Dir.filePath(name);
        if (name.endsWith(".jpg")) {
            QVERIFY(fixtures::WriteJpeg(path, 64, 48, JCS_RGB, [](int x, int, int c) { return c == 0 ? x : 0; }));
        } else {
            fixtures::Bmp b;
            b.Width = 64;
            b.Height = 48;
            b.Pixels = QByteArray(64 * 3 * 48, '\x40');
            QVERIFY(fixtures::WriteFile(path, b.Build()));
        }
        TEnhancedDib dib;
        QVERIFY(dib.ReadPictureFile(path, DibForm::Screen));
        QCOMPARE(dib.Header.biBitCount, std::uint16_t(32));
        QCOMPARE(dib.Header.biHeight, -48);  // top row first
        QCOMPARE(dib.Stride(), std::size_t(64 * 4));
        const QImage bitmap = DibToImage(dib);
        QCOMPARE(bitmap.constBits(), dib.ScreenImage().constBits());
        QCOMPARE(static_cast<const void*>(bitmap.constBits()), static_cast<const void*>(std::as_const(dib).Bits()));
        // What the loader hands back is that one picture, and the board
        // keeps sharing it.
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(picture->Bitmap, bitmap);
        QImage shared = picture->Bitmap.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shared.constBits(), picture->Bitmap.constBits());
    }

    // A file that shrinks after its size was taken, or ends inside its
    // pixels, fails as the whole-file reader fails; one with its pixels far
    // past the colour table is read from where the header says.
    void streamedBmpEdges()
    {
        fixtures::Bmp b;
        b.Width = 5;
        b.Height = 3;
        b.Bits = 8;
        b.ClrUsed = 3;
        b.Colors = {0xFF0000, 0x00FF00, 0x0000FF};
        b.Pixels = QByteArray::fromHex("0001020100000000" "0202020202000000" "0100010001000000");
        b.Gap = 5000;
        const QString path = Dir.filePath("gap.bmp");
        QVERIFY(fixtures::WriteFile(path, b.Build()));
        const Reading stored = Read(path, DibForm::Stored);
        const Reading screen = Read(path, DibForm::Screen);
        QVERIFY(stored.Ok && screen.Ok);
        QCOMPARE(screen.Image, stored.Image);
        QCOMPARE(screen.Image.pixel(1, 2), qRgb(0, 255, 0));
        QCOMPARE(int(screen.Palette.size()), 3);

        QVERIFY(fixtures::WriteFile(path, b.Build().chopped(1)));
        QVERIFY(!Read(path, DibForm::Screen).Ok);
        QVERIFY(!Read(path, DibForm::Stored).Ok);
    }
};

QTEST_MAIN(ScreenFormTest)
#include "test_screen_form.moc"
