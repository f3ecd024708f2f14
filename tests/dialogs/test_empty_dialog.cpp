// The Set Empty Space dialog: the lists and caption of both uses, the
// preview checked pixel by pixel against a grid worked out here from the
// drawing rules (picture or grey, light and dark edges, the teal cell), the
// cell spans of a 100 x 80 preview, selections followed by mouse, keys and
// focus, OK handing back the indexes and Cancel leaving them alone.
#include "dialogs/empty_dialog.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <optional>

using dialogs::TEmptyDialog;

namespace {

constexpr QRgb Grey = 0xFFC0C0C0, Light = 0xFFE0E0E0, Dark = 0xFF404040, Teal = 0xFF008080;

QStringList Items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList Numbers(int from, int to)
{
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts << QString::number(n);
    return texts;
}

QString Selected(const QListWidget* list)
{
    const auto items = list->selectedItems();
    return items.size() == 1 ? items.first()->text() : QString("<%1 selected>").arg(items.size());
}

// Four flat quarters: red, green / blue, yellow.
QImage Quarters(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, QColor(0xFF0000));
    p.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(0x00FF00));
    p.fillRect(0, height / 2, width / 2, height - height / 2, QColor(0x0000FF));
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(0xFFFF00));
    return image;
}

// The source pixel under the centre of target pixel i when n pixels are
// stretched over m: the largest k with k < (i + 1/2) n / m.
int Under(int i, int n, int m)
{
    int k = 0;
    while (2LL * (k + 1) * m < (2LL * i + 1) * n)
        ++k;
    return k;
}

// What the preview rectangle (size w x h) should hold, worked out pixel by
// pixel: the picture stretched (or grey), each cell's light left and top edge
// and dark right and bottom edge, and the teal cell inside its dark edges.
QImage Expected(int w, int h, const QImage& picture, int columns, int rows, std::optional<QPoint> teal)
{
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.setPixel(x, y,
                         picture.isNull() ? Grey
                                          : picture.pixel(Under(x, picture.width(), w), Under(y, picture.height(), h)));
    const float cw = float(w) / float(columns), ch = float(h) / float(rows);
    auto span = [&](int j, int i) {
        const int x0 = int(std::trunc(float(j) * cw)), y0 = int(std::trunc(float(i) * ch));
        const int x1 = int(std::trunc(float(x0) + cw - 1.0f)), y1 = int(std::trunc(float(y0) + ch - 1.0f));
        return QRect(QPoint(x0, y0), QPoint(x1, y1));
    };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const QRect c = span(j, i);
            for (int y = c.top(); y <= c.bottom(); ++y)
                out.setPixel(c.left(), y, Light);  // the left edge, its ends included
            for (int x = c.left(); x < c.right(); ++x)
                out.setPixel(x, c.top(), Light);
            for (int y = c.top(); y < c.bottom(); ++y)
                out.setPixel(c.right(), y, Dark);
            for (int x = c.left() + 1; x <= c.right(); ++x)
                out.setPixel(x, c.bottom(), Dark);
        }
    if (teal) {
        const QRect c = span(teal->x(), teal->y());
        for (int y = c.top(); y < c.bottom(); ++y)
            for (int x = c.left(); x < c.right(); ++x)
                out.setPixel(x, y, Teal);
    }
    return out;
}

