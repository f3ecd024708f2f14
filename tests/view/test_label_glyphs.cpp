// Labels drawn from their kept glyph runs are the very pixels drawText gives:
// boards rendered with the labels kept and without are byte for byte the
// same, across faces, sizes, weights, the 3D look, pressed tiles, a painter
// moved as a gliding piece is and a denser device; a new font is shaped
// afresh.
#include "board_helpers.h"

#include "platform/painter.h"

#include <QPainter>
#include <QRegion>
#include <QtTest>

using board_test::Render;
using board_test::ShownBoard;

namespace {

struct Look {
    const char* Face;
    int Weight;
    bool Italic, Underline;
};

void SetUp(ShownBoard& board, int kind, int columns, int rows, QSize size, const Look& look, bool effect)
{
    board.resize(size);
    board.SetGameKind(std::uint8_t(kind));
    board.SetPieces(columns, rows);
    board.LayOut();
    board.Unscramble();
    board.Set3DEffect(effect);
    platform::FontDescription lf;
    lf.lfFaceName = look.Face;
    lf.lfWeight = look.Weight;
    lf.lfItalic = look.Italic;
    lf.lfUnderline = look.Underline;
    board.SetFont(lf, 0x0000FF);
    // Tiles that differ: a pressed one, and one in another colour.
    board.PressedPiece = board.Pieces[0][1];
    board.Pieces[rows - 1][0]->Color = 0x30A0F0;
}

// The board painted whole through Paint into an image of the device pixel
// ratio, its painter moved by `offset` as a gliding piece's is.
QImage PaintMoved(view::TPuzzle& board, qreal ratio, QPoint offset)
{
    QImage img((QSizeF(board.size()) * ratio).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::magenta);
    QPainter painter(&img);
    painter.translate(offset);
    board.Paint(painter, QRegion(QRect(QPoint(0, 0), board.size())));
    return img;
}

} // namespace

class TestLabelGlyphs : public QObject {
    Q_OBJECT

private slots:
    void keptLabelsPaintAsDrawText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("effect");
        QTest::addColumn<bool>("shaped");  // drawn from glyph runs at all
        const int letters = engine::Alphabet, numbers = engine::Numeric;
        QTest::newRow("letters 3D") << letters << 3 << 3 << QSize(302, 200) << 0 << true << true;
        QTest::newRow("letters flat") << letters << 3 << 3 << QSize(302, 200) << 0 << false << true;
        QTest::newRow("two letters, serif bold") << letters << 20 << 20 << QSize(1000, 700) << 1 << true << true;
        QTest::newRow("numbers, italic") << numbers << 9 << 7 << QSize(613, 411) << 2 << true << true;
        QTest::newRow("numbers, mono, small") << numbers << 20 << 20 << QSize(301, 203) << 3 << false << true;
        QTest::newRow("big letters, sans") << letters << 3 << 3 << QSize(900, 800) << 4 << true << true;
        QTest::newRow("underlined: drawText") << letters << 4 << 4 << QSize(400, 300) << 5 << true << false;
    }
    void keptLabelsPaintAsDrawText()
    {
        static const Look looks[] = {
            {"Arial", 400, false, false},          {"Liberation Serif", 700, false, false},
            {"DejaVu Serif", 400, true, false},    {"Liberation Mono", 400, false, false},
            {"DejaVu Sans", 900, false, false},    {"Liberation Sans", 400, false, true},
        };
        QFETCH(int, kind);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, size);
        QFETCH(int, look);
        QFETCH(bool, effect);
        QFETCH(bool, shaped);
        ShownBoard kept, plain;
        SetUp(kept, kind, columns, rows, size, looks[look], effect);
        SetUp(plain, kind, columns, rows, size, looks[look], effect);
        plain.SetLabelGlyphsKept(false);

        const QImage expected = Render(plain);
        QCOMPARE(Render(kept), expected);
        QCOMPARE(kept.KeptLabels().Size(), qsizetype(columns * rows - 1));
        QCOMPARE(kept.KeptLabels().Shaped() == kept.KeptLabels().Size(), shaped);
        QCOMPARE(Render(kept), expected);  // from what was kept
        for (QPoint offset : {QPoint(7, -3), QPoint(-31, 12)})
            QCOMPARE(PaintMoved(kept, 1, offset), PaintMoved(plain, 1, offset));
        QCOMPARE(PaintMoved(kept, 2, QPoint()), PaintMoved(plain, 2, QPoint()));
    }

    void newFontIsShapedAfresh()
    {
        ShownBoard kept, plain;
        SetUp(kept, engine::Alphabet, 4, 4, QSize(400, 300), {"Arial", 400, false, false}, true);
        SetUp(plain, engine::Alphabet, 4, 4, QSize(400, 300), {"Arial", 400, false, false}, true);
        plain.SetLabelGlyphsKept(false);
        QCOMPARE(Render(kept), Render(plain));
        // A layout at another size makes a font of another size.
        kept.resize(640, 520);
        plain.resize(640, 520);
        QCOMPARE(Render(kept), Render(plain));
        platform::FontDescription lf;
        lf.lfFaceName = "DejaVu Serif";
        lf.lfWeight = 700;
        kept.SetFont(lf, 0x00FF00);
        plain.SetFont(lf, 0x00FF00);
        QCOMPARE(Render(kept), Render(plain));
        QCOMPARE(kept.KeptLabels().Size(), qsizetype(15));
    }
};

QTEST_MAIN(TestLabelGlyphs)
#include "test_label_glyphs.moc"
