// The repaint requests the board's state changes need (through RepaintRect
// and RepaintAll), and its picture entry points "[clipboard]" and a failed open.
#include "board_helpers.h"

#include "support/scripted_prompts.h"

#include <QTemporaryDir>
#include <QtTest>

using board_test::Gradient;
using board_test::Render;
using board_test::RecordingBoard;
using board_test::Centre;
using board_test::StartLetters;

namespace {

// Whether the requests since the last Clear cover the cell.
bool Covered(const RecordingBoard& board, const engine::TTombol& cell)
{
    if (board.Whole > 0)
        return true;
    QRegion region;
    for (const QRect& r : board.Rects)
        region += r;
    return region.contains(view::TPuzzle::CellRect(cell)) && (region & view::TPuzzle::CellRect(cell)) == QRegion(view::TPuzzle::CellRect(cell));
}

} // namespace

class TestBoardRepaints : public QObject {
    Q_OBJECT

private slots:
    // A piece pressed and let go where it cannot slide stays put, and must
    // be drawn raised again: the release asks for its cell.
    void releasedPieceThatCannotMoveLooksRaised_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("off the empty cell's lines") << QPoint(0, 0);
        QTest::newRow("another corner") << QPoint(1, 0);
    }
    void releasedPieceThatCannotMoveLooksRaised()
    {
        QFETCH(QPoint, cell);
        RecordingBoard board;
        StartLetters(board);
        const engine::TTombol& piece = *board.Pieces[cell.y()][cell.x()];
        const int number = piece.Number;
        QTest::mousePress(&board, Qt::LeftButton, {}, Centre(piece));
        QVERIFY(board.IsPressed(piece));
        QCoreApplication::processEvents();
        board.Clear();
        QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre(piece));
        QCoreApplication::processEvents();
        QCOMPARE(piece.Number, number);  // nothing moved
        QVERIFY(!board.IsPressed(piece));
        QVERIFY(Covered(board, piece));
    }

    // The bevel and the marks of false pieces change every piece's look, so
    // switching either asks for every piece, both ways.
    void optionsThatChangeEveryPieceRepaint_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("3D effect") << "3d";
        QTest::newRow("show false pieces") << "false";
    }
    void optionsThatChangeEveryPieceRepaint()
    {
        QFETCH(QString, option);
        RecordingBoard board;
        StartLetters(board);
        board.Scramble();
        QCoreApplication::processEvents();
        for (bool on : {true, false}) {
            board.Clear();
            if (option == "3d")
                board.Set3DEffect(on);
            else
                board.SetShowFalse(on);
            QCOMPARE(option == "3d" ? board.Look.Effect3D : board.Look.ShowFalse, on);
            for (int r = 0; r < board.PiecesY; ++r)
                for (int c = 0; c < board.PiecesX; ++c)
                    if (board.Pieces[r][c]->Number != 0)
                        QVERIFY2(Covered(board, *board.Pieces[r][c]), qPrintable(QString("cell %1,%2").arg(c).arg(r)));
        }
    }
};

QTEST_MAIN(TestBoardRepaints)
#include "test_board_repaints.moc"
