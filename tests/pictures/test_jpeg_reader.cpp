// The JPEG reader on files written by libjpeg's own compressor: the DIB
// layout it produces, gray and four-component pictures, the library's
// warnings and errors in their box, and nothing left open after a failure.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_fixtures.h"
#include "pictures/picture_loader.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace pictures;

namespace {

// Counts the entries of /proc/self/fd. The listing may hold a descriptor of its own while it runs,
// so a single count means little; callers compare two counts taken the same way. QDir::System is
// needed because descriptors can lead to pipes, sockets or devices, which the other filters leave
// out.
int OpenDescriptors()
{
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// Runs f with the standard error stream going to a file; returns what it wrote.
template <typename F>
QByteArray CaptureStderr(const QString& file, F f)
{
    // Text still buffered from before belongs to the real stream, so it is pushed out before
    // descriptor 2 changes.
    std::fflush(stderr);
    // The duplicate keeps the real stream open while descriptor 2 points at the file; without it
    // there would be nothing to put back.
    const int saved = dup(2);
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // From here descriptor 2 refers to the file by itself, so the descriptor that opened it can be
    // closed at once.
    dup2(fd, 2);
    ::close(fd);
    f();
    // Flushed before the switch back, or buffered text from f would land on the real stream and be
    // missing from the result.
    std::fflush(stderr);
    dup2(saved, 2);
    ::close(saved);
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// Red over the top 8 lines, blue below: block-aligned, so the colours
// survive compression closely.
int TopRed(int, int y, int c)
{
    // c is the colour component: row 7 gives 255, 0, 0 and row 8 gives 0, 0, 255. The column plays
    // no part, so a row has one colour across any width.
    if (y < 8)
        return c == 0 ? 255 : 0;
    return c == 2 ? 255 : 0;
}

} // namespace

// Each test writes a file into the shared temporary folder, in some cases bends its bytes, then
// reads it through TEnhancedDib or LoadPicture. ScriptedPrompts records the message boxes, so a
// test can tell the library's own messages from the loader's. The folder outlives the single
// tests, which is why they use different file names.
class JpegReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Path(const QString& name) const { return Dir.filePath(name); }

private slots:
    void thirteenPixelsWideGivesFortyByteRowsTopLast()
    {
        const QString path = Path("narrow.jpg");
        // 13 pixels of 3 bytes make 39, which is not a multiple of four, so this width shows
        // whether rows are padded to 40. A width of 16 would give 48 and prove nothing.
        QVERIFY(fixtures::WriteJpeg(path, 13, 16, JCS_RGB, TopRed, 100));
        TEnhancedDib dib;
        QVERIFY(dib.ReadJpegFile(path));
        const BitmapInfoHeader& h = dib.Header;
        QCOMPARE(h.biSize, 40u);
        QCOMPARE(h.biWidth, 13);
        QCOMPARE(h.biHeight, 16);
        QCOMPARE(h.biPlanes, std::uint16_t(1));
        QCOMPARE(h.biBitCount, std::uint16_t(24));
        QCOMPARE(h.biCompression, BI_RGB);
        QCOMPARE(h.biSizeImage, 40u * 16);
        QCOMPARE(h.biClrUsed, 0u);
        QCOMPARE(h.biXPelsPerMeter, 0);
        QVERIFY(dib.Colors.empty());
        QCOMPARE(dib.Stride(), std::size_t(40));
        QCOMPARE(dib.BitsSize(), std::size_t(40 * 16));
        // Stored first: the bottom line (blue); stored last: the top (red).
        const std::uint8_t* first = dib.Bits();
        // Row 15 of 0 to 15 starts at byte 600 of the 640.
        const std::uint8_t* last = dib.Bits() + 15 * 40;
        for (int x = 0; x < 13; ++x) {
            // Bytes run blue, green, red. Pixel 12 ends at byte 38; byte 39 is padding and is not
            // looked at.
            QVERIFY(first[3 * x] > 240 && first[3 * x + 1] < 16 && first[3 * x + 2] < 16);
            QVERIFY(last[3 * x] < 16 && last[3 * x + 1] < 16 && last[3 * x + 2] > 240);
        }
        const QImage image = DibToImage(dib);
        // In the image, row 0 is the top again: the conversion has to turn the bottom-up rows
        // over.
        QVERIFY(fixtures::Near(image.pixel(6, 0), qRgb(255, 0, 0), 12));
        QVERIFY(fixtures::Near(image.pixel(6, 15), qRgb(0, 0, 255), 12));
        QVERIFY(DibPalette(dib).empty());
    }

    void grayscaleGivesThreeEqualBytes()
    {
        const QString path = Path("gray.jpg");
        // The step from 40 to 200 falls on the edge of an 8 x 8 block, so each block is flat and
        // the small tolerance below is enough.
        QVERIFY(fixtures::WriteJpeg(path, 16, 8, JCS_GRAYSCALE, [](int x, int, int) { return x < 8 ? 40 : 200; }, 100));
        TEnhancedDib dib;
        QVERIFY(dib.ReadJpegFile(path));
        QCOMPARE(dib.Header.biBitCount, std::uint16_t(24));
        QVERIFY(dib.Colors.empty());
        for (int y = 0; y < 8; ++y) {
            const std::uint8_t* row = dib.ScanLine(y);
            for (int x = 0; x < 16; ++x) {
                QCOMPARE(row[3 * x], row[3 * x + 1]);
                QCOMPARE(row[3 * x], row[3 * x + 2]);
                QVERIFY(std::abs(row[3 * x] - (x < 8 ? 40 : 200)) <= 3);
            }
        }
    }

    void adobeCmykBecomesRgb()
    {
        // libjpeg marks four-component files with an Adobe segment; the
        // samples are the inverted inks as Photoshop writes them: 255 means
        // no ink. No cyan, full magenta and yellow, no black: red. The
        // right half has full black: black.
        const QString path = Path("cmyk.jpg");
        QVERIFY(fixtures::WriteJpeg(path, 16, 8, JCS_CMYK, [](int x, int, int c) {
            const int inverted[4] = {255, 0, 0, x < 8 ? 255 : 0};
            return inverted[c];
        }, 100));
        testing_support::ScriptedPrompts prompts;
        TEnhancedDib dib;
        QVERIFY(dib.ReadJpegFile(path, DibForm::Stored, {}, {&prompts, nullptr}));
        // Four components are an ordinary case here: the library must have nothing to report.
        QVERIFY(prompts.Records.empty());
        const QImage image = DibToImage(dib);
        // Columns 2 and 13 lie well inside the two halves, away from the change at column 8.
        QVERIFY(fixtures::Near(image.pixel(2, 4), qRgb(255, 0, 0), 6));
        QVERIFY(fixtures::Near(image.pixel(13, 4), qRgb(0, 0, 0), 6));
    }

    void truncatedFileOpensWithOneWarning()
    {
        const QString good = Path("whole.jpg");
        QVERIFY(fixtures::WriteJpeg(good, 64, 64, JCS_RGB, [](int x, int y, int c) { return (x * 3 + y * 5 + c * 70) % 256; }));
        QFile in(good);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray whole = in.readAll();
        const QString cut = Path("cut.jpg");
        // The half that stays must still hold the frame header, since the picture is expected at
        // its full 64 x 64.
        QVERIFY(fixtures::WriteFile(cut, whole.left(whole.size() / 2)));

        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, cut);
        QVERIFY(picture.has_value());
        QCOMPARE(picture->Bitmap.size(), QSize(64, 64));
        // A warning does not fail the load, so the loader's "Unable to open" box must not follow
        // the library's.
        QCOMPARE(prompts.Records.size(), std::size_t(1));
        QCOMPARE(prompts.Records[0].caption, QString("JPEG Library Error"));
        QCOMPARE(prompts.Records[0].text, QString("Premature end of JPEG file"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
    }

    void corruptDataGivesLibraryBoxThenUnableToOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("libraryMessage");
        // 0x47 and 0x49 are the letters G and I, the first two bytes of the text.
        QTest::newRow("not a JPEG") << QByteArray("GIF89a and more bytes") << "Not a JPEG file: starts with 0x47 0x49";
        QTest::newRow("empty") << QByteArray() << "Empty input file";
        // Start of image, then a frame header cut short and bent.
        QTest::newRow("damaged frame header")
            << QByteArray::fromHex("FFD8FFC0000B080010001000000000FFD9") << "Empty JPEG image (DNL not supported)";
    }

    void corruptDataGivesLibraryBoxThenUnableToOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, libraryMessage);
        const QString path = Path("bad.jpg");
        QVERIFY(fixtures::WriteFile(path, bytes));
        // Counted after the bad file is written and closed, so a difference at the end can come
        // from the load alone.
        const int before = OpenDescriptors();
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, path));
        QCOMPARE(prompts.Records.size(), std::size_t(2));
        QCOMPARE(prompts.Records[0].caption, QString("JPEG Library Error"));
        QCOMPARE(prompts.Records[0].text, libraryMessage);
        QCOMPARE(prompts.Records[1].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[1].text, "Unable to open " + path.left(50) + ".");
        QCOMPARE(OpenDescriptors(), before);  // the file was closed
    }

    void missingFileSaysSoOnStderr()
    {
        const QString path = Path("missing.jpg");
        testing_support::ScriptedPrompts prompts;
        TEnhancedDib dib;
        // Starts as true, so the check below fails unless the reader really returned false.
        bool read = true;
        const QByteArray err = CaptureStderr(Path("stderr.txt"), [&] {
            read = dib.ReadJpegFile(path, DibForm::Stored, {}, {&prompts, nullptr});
        });
        QVERIFY(!read);
        QCOMPARE(err, "can't open " + QFile::encodeName(path) + "\n");
        QVERIFY(prompts.Records.empty());
    }

    void sizeOverTheBoundIsRefusedBeforeDecoding()
    {
        // A real 16 x 16 file whose frame header is bent to 60000 x 60000:
        // 3.6 gigapixels, refused without a box from the library.
        const QString small = Path("small.jpg");
        QVERIFY(fixtures::WriteJpeg(small, 16, 16, JCS_RGB, TopRed));
        QFile in(small);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // After the two marker bytes come two of length and one of sample precision, which puts
        // the height at offsets 5 and 6 and the width at 7 and 8, high byte first.
        const qsizetype sof = bytes.indexOf(QByteArray::fromHex("FFC0"));
        QVERIFY(sof > 0);
        bytes[sof + 5] = char(0xEA);  // height 0xEA60 = 60000
        bytes[sof + 6] = char(0x60);
        bytes[sof + 7] = char(0xEA);  // width
        bytes[sof + 8] = char(0x60);
        const QString big = Path("big.jpg");
        QVERIFY(fixtures::WriteFile(big, bytes));
        testing_support::ScriptedPrompts prompts;
        TEnhancedDib dib;
        QVERIFY(!dib.ReadJpegFile(big, DibForm::Stored, {}, {&prompts, nullptr}));
        QVERIFY(prompts.Records.empty());
        // A refused picture must leave no pixel memory behind in the object.
        QVERIFY(dib.Bits() == nullptr);
    }

    // An empty refinement scan is a dozen bytes that make the library walk
    // the whole picture once more: past a few hundred the file is given up.
    void endlessScansAreGivenUp_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("opens");
        QTest::newRow("100 more scans") << 100 << true;
        QTest::newRow("600 more scans") << 600 << false;
    }
    void endlessScansAreGivenUp()
    {
        QFETCH(int, extra);
        QFETCH(bool, opens);
        const QString path = Path("scans.jpg");
        QVERIFY(fixtures::WriteJpeg(path, 16, 16, JCS_RGB, TopRed, 90, true));
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        in.close();
        // The last FFD9 is the end-of-image marker. The added scans have to go in front of it,
        // because decoding stops there.
        const qsizetype end = bytes.lastIndexOf(QByteArray::fromHex("FFD9"));
        QVERIFY(end > 0);
        // Refines bits already there of the first component's AC coefficients.
        const QByteArray scan = QByteArray::fromHex("FFDA0008010100013F107F");
        // One scan is 11 bytes, so even 600 of them add just 6600: the file stays small while the
        // work grows with each scan.
        bytes.insert(end, scan.repeated(extra));
        QVERIFY(fixtures::WriteFile(path, bytes));
        testing_support::ScriptedPrompts prompts;
        TEnhancedDib dib;
        QCOMPARE(dib.ReadJpegFile(path, DibForm::Stored, {}, {&prompts, nullptr}), opens);
        QCOMPARE(dib.Bits() != nullptr, opens);
    }

    void moreThanFourComponentsAreRefused()
    {
        const QString path = Path("five.jpg");
        QVERIFY(fixtures::WriteJpeg(path, 16, 16, JCS_UNKNOWN, TopRed, 90, true, 5));
        testing_support::ScriptedPrompts prompts;
        TEnhancedDib dib;
        QVERIFY(!dib.ReadJpegFile(path, DibForm::Stored, {}, {&prompts, nullptr}));
        // The refusal comes without a library message, unlike the one for damaged data.
        QVERIFY(prompts.Records.empty());
        QVERIFY(dib.Bits() == nullptr);
    }

    void failuresLeaveNothingOpen()
    {
        const QString path = Path("junk.jpg");
        QVERIFY(fixtures::WriteFile(path, QByteArray(100, 'x')));
        testing_support::ScriptedPrompts prompts;
        const int before = OpenDescriptors();
        // Repeated so that a descriptor lost on each failed read would add up to 50. Each round
        // also has to show its own box, as the last check counts.
        for (int i = 0; i < 50; ++i) {
            TEnhancedDib dib;
            QVERIFY(!dib.ReadJpegFile(path, DibForm::Stored, {}, {&prompts, nullptr}));
        }
        QCOMPARE(OpenDescriptors(), before);
        QCOMPARE(prompts.Records.size(), std::size_t(50));
    }
};

// The class with Q_OBJECT lives in this source file, so its generated code has to be included
// below, after the class is complete.
QTEST_MAIN(JpegReaderTest)
#include "test_jpeg_reader.moc"