struct Shown {
    TEmptyDialog Dialog;
    Shown(int column, int row, int columnCount, int rowCount, const QImage& picture, TEmptyDialog::Mode mode)
        : Dialog(nullptr, column, row, columnCount, rowCount, picture, mode)
    {
        Dialog.show();
    }
    QImage Whole() { return Dialog.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Preview() { return Whole().copy(Dialog.PreviewRect()); }
    QPushButton* Button(const char* name) { return Dialog.findChild<QPushButton*>(name); }
    // Clicks the item as a player would, scrolling it into view first.
    void Choose(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        QVERIFY(found.size() == 1);
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
};

// The first pixel where two images differ, for a readable failure.
QString FirstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QString("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("(%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'));
    return {};
}

} // namespace

class TestEmptyDialog : public QObject {
    Q_OBJECT

private slots:
    void opening_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("columnCount");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("columnSelected");
        QTest::addColumn<QString>("rowSelected");
        QTest::addColumn<int>("columnIndex");
        QTest::addColumn<int>("rowIndex");
        QTest::newRow("empty space, 4 x 4, bottom right")
            << int(TEmptyDialog::SetEmptySpace) << 3 << 3 << 4 << 4 << "Position of Empty Space" << Numbers(1, 4)
            << Numbers(1, 4) << "4" << "4" << 3 << 3;
        QTest::newRow("empty space, 6 x 3, top middle")
            << int(TEmptyDialog::SetEmptySpace) << 2 << 0 << 6 << 3 << "Position of Empty Space" << Numbers(1, 6)
            << Numbers(1, 3) << "3" << "1" << 2 << 0;
        QTest::newRow("custom pieces, 5 columns 4 rows")
            << int(TEmptyDialog::SetPieceCount) << 5 << 4 << 20 << 20 << "Number of Pieces" << Numbers(3, 20)
            << Numbers(3, 20) << "5" << "4" << 2 << 1;
        QTest::newRow("custom pieces, 20 x 3")
            << int(TEmptyDialog::SetPieceCount) << 20 << 3 << 20 << 20 << "Number of Pieces" << Numbers(3, 20)
            << Numbers(3, 20) << "20" << "3" << 17 << 0;
    }
    void opening()
    {
        QFETCH(int, mode);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, columnCount);
        QFETCH(int, rowCount);
        QFETCH(QString, caption);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        QFETCH(QString, columnSelected);
        QFETCH(QString, rowSelected);
        QFETCH(int, columnIndex);
        QFETCH(int, rowIndex);
        TEmptyDialog d(nullptr, column, row, columnCount, rowCount, QImage(), TEmptyDialog::Mode(mode));
        QCOMPARE(d.windowTitle(), caption);
        QCOMPARE(Items(d.ColumnList()), columns);
        QCOMPARE(Items(d.RowList()), rows);
        QCOMPARE(Selected(d.ColumnList()), columnSelected);
        QCOMPARE(Selected(d.RowList()), rowSelected);
        QCOMPARE(d.ColumnIndex, columnIndex);
        QCOMPARE(d.RowIndex, rowIndex);
        QCOMPARE(d.ColumnCount, columnCount);
        QCOMPARE(d.RowCount, rowCount);
        QCOMPARE(int(d.Purpose), mode);
        QCOMPARE(d.findChild<QPushButton*>("ok")->text(), QString("OK"));
        QVERIFY(d.findChild<QPushButton*>("ok")->isDefault());
        QCOMPARE(d.findChild<QPushButton*>("cancel")->text(), QString("Cancel"));
        QCOMPARE(d.findChild<QGroupBox*>("preview")->title(), QString(" Preview "));
    }

    // The fixed arrangement at 6 x 13 pixel base units, and the preview
    // rectangle 15 pixels inside the group box (20 at the top).
    void arrangement()
    {
        TEmptyDialog d(nullptr, 0, 0, 3, 3, QImage(), TEmptyDialog::SetEmptySpace);
        QCOMPARE(d.size(), QSize(423, 211));
        QCOMPARE(d.RowList()->geometry(), QRect(60, 26, 42, 130));
        QCOMPARE(d.ColumnList()->geometry(), QRect(186, 26, 42, 130));
        QCOMPARE(d.findChild<QPushButton*>("ok")->geometry(), QRect(102, 176, 96, 23));
        QCOMPARE(d.findChild<QPushButton*>("cancel")->geometry(), QRect(210, 176, 96, 23));
        const QRect box = d.findChild<QGroupBox*>("preview")->geometry();
        QCOMPARE(box, QRect(252, 7, 162, 156));
        QCOMPARE(d.PreviewRect(), QRect(box.x() + 15, box.y() + 20, box.width() - 30, box.height() - 35));
    }

