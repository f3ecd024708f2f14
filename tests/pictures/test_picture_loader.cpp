// Opening picture files as the board does: which names are pictures, the
// messages for every way it can fail, and the bitmap and palette it hands
// back.
#include "pictures/bmp_image.h"
#include "pictures/picture_fixtures.h"
#include "pictures/picture_loader.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pictures;

namespace {

// Builds an uncompressed 4 x 2 BMP of the given depth. The tests then change single fields before
// calling Build, so that one file differs from a good one in one respect.
fixtures::Bmp SmallBmp(int bits)
{
    fixtures::Bmp b;
    b.Width = 4;
    b.Height = 2;
    b.Bits = bits;
    // Depths up to 8 bits get a full table of 2^bits grays, e.g. 16 for 4 bits. Entry i holds i in
    // all three channels, so entry 1 is 0x010101 whatever the channel order; paletteRules relies
    // on that.
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            b.Colors.push_back(std::uint32_t(i * 0x010101));
    // Each BMP row is padded to a multiple of 4 bytes. For 24 bits, (96 + 31) / 32 = 3 words make
    // 12 bytes, or 24 for both rows; for 1, 4 and 8 bits a row takes 4 bytes, or 8 in all.
    b.Pixels = QByteArray(int((bits * 4 + 31) / 32 * 4 * 2), '\x01');
    return b;
}

// Channel 2 is blue. A pure colour in an outer channel would come out red if a reader swapped the
// two.
int Blue(int, int, int c) { return c == 2 ? 255 : 0; }

} // namespace

