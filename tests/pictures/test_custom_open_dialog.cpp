// The open-picture dialog: its filters, the preview label and square, and
// how the preview follows the selection.
#include "pictures/custom_open_dialog.h"
#include "pictures/picture_fixtures.h"
#include "support/scripted_prompts.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using pictures::TCustomOpenDialog;

namespace {

// A 24-bit BMP whose left half is red and right half blue.
QByteArray TwoColourBmp(int width, int height)
{
    // BMP rows are padded to a multiple of four bytes. At width 300 a row is 900 bytes and needs
    // no padding; at width 5 its 15 bytes would become (15 + 3) & ~3 = 16.
    const int stride = (width * 3 + 3) & ~3;
    QByteArray bytes;
    // BMP fields are little-endian, so the low byte goes first; put32 builds on this by writing
    // the low half before the high one.
    auto put16 = [&](int v) { bytes.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto put32 = [&](int v) { put16(v & 0xFFFF); put16((v >> 16) & 0xFFFF); };
    bytes.append("BM");
    // 54 is the 14-byte file header plus the 40-byte info header, and is also the offset of the
    // pixels written below. For 300 x 100 the file size comes to 54 + 900 * 100 = 90054.
    put32(54 + stride * height);
    put32(0);
    put32(54);
    put32(40);
    put32(width);
    put32(height);
    put16(1);
    put16(24);
    // Six zero fields complete the 40-byte info header: compression (none), image size, two
    // resolutions and two palette counts. Dropping one would shift the pixels away from offset 54.
    for (int i = 0; i < 6; ++i)
        put32(0);
    // A positive height means bottom-up rows, but the rows are all alike, so the order makes no
    // difference here.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool left = x < width / 2;
            // Pixels are stored blue, green, red: 0, 0, 255 is red and 255, 0, 0 is blue.
            bytes.append(char(left ? 0 : 255)).append(char(0)).append(char(left ? 255 : 0));
        }
        bytes.append(QByteArray(stride - width * 3, '\0'));
    }
    return bytes;
}

// A 4 x 2 RLE8 BMP: the bottom row a run of green, the top row one red
// pixel and an absolute run of three blue ones.
QByteArray RleBmp()
{
    fixtures::Bmp b;
    b.Width = 4;
    b.Height = 2;
    b.Bits = 8;
    b.Compression = pictures::BI_RLE8;
    b.ClrUsed = 3;
    b.Colors = {0x00FF00, 0xFF0000, 0x0000FF};
    // Read in byte pairs: 04 00 is four pixels of colour 0, 00 00 ends the row, 01 01 is one pixel
    // of colour 1. Then 00 03 announces three literal pixels, 02 02 02, with a 00 that pads them
    // to an even length; 00 00 ends the row and 00 01 the bitmap.
    b.Pixels = QByteArray::fromHex("0400" "0000" "0101" "000302020200" "0000" "0001");
    b.SizeImage = std::uint32_t(b.Pixels.size());
    return b.Build();
}

