// Pictures in the formats Qt reads for us: PNG, GIF (its first frame), WebP
// and TIFF open through the loader with the pixels Qt
// decodes; which names are pictures; and what is refused, with the usual
// message: damaged files, files whose content is another format, and files
// whose header claims more than our bound, before a pixel is decoded.
#include "pictures/picture_loader.h"
#include "pictures/picture_names.h"
#include "support/gif.h"
#include "support/scripted_prompts.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <string>

using namespace pictures;

namespace {

// A picture whose every pixel differs from its neighbours.
QImage Sample(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 40) & 0xFF, (y * 60) & 0xFF, (x * y * 13) & 0xFF));
    return img;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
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

// A PNG of one-bit gray pixels, all black, of any claimed size: its rows
// compress to almost nothing, so the file stays small while decoding it
// would take the whole picture.
QByteArray BlackPng(quint32 w, quint32 h)
{
    auto be32 = [](QByteArray& b, quint32 v) {
        for (int s = 24; s >= 0; s -= 8)
            b.append(char((v >> s) & 0xFF));
    };
    auto chunk = [&](QByteArray& png, const char* type, const QByteArray& body) {
        be32(png, quint32(body.size()));
        const QByteArray typed = QByteArray(type) + body;
        png.append(typed);
        be32(png, Crc(typed));
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    be32(header, w);
    be32(header, h);
    header.append(char(1)).append('\0').append('\0').append('\0').append('\0');
    chunk(png, "IHDR", header);
    const QByteArray rows(qsizetype(h) * (1 + (w + 7) / 8), '\0');
    chunk(png, "IDAT", qCompress(rows, 9).mid(4));  // qCompress puts the length first
    chunk(png, "IEND", QByteArray());
    return png;
}

long PeakKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

QImage AsQtReadsIt(const QString& path)
{
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class QtFormatsTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    void pictureNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("bmp") << "/p/a.bmp" << int(PictureKind::Bmp);
        QTest::newRow("JPG") << "/p/A.JPG" << int(PictureKind::Jpeg);
        QTest::newRow("jpeg is a JPEG") << "/p/b.jpeg" << int(PictureKind::Jpeg);
        QTest::newRow("jpe is none") << "/p/b.jpe" << int(PictureKind::None);
        QTest::newRow("png") << "/p/c.png" << int(PictureKind::ByQt);
        QTest::newRow("Gif") << "/p/c.Gif" << int(PictureKind::ByQt);
        QTest::newRow("WEBP") << "/p/c.WEBP" << int(PictureKind::ByQt);
        QTest::newRow("tif") << "/p/c.tif" << int(PictureKind::ByQt);
        QTest::newRow("tiff") << "/p/c.tiff" << int(PictureKind::ByQt);
        QTest::newRow("saved game") << "/p/game.pkr" << int(PictureKind::None);
        QTest::newRow("dot in a folder") << "/p/dir.png/file" << int(PictureKind::None);
        QTest::newRow("png.txt") << "/p/x.png.txt" << int(PictureKind::None);
        QTest::newRow("no dot") << "/p/file" << int(PictureKind::None);
    }
    void pictureNames()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(PictureKindOf(path)), kind);
        QCOMPARE(IsPictureName(path), kind != int(PictureKind::None));
    }

    void opensThroughLoader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");  // written by Qt; empty: our own GIF
        QTest::newRow("png") << "pic.png" << QByteArray("png");
        QTest::newRow("PNG upper case") << "PIC.PNG" << QByteArray("png");
        QTest::newRow("gif") << "pic.gif" << QByteArray();
        QTest::newRow("webp") << "pic.webp" << QByteArray("webp");
        QTest::newRow("tiff") << "pic.tiff" << QByteArray("tiff");
        QTest::newRow("tif") << "pic.Tif" << QByteArray("tiff");
    }
    void opensThroughLoader()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QString path = Dir.filePath(name);
        if (format.isEmpty()) {
            QVERIFY(Write(path, testing_support::Gif(4, 2, {{0, 1, 2, 3, 3, 2, 1, 0}})));
        } else {
            QImageWriter writer(path, format);
            writer.setQuality(100);
            QVERIFY2(writer.write(Sample(37, 23)), qPrintable(writer.errorString()));
        }
        const QImage expected = AsQtReadsIt(path);
        QVERIFY(!expected.isNull());

        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QVERIFY(prompts.Records.empty());
        QCOMPARE(picture->Bitmap.format(), QImage::Format_RGB32);
        QCOMPARE(picture->Bitmap, expected);
        if (format.isEmpty()) {
            QCOMPARE(picture->Bitmap.pixel(0, 0), qRgb(255, 0, 0));
            QCOMPARE(picture->Bitmap.pixel(3, 0), qRgb(255, 255, 255));
            QCOMPARE(picture->Bitmap.pixel(1, 1), qRgb(0, 0, 255));
        }
    }

    void gifShowsItsFirstFrame()
    {
        const QString path = Dir.filePath("frames.gif");
        QVERIFY(Write(path, testing_support::Gif(2, 2, {{0, 0, 2, 2}, {1, 1, 1, 1}})));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(picture->Bitmap.pixel(1, 0), qRgb(255, 0, 0));
        QCOMPARE(picture->Bitmap.pixel(0, 1), qRgb(0, 0, 255));
    }

    // A picture Qt hands over with a colour table keeps it as its palette,
    // as a paletted BMP does.
    void palettedPngKeepsItsTable()
    {
        QImage img(4, 1, QImage::Format_Indexed8);
        img.setColorTable({qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90)});
        for (int x = 0; x < 4; ++x)
            img.setPixel(x, 0, uint(x % 3));
        const QString path = Dir.filePath("paletted.png");
        QVERIFY(img.save(path, "png"));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(int(picture->Palette.size()), 3);
        QCOMPARE(picture->Palette[1], engine::RGB(40, 50, 60));
        QCOMPARE(picture->Bitmap.pixel(3, 0), qRgb(10, 20, 30));
    }

    // See-through pixels are shown over white.
    void transparencyOverWhite()
    {
        QImage img(3, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgba(0, 0, 0, 0));
        img.setPixel(1, 0, qRgba(255, 0, 0, 128));
        img.setPixel(2, 0, qRgba(0, 0, 255, 255));
        const QString path = Dir.filePath("holes.png");
        QVERIFY(img.save(path, "png"));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(picture->Bitmap.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(picture->Bitmap.pixel(1, 0), qRgb(255, 127, 127));
        QCOMPARE(picture->Bitmap.pixel(2, 0), qRgb(0, 0, 255));
    }

    void refusedWithTheUsualMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(Sample(64, 64).save(&buffer, "png"));
        }
        QByteArray bmp("BM");
        bmp.append(QByteArray(60, '\0'));
        QTest::newRow("damaged png") << "cut.png" << png.left(png.size() / 2);
        QTest::newRow("png header only") << "header.png" << png.left(33);
        QTest::newRow("empty png") << "empty.png" << QByteArray();
        QTest::newRow("text named gif") << "text.gif" << QByteArray("not a picture at all");
        QTest::newRow("png bytes named webp") << "png.webp" << png;
        QTest::newRow("bmp bytes named png") << "bmp.png" << bmp;
        QTest::newRow("side over 65535") << "wide.png" << BlackPng(65536, 1);
    }
    void refusedWithTheUsualMessage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = Dir.filePath(name);
        QVERIFY(Write(path, bytes));
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, path));
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + path.left(50) + "."});
        QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
    }

    // Refused from the header, before a pixel is decoded: the process's
    // peak memory does not grow. 65536 x 2000 has a side past our bound but
    // fewer pixels than it, so only our own check stops it before Qt's
    // reader takes 16 MB of one-bit rows; 12000 x 12000 has more pixels
    // than the bound.
    void overTheLimitsRefusedBeforeDecoding_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("side") << 65536 << 2000;
        QTest::newRow("pixels") << 12000 << 12000;
    }
    void overTheLimitsRefusedBeforeDecoding()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QString path = Dir.filePath("huge.png");
        QVERIFY(Write(path, BlackPng(quint32(width), quint32(height))));
        QVERIFY(QFile(path).size() < 1024 * 1024);
        {
            std::ofstream("/proc/self/clear_refs") << "5";
        }
        const long before = PeakKb();
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, path));
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + path.left(50) + "."});
        QVERIFY2(PeakKb() - before < 8 * 1024, qPrintable(QString("grew by %1 kB").arg(PeakKb() - before)));
    }

    // Qt's own default limit would refuse a picture of this many pixels
    // (it counts 4 bytes a pixel against 128 MB); ours is raised to our
    // bound before decoding, so it opens.
    void withinTheBoundOpens()
    {
        const QString path = Dir.filePath("big.png");
        QVERIFY(Write(path, BlackPng(8000, 6000)));
        testing_support::ScriptedPrompts prompts;
        const auto picture = LoadPicture(prompts, nullptr, path);
        QVERIFY(picture);
        QCOMPARE(picture->Bitmap.size(), QSize(8000, 6000));
        QCOMPARE(picture->Bitmap.pixel(7999, 5999), qRgb(0, 0, 0));
        QVERIFY(prompts.Records.empty());
    }
};

QTEST_MAIN(QtFormatsTest)
#include "test_qt_formats.moc"