    // Cell spans relative to the preview's left and top. A 100 x 80 preview
    // cut 3 x 3 (cw 33.333334, ch 26.666666) leaves row 52 between two cells;
    // single precision puts the seam of some cells a pixel before where exact
    // (or double) arithmetic would.
    void cellSpans_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QRect>("span");  // (X0, Y0) to (X1, Y1)
        const int xs[3][2] = {{0, 32}, {33, 65}, {66, 98}};
        const int ys[3][2] = {{0, 25}, {26, 51}, {53, 78}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                QTest::addRow("100 x 80, column %d row %d", j, i)
                    << QSize(100, 80) << 3 << 3 << j << i
                    << QRect(QPoint(xs[j][0], ys[i][0]), QPoint(xs[j][1], ys[i][1]));
        QTest::newRow("62 wide, 14 columns, column 7")
            << QSize(62, 62) << 14 << 14 << 7 << 0 << QRect(QPoint(30, 0), QPoint(33, 3));
        QTest::newRow("124 high, 14 rows, row 7")
            << QSize(124, 124) << 14 << 14 << 0 << 7 << QRect(QPoint(0, 61), QPoint(7, 68));
        QTest::newRow("132 x 121, 4 x 4, last cell")
            << QSize(132, 121) << 4 << 4 << 3 << 3 << QRect(QPoint(99, 90), QPoint(131, 119));
    }
    void cellSpans()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QRect, span);
        for (const QPoint origin : {QPoint(0, 0), QPoint(267, 27)}) {
            const auto c = dialogs::PreviewCellAt(QRect(origin, size), columns, rows, column, row);
            QCOMPARE(QRect(QPoint(c.X0, c.Y0), QPoint(c.X1, c.Y1)).translated(-origin), span);
        }
    }

    // The rendered preview, every pixel of it, in both uses.
    void preview_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("columnCount");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("gridColumns");
        QTest::addColumn<int>("gridRows");
        QTest::newRow("empty space 4 x 4, picture") << int(TEmptyDialog::SetEmptySpace) << 3 << 3 << 4 << 4
                                                     << Quarters(64, 48) << 4 << 4;
        QTest::newRow("empty space 3 x 7, no picture") << int(TEmptyDialog::SetEmptySpace) << 0 << 6 << 3 << 7
                                                        << QImage() << 3 << 7;
        QTest::newRow("empty space 20 x 20, picture larger than the preview")
            << int(TEmptyDialog::SetEmptySpace) << 12 << 5 << 20 << 20 << Quarters(640, 480) << 20 << 20;
        QTest::newRow("custom 5 x 4, no picture") << int(TEmptyDialog::SetPieceCount) << 5 << 4 << 20 << 20 << QImage()
                                                  << 5 << 4;
        QTest::newRow("custom 3 x 15, odd picture") << int(TEmptyDialog::SetPieceCount) << 3 << 15 << 20 << 20
                                                    << Quarters(7, 5) << 3 << 15;
    }
    void preview()
    {
        QFETCH(int, mode);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, columnCount);
        QFETCH(int, rowCount);
        QFETCH(QImage, picture);
        QFETCH(int, gridColumns);
        QFETCH(int, gridRows);
        Shown s(column, row, columnCount, rowCount, picture, TEmptyDialog::Mode(mode));
        const QRect area = s.Dialog.PreviewRect();
        std::optional<QPoint> teal;
        if (mode == TEmptyDialog::SetEmptySpace)
            teal = QPoint(column, row);
        const QImage expected = Expected(area.width(), area.height(), picture, gridColumns, gridRows, teal);
        const QString difference = FirstDifference(s.Preview(), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The 4 x 4 board with its empty home bottom right: one teal cell, inside
    // the last cell's dark edges; the grey of no picture under the others.
    void tealCellOfFourByFour()
    {
        Shown s(3, 3, 4, 4, QImage(), TEmptyDialog::SetEmptySpace);
        const QImage image = s.Preview();
        // 132 x 121 cut 4 x 4: cells 33 wide, 30.25 high; the last one is
        // x 99..131, y 90..119.
        QCOMPARE(image.size(), QSize(132, 121));
        int teal = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == Teal) {
                    QVERIFY2(x >= 99 && x <= 130 && y >= 90 && y <= 118, qPrintable(QString("%1,%2").arg(x).arg(y)));
                    ++teal;
                }
        QCOMPARE(teal, 32 * 29);
        QCOMPARE(image.pixel(131, 100), Dark);
        QCOMPARE(image.pixel(110, 119), Dark);
        QCOMPARE(image.pixel(50, 50), Grey);
        QCOMPARE(image.pixel(0, 0), Light);
        QCOMPARE(image.pixel(0, 120), Grey);  // below the last row of cells
    }

    // Row 1, column 2 chosen by mouse: the indexes and the teal cell follow
    // at once, and OK hands back row 0, column 1.
    void choosingTheEmptyCell()
    {
        Shown s(3, 3, 4, 4, Quarters(64, 48), TEmptyDialog::SetEmptySpace);
        QVERIFY(QTest::qWaitForWindowExposed(&s.Dialog));
        s.Choose(s.Dialog.RowList(), "1");
        QCOMPARE(s.Dialog.RowIndex, 0);
        QCOMPARE(s.Dialog.ColumnIndex, 3);
        s.Choose(s.Dialog.ColumnList(), "2");
        QCOMPARE(s.Dialog.ColumnIndex, 1);
        const QRect area = s.Dialog.PreviewRect();
        const QImage expected = Expected(area.width(), area.height(), Quarters(64, 48), 4, 4, QPoint(1, 0));
        const QString difference = FirstDifference(s.Preview(), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        QSignalSpy finished(&s.Dialog, &QDialog::finished);
        s.Button("ok")->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(s.Dialog.result(), int(QDialog::Accepted));
        QCOMPARE(s.Dialog.RowIndex, 0);
        QCOMPARE(s.Dialog.ColumnIndex, 1);
    }

    // Custom pieces on 5 columns and 4 rows: 10 chosen in Column redraws 4
    // rows of 10 cells; Enter (the default OK) gives 10 columns and 4 rows.
    void choosingTenColumns()
    {
        Shown s(5, 4, 20, 20, QImage(), TEmptyDialog::SetPieceCount);
        QVERIFY(QTest::qWaitForWindowExposed(&s.Dialog));
        s.Choose(s.Dialog.ColumnList(), "10");
        QCOMPARE(s.Dialog.ColumnIndex, 7);
        QCOMPARE(s.Dialog.RowIndex, 1);
        const QRect area = s.Dialog.PreviewRect();
        const QString difference =
            FirstDifference(s.Preview(), Expected(area.width(), area.height(), QImage(), 10, 4, std::nullopt));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // The arrow keys move the selection too.
        QTest::keyClick(s.Dialog.RowList(), Qt::Key_Down);
        QCOMPARE(s.Dialog.RowIndex, 2);
        QTest::keyClick(s.Dialog.RowList(), Qt::Key_Up);
        QCOMPARE(s.Dialog.RowIndex, 1);

        QTest::keyClick(&s.Dialog, Qt::Key_Return);
        QVERIFY(!s.Dialog.isVisible());
        QCOMPARE(s.Dialog.result(), int(QDialog::Accepted));
        QCOMPARE(s.Dialog.ColumnIndex + 3, 10);
        QCOMPARE(s.Dialog.RowIndex + 3, 4);
    }

    // Focus moving between the lists re-reads both selections and repaints
    // the preview, which comes out the same.
    void focusRedrawsWithoutChange()
    {
        Shown s(1, 2, 4, 4, Quarters(64, 48), TEmptyDialog::SetEmptySpace);
        QVERIFY(QTest::qWaitForWindowActive(&s.Dialog));
        QWidget* pane = s.Dialog.findChild<QWidget*>("previewPane");
        QVERIFY(pane);
        QCoreApplication::processEvents();
        const QImage before = s.Preview();

        struct PaintCounter : QObject {
            int Paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                Paints += e->type() == QEvent::Paint;
                return false;
            }
        } counter;
        pane->installEventFilter(&counter);
        s.Dialog.RowList()->setFocus();
        QVERIFY(s.Dialog.RowList()->hasFocus());
        QCoreApplication::processEvents();
        const int afterRows = counter.Paints;
        QVERIFY(afterRows > 0);
        s.Dialog.ColumnList()->setFocus();
        QVERIFY(s.Dialog.ColumnList()->hasFocus());
        QCoreApplication::processEvents();
        QVERIFY(counter.Paints > afterRows);
        pane->removeEventFilter(&counter);

        QCOMPARE(s.Dialog.ColumnIndex, 1);
        QCOMPARE(s.Dialog.RowIndex, 2);
        QCOMPARE(s.Preview(), before);

        // A selection made without a word to the dialog is taken up by the
        // next focus change.
        {
            const QSignalBlocker quiet(s.Dialog.RowList());
            s.Dialog.RowList()->setCurrentRow(0);
        }
        QCOMPARE(s.Dialog.RowIndex, 2);
        s.Dialog.RowList()->setFocus();
        QCOMPARE(s.Dialog.RowIndex, 0);
    }

    // A list keeps its selection: Ctrl+click and Ctrl+Space on the chosen
    // item leave it chosen, so OK never hands back -1.
    void selectionCannotBeCleared()
    {
        Shown s(5, 4, 20, 20, QImage(), TEmptyDialog::SetPieceCount);
        QVERIFY(QTest::qWaitForWindowActive(&s.Dialog));
        QListWidget* rows = s.Dialog.RowList();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rows->visualItemRect(rows->item(1)).center());
        QCOMPARE(Selected(rows), QString("4"));
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(Selected(rows), QString("4"));
        QCOMPARE(s.Dialog.RowIndex, 1);
        s.Button("ok")->click();
        QCOMPARE(s.Dialog.RowIndex, 1);
        QCOMPARE(s.Dialog.ColumnIndex, 2);
    }

    // Cancel, Escape and the close box end with Rejected and leave the
    // indexes as the dialog was given them.
    void cancelling_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void cancelling()
    {
        QFETCH(QString, how);
        Shown s(2, 1, 4, 3, Quarters(64, 48), TEmptyDialog::SetEmptySpace);
        QVERIFY(QTest::qWaitForWindowExposed(&s.Dialog));
        if (how == "Cancel")
            s.Button("cancel")->click();
        else if (how == "Escape")
            QTest::keyClick(&s.Dialog, Qt::Key_Escape);
        else
            s.Dialog.close();
        QVERIFY(!s.Dialog.isVisible());
        QCOMPARE(s.Dialog.result(), int(QDialog::Rejected));
        QCOMPARE(s.Dialog.ColumnIndex, 2);
        QCOMPARE(s.Dialog.RowIndex, 1);
    }
};

QTEST_MAIN(TestEmptyDialog)
#include "test_empty_dialog.moc"