// A failed QVERIFY returns from this helper only: the failure is recorded, but the calling test
// runs on. The file is flushed and closed when f goes out of scope, so callers can read it at
// once.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Qt Test runs each private slot as a separate test with its own dialog. The prompts, and the
// temporary folder where there is one, are declared before the dialog and so outlive it.
class CustomOpenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAndFilters()
    {
        testing_support::ScriptedPrompts prompts;
        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", QDir::tempPath());
        QCOMPARE(dialog.windowTitle(), QString("Open Image"));
        QCOMPARE(dialog.nameFilters(), TCustomOpenDialog::PictureFilters());
        // Spelled out as well as compared with PictureFilters(), so that a changed text or order
        // in that function is noticed.
        QCOMPARE(dialog.nameFilters(),
                 (QStringList{"All supported file (*.JPG *.JPEG *.BMP *.PNG *.GIF *.WEBP *.TIF *.TIFF)", "JPEG file (*.JPG)",
                              "Bitmap file (*.BMP)", "PNG, GIF, WebP and TIFF file (*.PNG *.GIF *.WEBP *.TIF *.TIFF)"}));
        // The tests look up Qt's own child widgets by object name, which a native dialog would not
        // offer.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(!(dialog.filter() & QDir::CaseSensitive));
        QCOMPARE(dialog.PreviewLabel()->text(), QString("Preview Image"));
        QCOMPARE(dialog.Preview()->size(), QSize(125, 125));
        dialog.show();
        // Positions mean something only once the layout has run, hence the wait before they are
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The square sits below its label, to the right of the file list.
        const QPoint square = dialog.Preview()->mapTo(&dialog, QPoint(0, 0));
        const QPoint label = dialog.PreviewLabel()->mapTo(&dialog, QPoint(0, 0));
        QVERIFY(square.y() > label.y());
        QVERIFY(square.x() > dialog.width() / 2);
    }

    void lowerCaseExtensionsAreListed()
    {
        QTemporaryDir dir;
        // The contents are irrelevant here, as only the names are matched: the filters are in
        // capitals and this extension is not.
        WriteFile(dir.filePath("photo.jpg"), "x");
        WriteFile(dir.filePath("other.txt"), "x");
        testing_support::ScriptedPrompts prompts;
        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* proxyView = dialog.findChild<QAbstractItemView*>("listView");
        QVERIFY(proxyView);
        // Qt's file system model fills in from a background thread, so the rows have to be waited
        // for.
        QTRY_VERIFY(proxyView->model()->rowCount(proxyView->rootIndex()) > 0);
        QStringList shown;
        for (int r = 0; r < proxyView->model()->rowCount(proxyView->rootIndex()); ++r)
            shown << proxyView->model()->index(r, 0, proxyView->rootIndex()).data().toString();
        QVERIFY2(shown.contains("photo.jpg"), qPrintable(shown.join(",")));
        QVERIFY(!shown.contains("other.txt"));
    }

    void previewFollowsSelection()
    {
        testing_support::ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString wide = dir.filePath("wide.bmp");
        WriteFile(wide, TwoColourBmp(300, 100));
        // The folder carries a picture's extension, so the name alone cannot tell it from a file.
        QVERIFY(QDir(dir.path()).mkdir("folder.bmp"));
        WriteFile(dir.filePath("broken.jpg"), "this is no jpeg at all");

        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Emitted by hand in place of a click. The picture is checked straight afterwards, with no
        // event loop between, so the preview must load within the signal.
        emit dialog.currentChanged(wide);
        QCOMPARE(dialog.Preview()->Picture().size(), QSize(300, 100));

        // Squeezed into the square: left half red, right half blue, full height.
        QImage shot(125, 125, QImage::Format_RGB32);
        // Green occurs nowhere in the picture, so any spot left unpainted would show up in the
        // comparisons.
        shot.fill(Qt::green);
        dialog.Preview()->render(&shot);
        // Rows 2 and 122 tell stretching from fitting: with its proportions kept, 300 x 100 would
        // be only about 42 pixels high in the square and miss both.
        QCOMPARE(QColor(shot.pixel(10, 2)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(10, 122)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(115, 60)), QColor(Qt::blue));

        // A folder, and then a damaged JPEG, leave the preview in place; the
        // library's complaint is shown while the dialog stays open.
        emit dialog.currentChanged(dir.filePath("folder.bmp"));
        QCOMPARE(dialog.Preview()->Picture().size(), QSize(300, 100));
        emit dialog.currentChanged(dir.filePath("broken.jpg"));
        QCOMPARE(dialog.Preview()->Picture().size(), QSize(300, 100));
        QVERIFY(dialog.isVisible());
        // One record in all means the folder was passed over silently. A failed comparison leaves
        // the test, so Records[0] is read only when it exists.
        QCOMPARE(prompts.Records.size(), std::size_t(1));
        QCOMPARE(prompts.Records[0].caption, QString("JPEG Library Error"));
    }

    void compressedBmpIsPreviewed()
    {
        testing_support::ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString wide = dir.filePath("wide.bmp"), rle = dir.filePath("rle.bmp");
        WriteFile(wide, TwoColourBmp(300, 100));
        WriteFile(rle, RleBmp());

        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        emit dialog.currentChanged(wide);
        QCOMPARE(dialog.Preview()->Picture().size(), QSize(300, 100));
        // The board refuses this file; the preview replaces the one before with it.
        emit dialog.currentChanged(rle);
        const QImage& shown = dialog.Preview()->Picture();
        QCOMPARE(shown.size(), QSize(4, 2));
        // The top row is the second one in the file, as BMP rows run from the bottom up.
        QCOMPARE(QColor(shown.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(3, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(shown.pixel(2, 1)), QColor(Qt::green));
        QVERIFY(prompts.Records.empty());

        QImage shot(125, 125, QImage::Format_RGB32);
        shot.fill(Qt::black);
        dialog.Preview()->render(&shot);
        // Each picture pixel covers 31.25 x 62.5 of the square, so (10, 10) falls in column 0 of
        // the top row, (115, 10) in column 3, and (60, 115) in the bottom row.
        QCOMPARE(QColor(shot.pixel(10, 10)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(115, 10)), QColor(Qt::blue));
        QCOMPARE(QColor(shot.pixel(60, 115)), QColor(Qt::green));
    }

    // Typing a name previews the file it names, in the shown folder or by a
    // whole path; a name that is no file yet, or a folder, changes nothing.
    void typedNameIsPreviewed()
    {
        testing_support::ScriptedPrompts prompts;
        QTemporaryDir dir;
        WriteFile(dir.filePath("wide.bmp"), TwoColourBmp(300, 100));
        WriteFile(dir.filePath("rle.bmp"), RleBmp());
        QVERIFY(QDir(dir.path()).mkdir("album.bmp"));
        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, "wid");
        // Also shows that opening the dialog loads no picture by itself.
        QVERIFY(dialog.Preview()->Picture().isNull());
        // Keys arrive one at a time, so unfinished names such as "wide.b" are tried on the way;
        // the empty prompt list at the end shows that they raise no complaint.
        QTest::keyClicks(name, "e.bmp");
        QCOMPARE(dialog.Preview()->Picture().size(), QSize(300, 100));
        name->clear();
        QTest::keyClicks(name, "album.bmp");
        QCOMPARE(dialog.Preview()->Picture().size(), QSize(300, 100));
        // setText emits textChanged but not textEdited, so a preview that listened only for the
        // latter would miss this name.
        name->setText(dir.filePath("rle.bmp"));
        QCOMPARE(dialog.Preview()->Picture().size(), QSize(4, 2));
        QVERIFY(prompts.Records.empty());
    }

    // The same file named by the selection and then by the name line (as a
    // click does) is read once: a damaged JPEG complains once.
    void oneFileIsReadOnce()
    {
        testing_support::ScriptedPrompts prompts;
        QTemporaryDir dir;
        WriteFile(dir.filePath("broken.jpg"), "this is no jpeg at all");
        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        // The signal carries the whole path and the name line only the bare name, so the two must
        // be recognised as one file although the strings differ.
        emit dialog.currentChanged(dir.filePath("broken.jpg"));
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText("broken.jpg");
        QCOMPARE(prompts.Records.size(), std::size_t(1));
    }

    void otherFormatsArePreviewed()
    {
        testing_support::ScriptedPrompts prompts;
        QTemporaryDir dir;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir.filePath("blue.png"), "png"));
        // Saving fails, and the test with it, where Qt has no WebP image plugin.
        QVERIFY(picture.save(dir.filePath("blue.webp"), "webp"));
        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        for (const QString name : {"blue.png", "blue.webp"}) {
            // Both files are 40 x 30, so without this reset the second check could pass on the
            // picture left by the first.
            dialog.Preview()->SetPicture(QImage());
            emit dialog.currentChanged(dir.filePath(name));
            QCOMPARE(dialog.Preview()->Picture().size(), QSize(40, 30));
        }
    }

    // The list of files shows each entry's size and type whole, without
    // scrolling, in the dialog as it opens.
    void sizeAndTypeColumnsShow()
    {
        QTemporaryDir dir;
        WriteFile(dir.filePath("holiday_photo_2023.jpg"), QByteArray(26000, 'x'));
        WriteFile(dir.filePath("a.bmp"), TwoColourBmp(300, 100));
        testing_support::ScriptedPrompts prompts;
        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QTreeView*>("treeView");
        QVERIFY(list && list->isVisible());
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
        // The row order is not taken for granted: if a.bmp comes first, the photo is in row 1.
        const int photo = list->model()->index(0, 0, list->rootIndex()).data().toString() == "a.bmp" ? 1 : 0;
        // In Qt's file system model column 0 is the name, 1 the size and 2 the type.
        for (const int column : {1, 2}) {
            const QModelIndex cell = list->model()->index(photo, column, list->rootIndex());
            // An empty cell would need hardly any width and make the next check pass for nothing.
            QVERIFY(!cell.data().toString().isEmpty());
            QTRY_VERIFY2(list->columnWidth(column) >= list->sizeHintForIndex(cell).width(),
                         qPrintable(QString("column %1: %2 for \"%3\"")
                                        .arg(column)
                                        .arg(list->columnWidth(column))
                                        .arg(cell.data().toString())));
            // The section position is relative to the viewport, so adding the width gives the
            // column's right edge in the same units as the viewport's width.
            const int right = list->header()->sectionViewportPosition(column) + list->columnWidth(column);
            QVERIFY2(right <= list->viewport()->width(), qPrintable(QString("column %1 ends at %2 of %3")
                                                                         .arg(column)
                                                                         .arg(right)
                                                                         .arg(list->viewport()->width())));
        }
        // Section positions shift with scrolling, so the edges measured above count only if the
        // list stands at its far left.
        QCOMPARE(list->horizontalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(CustomOpenDialogTest)
#include "test_custom_open_dialog.moc"
