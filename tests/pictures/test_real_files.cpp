// A few real files from BMP Suite and libjpeg-turbo, kept in tests/data,
// through the picture loader: the outcomes every build must reproduce.
#include "pictures/picture_loader.h"
#include "support/scripted_prompts.h"

#include <QImage>
#include <QTest>

using namespace pictures;

namespace {

// PIKORA_TEST_DATA has to be a string literal set by the build, because it is joined to the slash
// at compile time.
QString Data(const QString& name)
{
    return QStringLiteral(PIKORA_TEST_DATA "/") + name;
}

// Same size and the same colour in every pixel (QImage's own == also
// weighs the PNG's colour-space tag).
bool SameRgb(const QImage& a, const QImage& b)
{
    // Sizes go first: past this point one pair of coordinates is valid in both images. The mask
    // below then drops the alpha byte, so only red, green and blue count.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

} // namespace

class RealFilesTest : public QObject {
    Q_OBJECT

private slots:
    void opensLikeItsReference_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("paletteSize");
        QTest::newRow("pal8") << "bmpsuite/pal8.bmp" << "bmpsuite/pal8.png" << 252;
        // Shares its reference with pal8: the order in which the rows are stored must not show in
        // the picture.
        QTest::newRow("pal8topdown") << "bmpsuite/pal8topdown.bmp" << "bmpsuite/pal8.png" << 252;
        QTest::newRow("pal8os2") << "bmpsuite/pal8os2.bmp" << "bmpsuite/pal8.png" << 256;
        QTest::newRow("rgb16-565") << "bmpsuite/rgb16-565.bmp" << "bmpsuite/rgb16-565.png" << 0;
        QTest::newRow("pal8v5") << "bmpsuite/pal8v5.bmp" << "bmpsuite/pal8.png" << 252;
    }

    void opensLikeItsReference()
    {
        QFETCH(QString, file);
        QFETCH(QString, reference);
        QFETCH(int, paletteSize);
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, Data(file));
        // QVERIFY leaves the function when it fails, so the dereferences below are reached only
        // with a picture.
        QVERIFY(picture);
        QVERIFY(prompts.Records.empty());
        // A reference that cannot be read gives a null QImage of size 0 x 0, which fails the size
        // check against a bitmap that has pixels.
        QVERIFY(SameRgb(picture->Bitmap, QImage(Data(reference))));
        QCOMPARE(int(picture->Palette.size()), paletteSize);
    }

    void indicesPastTheTableReadBlack()
    {
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, Data("bmpsuite/pal8badindex.bmp"));
        QVERIFY(picture);
        // With 101 entries the table answers for indices 0 to 100; an 8-bit pixel can ask for up
        // to 255.
        QCOMPARE(picture->Palette.size(), std::size_t(101));
        // Every colour shown is black or one of the table's.
        const QImage& image = picture->Bitmap;
        bool sawBlack = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                // The palette holds the engine's colour values, so the QRgb is taken apart and
                // rebuilt with engine::RGB before the search.
                const auto bgr = engine::RGB(qRed(p), qGreen(p), qBlue(p));
                sawBlack = sawBlack || p == 0;
                QVERIFY(p == 0 || std::find(picture->Palette.begin(), picture->Palette.end(), bgr) != picture->Palette.end());
            }
        // Without this check a picture with no black pixel at all would pass the loop above.
        QVERIFY(sawBlack);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("libraryMessages");
        QTest::addColumn<QString>("message");  // empty: "Unable to open ..."
        QTest::newRow("RLE8") << "bmpsuite/pal8rle.bmp" << QStringList()
                              << "This program does NOT support compressed BMP file.";
        QTest::newRow("really big") << "bmpsuite/reallybig.bmp" << QStringList() << QString();
        QTest::newRow("12-bit JPEG") << "jpeg/monkey12.jpg" << QStringList{"Unsupported JPEG data precision 12"}
                                     << QString();
    }

    void refused()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, libraryMessages);
        QFETCH(QString, message);
        const QString path = Data(file);
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, path));
        // The library's own messages come first, then exactly one from the program. An empty
        // message column stands for the "Unable to open" text, which shows at most 50 characters
        // of the path.
        QCOMPARE(prompts.Messages(),
                 libraryMessages + QStringList{message.isEmpty() ? "Unable to open " + path.left(50) + "." : message});
        // The caption follows the same split: for the 12-bit JPEG, record 0 is the library's and
        // record 1 the program's.
        for (std::size_t i = 0; i < prompts.Records.size(); ++i)
            QCOMPARE(prompts.Records[i].caption,
                     QString(i < std::size_t(libraryMessages.size()) ? "JPEG Library Error" : "Pikora"));
    }

    void realJpegOpens()
    {
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, Data("jpeg/testorig.jpg"));
        QVERIFY(picture);
        QVERIFY(prompts.Records.empty());
        QCOMPARE(picture->Bitmap.size(), QSize(227, 149));
        QVERIFY(picture->Palette.empty());
    }
};

// The class sits in a .cpp file, so the .moc include below has to follow it to bring in the code
// for Q_OBJECT.
QTEST_MAIN(RealFilesTest)
#include "test_real_files.moc"
