// Runs every file of BMP Suite and libjpeg-turbo's test images (kept in the
// shared test-data folder beside the repository) through the picture loader
// and checks the outcome each one must have; the good ones are compared
// with the suite's own PNG renderings, and so are the previews of the
// compressed ones the board refuses. Reported skipped when the folder is absent.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_loader.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

using namespace pictures;

namespace {

enum class Outcome { Opens, Unable, Compressed, CompressedOrUnable, EitherWay, JpegError };

QString SharedDir()
{
    return QStringLiteral(PIKORA_SHARED_TESTDATA);
}

// Largest difference of any channel of any pixel, or -1 when the sizes differ.
int MaxDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    // A reference with see-through pixels is compared by its colours alone,
    // not blended onto black: our reader ignores alpha.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(b.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAlpha(q[col]) == 0)
                continue;  // a wholly see-through pixel has no colour to compare
            worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return worst;
}

} // namespace

class BmpSuiteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFileInfo(SharedDir() + "/bmpsuite").isDir())
            QSKIP(qPrintable("no test data: " + QDir::cleanPath(SharedDir() + "/bmpsuite") + " is not there"));
    }

    void table_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("outcome");
        // PNG under bmpsuite/reference, or empty: of the bitmap when the file
        // opens, of the preview when it is refused as compressed.
        QTest::addColumn<QString>("reference");

        auto opens = [](const char* file, const char* reference) {
            QTest::newRow(file) << QString("bmpsuite/") + file << int(Outcome::Opens) << QString(reference);
        };
        auto row = [](const char* file, Outcome outcome, const char* reference = "") {
            QTest::newRow(file) << QString(file).prepend(QString(file).startsWith("jpeg/") ? "" : "bmpsuite/")
                                << int(outcome) << QString(reference);
        };

        opens("g/pal1.bmp", "pal1");
        opens("g/pal1bg.bmp", "pal1bg");
        opens("g/pal1wb.bmp", "pal1");
        opens("g/pal4.bmp", "pal4");
        opens("g/pal4gs.bmp", "pal4gs");
        opens("g/pal8-0.bmp", "pal8");
        opens("g/pal8.bmp", "pal8");
        opens("g/pal8gs.bmp", "pal8gs");
        opens("g/pal8nonsquare.bmp", "pal8nonsquare-e");
        opens("g/pal8os2.bmp", "pal8");
        opens("g/pal8w124.bmp", "pal8w124");
        opens("g/pal8w125.bmp", "pal8w125");
        opens("g/pal8w126.bmp", "pal8w126");
        opens("g/rgb16-565.bmp", "rgb16-565");
        opens("g/rgb16-565pal.bmp", "rgb16-565");
        opens("g/rgb16.bmp", "rgb16");
        opens("g/rgb16bfdef.bmp", "rgb16");
        opens("g/rgb24.bmp", "rgb24");
        opens("g/rgb24pal.bmp", "rgb24");
        opens("g/rgb32.bmp", "rgb24");
        opens("g/rgb32bf.bmp", "rgb24");
        opens("g/rgb32bfdef.bmp", "rgb24");
        opens("q/pal1p1.bmp", "pal1p1");
        opens("q/pal8offs.bmp", "pal8");
        opens("q/pal8oversizepal.bmp", "pal8");
        opens("q/rgb16-231.bmp", "rgb16-231");
        opens("q/rgb16-3103.bmp", "rgb16-3103");
        // The suite draws the pixels whose unused top bit is set as see-through;
        // like Windows we ignore that bit, which gives the plain 16-bit picture.
        opens("q/rgb16faketrns.bmp", "rgb16");
        opens("q/rgb24largepal.bmp", "rgb24");
        opens("q/rgb32-111110.bmp", "rgb24");
        opens("q/rgb32-7187.bmp", "rgb32-7187");
        opens("q/rgb32fakealpha.bmp", "rgb24");
        opens("b/baddens1.bmp", "pal1");
        opens("b/baddens2.bmp", "pal1");
        opens("b/badfilesize.bmp", "pal1");
        opens("b/badbitssize.bmp", "pal1");
        opens("g/pal8topdown.bmp", "pal8");
        // The 108- and 124-byte headers that GIMP and ImageMagick write open,
        // their alpha ignored and their colour profiles skipped.
        opens("g/pal8v4.bmp", "pal8");
        opens("g/pal8v5.bmp", "pal8");
        opens("q/rgb24lprof.bmp", "rgb24");
        opens("q/rgb24prof.bmp", "rgb24");
        // Its profile swaps red and green: skipped, the stored colours show.
        opens("q/rgb24prof2.bmp", "");
        opens("q/rgb32-xbgr.bmp", "rgb24");
        opens("q/rgba16-1924.bmp", "rgba16-1924");
        opens("q/rgba16-4444.bmp", "rgba16-4444");
        opens("q/rgba16-5551.bmp", "rgba16-5551");
        opens("q/rgba32-1.bmp", "rgba32");
        opens("q/rgba32-2.bmp", "rgba32");
        opens("q/rgba32-1010102.bmp", "rgba32-1010102");
        opens("q/rgba32-61754.bmp", "rgba32-61754");
        opens("q/rgba32-81284.bmp", "rgba32-81284");

        // A JPEG or PNG inside a V5 file is no pixel form of ours.
        for (const char* f : {"q/pal1huffmsb.bmp", "q/pal8os2v2-16.bmp", "q/pal8os2v2-sz.bmp", "q/pal8os2v2.bmp",
                              "q/rgb24jpeg.bmp", "q/rgb24png.bmp", "q/rgb24rle24.bmp", "q/rgb32h52.bmp",
                              "q/rgba32h56.bmp", "b/badheadersize.bmp",
                              "q/pal2.bmp", "q/pal2color.bmp", "q/rgba32abf.bmp", "q/rgba64.bmp", "b/badbitcount.bmp",
                              "b/badplanes.bmp", "b/badwidth.bmp", "b/shortfile.bmp", "b/reallybig.bmp"})
            row(f, Outcome::Unable);
        // The pixels that the cut and the skipping files leave unwritten
        // preview as colour 0 of the table, which the suite's "-0" renderings show.
        row("g/pal4rle.bmp", Outcome::Compressed, "pal4");
        row("g/pal8rle.bmp", Outcome::Compressed, "pal8");
        row("q/pal4rlecut.bmp", Outcome::Compressed, "pal4rlecut-0");
        row("q/pal4rletrns.bmp", Outcome::Compressed, "pal4rletrns-0");
        row("q/pal8rlecut.bmp", Outcome::Compressed, "pal8rlecut-0");
        row("q/pal8rletrns.bmp", Outcome::Compressed, "pal8rletrns-0");
        for (const char* f : {"b/badrle.bmp", "b/badrlebis.bmp", "b/badrleter.bmp", "b/badrle4.bmp",
                              "b/badrle4bis.bmp", "b/badrle4ter.bmp"})
            row(f, Outcome::CompressedOrUnable);
        for (const char* f : {"q/pal8os2-hs.bmp", "q/pal8os2-sz.bmp", "q/pal8os2sp.bmp", "q/pal8os2v2-40sz.bmp",
                              "b/badpalettesize.bmp", "b/pal8badindex.bmp", "b/rgb16-880.bmp", "b/rletopdown.bmp"})
            row(f, Outcome::EitherWay);
        for (const char* f : {"jpeg/testorig.jpg", "jpeg/testimgint.jpg", "jpeg/testimgari.jpg",
                              "jpeg/shira_bird8.bmp", "jpeg/vgl_6434_0018a.bmp", "jpeg/vgl_6548_0026a.bmp"})
            row(f, Outcome::Opens);
        row("jpeg/monkey12.jpg", Outcome::JpegError);
    }

    void table()
    {
        QFETCH(QString, file);
        QFETCH(int, outcome);
        QFETCH(QString, reference);
        const QString path = SharedDir() + "/" + file;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QString unable = "Unable to open " + path.left(50) + ".";
        const QString compressed = "This program does NOT support compressed BMP file.";

        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        const QStringList messages = prompts.Messages();

        switch (Outcome(outcome)) {
        case Outcome::Opens:
            QVERIFY2(picture.has_value(), qPrintable(messages.join(" | ")));
            QVERIFY(messages.isEmpty());
            QCOMPARE(picture->Bitmap.format(), QImage::Format_RGB32);
            if (!reference.isEmpty()) {
                const QImage expected(SharedDir() + "/bmpsuite/reference/" + reference + ".png");
                QVERIFY(!expected.isNull());
                // The suite scales n-bit channels to 8 bits with its own
                // rounding; ours rounds v x 255 / max to nearest, which can
                // land one step away.
                const int difference = MaxDifference(picture->Bitmap, expected);
                QVERIFY2(difference >= 0 && difference <= 1, qPrintable(QString::number(difference)));
            }
            break;
        case Outcome::Unable:
            QVERIFY(!picture);
            QCOMPARE(messages, QStringList{unable});
            break;
        case Outcome::Compressed:
            QVERIFY(!picture);
            QCOMPARE(messages, QStringList{compressed});
            break;
        case Outcome::CompressedOrUnable:
            QVERIFY(!picture);
            QVERIFY(messages == QStringList{compressed} || messages == QStringList{unable});
            break;
        case Outcome::EitherWay:
            if (picture) {
                QVERIFY(messages.isEmpty());
                QVERIFY(!picture->Bitmap.isNull());
            } else {
                QCOMPARE(messages.size(), 1);
                QVERIFY(messages[0] == compressed || messages[0] == unable);
            }
            break;
        case Outcome::JpegError:
            QVERIFY(!picture);
            QCOMPARE(messages.size(), 2);
            QCOMPARE(prompts.Records[0].caption, QString("JPEG Library Error"));
            QCOMPARE(messages[0], QString("Unsupported JPEG data precision 12"));
            QCOMPARE(messages[1], unable);
            break;
        }
        for (const auto& r : prompts.Records)
            QCOMPARE(r.icon, platform::MsgIcon::Error);

        // What the open dialog previews of a compressed file: its reference
        // when it has one, and for the damaged ones a picture of the size
        // the header gives, or none.
        TEnhancedDib dib;
        if (!dib.ReadPictureFile(path)
            || (dib.Header.biCompression != BI_RLE8 && dib.Header.biCompression != BI_RLE4))
            return;
        const QImage preview = DecodeRleDib(dib);
        if (!reference.isEmpty()) {
            const QImage expected(SharedDir() + "/bmpsuite/reference/" + reference + ".png");
            QVERIFY(!expected.isNull());
            QCOMPARE(MaxDifference(preview, expected), 0);
        } else if (!preview.isNull()) {
            QCOMPARE(preview.size(), QSize(dib.Width(), dib.Height()));
        }
    }
};

QTEST_MAIN(BmpSuiteTest)
#include "test_bmp_suite.moc"