// The tests share one temporary folder and some reuse a file name for each data row, so each must
// write its file before reading it.
class PictureLoaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Path(const QString& name) const { return Dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(Dir.isValid());
        // Both folders have a dot in their names and must exist before the extensions rows write
        // files into them.
        QVERIFY(QDir(Dir.path()).mkpath("pics.old"));
        QVERIFY(QDir(Dir.path()).mkpath("bmp.folder.BMP"));
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("jpeg");   // content written
        QTest::addColumn<bool>("opens");
        QTest::newRow("photo.jpg") << "photo.jpg" << true << true;
        QTest::newRow("PHOTO.JPG") << "PHOTO.JPG" << true << true;
        QTest::newRow("Photo.Jpg") << "Photo.Jpg" << true << true;
        QTest::newRow("photo.jpeg") << "photo.jpeg" << true << true;
        QTest::newRow("PHOTO.JPEG") << "PHOTO.JPEG" << true << true;
        // The content is a good JPEG in this row and the next two, so only the name can be the
        // cause of the refusal.
        QTest::newRow("photo.jpe") << "photo.jpe" << true << false;
        QTest::newRow("no extension") << "photo" << true << false;
        QTest::newRow("dot only in a folder name") << "pics.old/sunset" << true << false;
        QTest::newRow("picture.bmp") << "picture.bmp" << false << true;
        QTest::newRow("PICTURE.BMP") << "PICTURE.BMP" << false << true;
        QTest::newRow("picture.Bmp") << "picture.Bmp" << false << true;
        // Only the last extension counts, although the content is a good BMP.
        QTest::newRow("picture.bmp.txt") << "picture.bmp.txt" << false << false;
        QTest::newRow("folder ending in .BMP, file without dot") << "bmp.folder.BMP/picture" << false << false;
        QTest::newRow("picture.dib") << "picture.dib" << false << false;
    }

    void extensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, jpeg);
        QFETCH(bool, opens);
        const QString path = Path(name);
        if (jpeg)
            QVERIFY(fixtures::WriteJpeg(path, 8, 8, JCS_RGB, Blue));
        else
            QVERIFY(fixtures::WriteFile(path, SmallBmp(24).Build()));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QCOMPARE(picture.has_value(), opens);
        if (opens) {
            QVERIFY(prompts.Records.empty());
            QCOMPARE(picture->Bitmap.format(), QImage::Format_RGB32);
        } else {
            QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + path.left(50) + "."});
            // Records[0] can be read here because a failed QCOMPARE leaves the function: the line
            // above has already shown that there is exactly one record.
            QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
            QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
        }
        // The DIB reader must accept and refuse the same names as LoadPicture. Its own messages go
        // to the same prompts, but are not checked after this point.
        TEnhancedDib dib;
        QCOMPARE(dib.ReadPictureFile(path, DibForm::Stored, {}, {&prompts, nullptr}), opens);
    }

    // Only the one message: the JPEG library never sees a folder.
    void folderNamedLikeAPicture()
    {
        for (const QString name : {"album.jpg", "album.bmp"}) {
            // A real folder takes the picture's name, so the path exists and only its being a
            // folder can stop the reader.
            QVERIFY(QDir(Dir.path()).mkpath(name));
            testing_support::ScriptedPrompts prompts;
            QVERIFY(!LoadPicture(prompts, nullptr, Path(name)).has_value());
            QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + Path(name).left(50) + "."});
        }
    }

    void unableToOpenCutsTheNameToFifty_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString sixty = QString("abcdefghij").repeated(6);
        // The 60-character name is cut after the fifth "abcdefghij", and the row below, exactly at
        // the limit, keeps all its 50. Both therefore expect the same message.
        QTest::newRow("60 characters") << sixty << "Unable to open " + sixty.left(50) + ".";
        QTest::newRow("50 characters") << sixty.left(50) << "Unable to open " + sixty.left(50) + ".";
        QTest::newRow("short") << "C:\\x.bmp" << "Unable to open C:\\x.bmp.";
    }

    void unableToOpenCutsTheNameToFifty()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        testing_support::ScriptedPrompts prompts;
        // Called directly, with names that need no file behind them: the text is made from the
        // name alone.
        ReportUnableToOpen(prompts, nullptr, name);
        QCOMPARE(prompts.Messages(), QStringList{message});
        QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // empty: the "Unable to open" one
        fixtures::Bmp rle = SmallBmp(8);
        rle.Compression = BI_RLE8;
        // Two rows of 4 bytes, the size of the pixel data SmallBmp made, so the compression is the
        // only odd thing in the header.
        rle.SizeImage = 8;
        QTest::newRow("RLE8") << rle.Build() << "This program does NOT support compressed BMP file.";
        fixtures::Bmp rle4 = SmallBmp(4);
        rle4.Compression = BI_RLE4;
        rle4.SizeImage = 8;
        QTest::newRow("RLE4") << rle4.Build() << "This program does NOT support compressed BMP file.";
        fixtures::Bmp os2v2 = SmallBmp(24);
        os2v2.InfoSize = 64;
        QTest::newRow("64-byte info header") << os2v2.Build() << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
        // The extension picks the reader: JPEG bytes are not passed on to the JPEG reader, and no
        // message from its library is expected.
        QTest::newRow("JPEG bytes in a .bmp") << QByteArray::fromHex("FFD8FFE000104A464946") << QString();
        // At 24 bits the 12-byte rows have no padding, so the three bytes cut from the end belong
        // to a pixel.
        QTest::newRow("truncated") << SmallBmp(24).Build().chopped(3) << QString();
    }

    void failures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = Path("broken.bmp");
        QVERIFY(fixtures::WriteFile(path, bytes));
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, path));
        // The compression message takes the place of "Unable to open" and does not come before it;
        // either way there is just one.
        QCOMPARE(prompts.Messages(), QStringList{message.isEmpty() ? "Unable to open " + path.left(50) + "." : message});
        QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
    }

    // One set of prompts collects both refusals in order. The missing .jpg gives no extra message
    // from the JPEG library, unlike a .jpg with the wrong content.
    void missingFiles()
    {
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, Path("gone.bmp")));
        QVERIFY(!LoadPicture(prompts, nullptr, Path("gone.jpg")));
        QCOMPARE(prompts.Messages(), (QStringList{"Unable to open " + Path("gone.bmp").left(50) + ".",
                                                  "Unable to open " + Path("gone.jpg").left(50) + "."}));
    }

    // The reverse of the JPEG bytes in a .bmp, with a different outcome: the JPEG library reports
    // first, under its own caption, and the loader's usual message follows. 0x42 0x4d are the
    // letters "BM" that open a BMP.
    void bmpContentInAJpgName()
    {
        const QString path = Path("really_a_bitmap.jpg");
        QVERIFY(fixtures::WriteFile(path, SmallBmp(24).Build()));
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, path));
        QCOMPARE(prompts.Messages(), (QStringList{"Not a JPEG file: starts with 0x42 0x4d",
                                                  "Unable to open " + path.left(50) + "."}));
        QCOMPARE(prompts.Records[0].caption, QString("JPEG Library Error"));
    }

    // Up to 8 bits the palette has clrUsed entries, or 2^bits when clrUsed is 0; above 8 bits it
    // is empty.
    void paletteRules_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("clrUsed");
        QTest::addColumn<int>("entries");
        QTest::newRow("1 bit") << 1 << 0 << 2;
        QTest::newRow("4 bits") << 4 << 0 << 16;
        QTest::newRow("8 bits, clrUsed 0") << 8 << 0 << 256;
        QTest::newRow("8 bits, clrUsed 20") << 8 << 20 << 20;
        QTest::newRow("16 bits") << 16 << 0 << 0;
        QTest::newRow("24 bits") << 24 << 0 << 0;
        QTest::newRow("32 bits") << 32 << 0 << 0;
    }

    void paletteRules()
    {
        QFETCH(int, bits);
        QFETCH(int, clrUsed);
        QFETCH(int, entries);
        fixtures::Bmp b = SmallBmp(bits);
        // The header's count and the table are cut together, e.g. both to 20, or the pixels would
        // not start where the header implies. The pixel bytes of 0x01 still index an entry that
        // exists.
        if (clrUsed) {
            b.ClrUsed = std::uint32_t(clrUsed);
            b.Colors.resize(std::size_t(clrUsed));
        }
        const QString path = Path("palette.bmp");
        QVERIFY(fixtures::WriteFile(path, b.Build()));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(int(picture->Palette.size()), entries);
        QCOMPARE(picture->Bitmap.size(), QSize(4, 2));
        // The deeper formats have no entry 1 to look at.
        if (entries)
            QCOMPARE(picture->Palette[1], engine::RGB(1, 1, 1));
    }

    void jpegHasNoPalette()
    {
        const QString path = Path("blue.jpg");
        QVERIFY(fixtures::WriteJpeg(path, 24, 16, JCS_RGB, Blue, 100));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QVERIFY(picture->Palette.empty());
        QCOMPARE(picture->Bitmap.size(), QSize(24, 16));
        // JPEG is lossy, so the colour is compared with a tolerance of 8 and not exactly.
        QVERIFY(fixtures::Near(picture->Bitmap.pixel(5, 5), qRgb(0, 0, 255), 8));
    }
};

QTEST_MAIN(PictureLoaderTest)
#include "test_picture_loader.moc"
