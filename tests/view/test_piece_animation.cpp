// Pieces that glide after a move: the board's state is final at once (a
// second move during a glide acts on it), a glide's last frame shows the
// very pixels of the board painted without one, each frame asks only for
// the moving pieces' rectangles, undo glides, a scramble and a layout do
// not, and with the option off no timer runs and nothing differs.
#include "board_helpers.h"

#include <QRegion>
#include <QtTest>

using board_test::Gradient;
using board_test::Numbers;
using board_test::RecordingBoard;
using board_test::Render;
using board_test::ShownBoard;

namespace {

enum class Kind { Letters, Picture, Picture3D, Jigsaw };

// A shown 4 x 4 board of the kind, unscrambled and in play: the empty cell
// of the sliding boards at (3, 3).
void Start(ShownBoard& board, Kind kind)
{
    board.resize(322, 322);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    board.SetPieces(4, 4);
    if (kind != Kind::Letters) {
        board.SetGameKind(engine::Picture);
        board.SetPicture(Gradient(320, 320));
        if (kind == Kind::Jigsaw)
            board.SetPuzzleType(engine::Jigsaw);
    }
    board.Set3DEffect(kind == Kind::Picture3D);
    board.LayOut();
    board.Unscramble();
    if (kind != Kind::Letters)
        board.LayOutPicture();
    board.Zoom(0);
    board.NotPlaying = false;
    QCoreApplication::processEvents();
}

// The move of the case: the row of the empty cell slid two cells right (the
// pieces at (1, 3) and (2, 3) move), or two pieces of the jigsaw swapped.
void Move(ShownBoard& board, Kind kind)
{
    if (kind == Kind::Jigsaw)
        board.SwapPieces(board.Pieces[0][0], board.Pieces[2][1]);
    else
        board.MovePiece(board.Pieces[3][1]);
}

void Kinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("letters") << Kind::Letters;
    QTest::newRow("picture") << Kind::Picture;
    QTest::newRow("picture, 3D") << Kind::Picture3D;
    QTest::newRow("jigsaw swap") << Kind::Jigsaw;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestPieceAnimation : public QObject {
    Q_OBJECT

private slots:
    // The state is the move's at once; a second move while the first glides
    // ends that glide and acts on the final board, as it would with no glide.
    void stateIsFinalAtOnce_data() { Kinds(); }
    void stateIsFinalAtOnce()
    {
        QFETCH(Kind, kind);
        ShownBoard glide, plain;
        Start(glide, kind);
        Start(plain, kind);
        glide.Glide.SetEnabled(true);
        Move(glide, kind);
        Move(plain, kind);
        QVERIFY(glide.Glide.Running());
        QCOMPARE(glide.Glide.Moving(), 2);  // two pieces slid, or swapped
        QCOMPARE(glide.Glide.Timer().state(), QAbstractAnimation::Running);
        QCOMPARE(Numbers(glide), Numbers(plain));
        glide.Glide.SetProgress(0.3);
        // The second move: back where the pieces came from.
        if (kind == Kind::Jigsaw) {
            glide.SwapPieces(glide.Pieces[2][1], glide.Pieces[1][1]);
            plain.SwapPieces(plain.Pieces[2][1], plain.Pieces[1][1]);
        } else {
            glide.MovePiece(glide.Pieces[2][1]);
            plain.MovePiece(plain.Pieces[2][1]);
        }
        QCOMPARE(Numbers(glide), Numbers(plain));
        QCOMPARE(glide.Moves, plain.Moves);
        QVERIFY(glide.Glide.Running());  // the second move's own glide
        glide.Glide.Finish();
        QVERIFY(!glide.Glide.Running());
        QCOMPARE(Render(glide), Render(plain));
    }

    // The last frame is today's repaint; a frame on the way differs only
    // inside the cells the pieces left and entered.
    void lastFrameIsThePlainRepaint_data() { Kinds(); }
    void lastFrameIsThePlainRepaint()
    {
        QFETCH(Kind, kind);
        ShownBoard glide, plain;
        Start(glide, kind);
        Start(plain, kind);
        glide.Glide.SetEnabled(true);
        QList<QPoint> cells = kind == Kind::Jigsaw ? QList<QPoint>{{0, 0}, {1, 2}}
                                                   : QList<QPoint>{{1, 3}, {2, 3}, {3, 3}};
        Move(glide, kind);
        Move(plain, kind);
        const QImage final = Render(plain);
        glide.Glide.SetProgress(0.5);
        QVERIFY(glide.Glide.Running());
        const QImage halfway = Render(glide);
        QVERIFY(halfway != final);
        QRegion touched;
        for (const QPoint& c : cells)
            touched += view::TPuzzle::CellRect(*glide.Pieces[c.y()][c.x()]).adjusted(-40, -40, 40, 40);
        for (int y = 0; y < final.height(); y += 3)
            for (int x = 0; x < final.width(); x += 3)
                if (!touched.contains(QPoint(x, y)))
                    QCOMPARE(halfway.pixel(x, y), final.pixel(x, y));
        glide.Glide.SetProgress(1.0);
        QVERIFY(glide.Glide.Running());  // the last frame, still drawn by the glide
        QCOMPARE(Render(glide), final);
    }

    // Every frame asks for the pieces' rectangles where they were and are,
    // never the whole board.
    void framesRepaintOnlyTheMovingPieces()
    {
        RecordingBoard board;
        Start(board, Kind::Picture);
        board.Glide.SetEnabled(true);
        Move(board, Kind::Picture);
        QRegion path;
        for (const QPoint& c : {QPoint(1, 3), QPoint(2, 3), QPoint(3, 3)})
            path += view::TPuzzle::CellRect(*board.Pieces[c.y()][c.x()]);
        path = QRegion(path.boundingRect());  // the grid's gaps between them too
        for (qreal t : {0.1, 0.4, 0.8, 1.0}) {
            board.Clear();
            board.Glide.SetProgress(t);
            QVERIFY(!board.Rects.isEmpty());
            QCOMPARE(board.Whole, 0);
            for (const QRect& r : board.Rects)
                QVERIFY2(path.contains(r), qPrintable(QString("frame %1 asks for (%2, %3) %4 x %5")
                                                          .arg(t).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
    }

    // Undo and redo glide; a scramble, a layout and a too quick pace do not.
    void whatGlides()
    {
        ShownBoard board;
        Start(board, Kind::Letters);
        board.Glide.SetEnabled(true);
        board.MovePiece(board.Pieces[3][2]);
        board.MovePiece(board.Pieces[2][2]);  // two moves: one undone is no solved board
        board.Glide.Finish();
        QVERIFY(board.Undo());
        QCOMPARE(board.Glide.Moving(), 1);
        board.Glide.Finish();
        QVERIFY(board.Redo());
        QCOMPARE(board.Glide.Moving(), 1);
        board.LayOut();
        QVERIFY(!board.Glide.Running());
        board.Scramble();
        QVERIFY(!board.Glide.Running());
        QCoreApplication::processEvents();  // painted: the scrambled board is what was drawn
        QVERIFY(board.KeyMove(board.CurEmptyX > 0 ? engine::Direction::Right : engine::Direction::Left));
        QCOMPARE(board.Glide.Moving(), 1);
        board.Glide.SetLongest(0);
        QVERIFY(!board.Glide.Running());
        QVERIFY(board.KeyMove(board.CurEmptyY > 0 ? engine::Direction::Down : engine::Direction::Up));
        QVERIFY(!board.Glide.Running());
        board.Glide.SetLongest(view::PieceAnimation::DurationMs);
        QCOMPARE(board.Glide.Duration(), view::PieceAnimation::DurationMs);
    }

    // Off (as it starts): no glide, no timer, the same pixels as before;
    // turned off mid-glide, the board is final at once.
    void offRunsNoTimer()
    {
        ShownBoard board, plain;
        Start(board, Kind::Picture3D);
        Start(plain, Kind::Picture3D);
        QVERIFY(!board.Glide.Enabled());
        Move(board, Kind::Picture3D);
        Move(plain, Kind::Picture3D);
        QVERIFY(!board.Glide.Running());
        QCOMPARE(board.Glide.Timer().state(), QAbstractAnimation::Stopped);
        QCOMPARE(Render(board), Render(plain));
        board.Glide.SetEnabled(true);
        board.MovePiece(board.Pieces[3][3]);
        plain.MovePiece(plain.Pieces[3][3]);
        QVERIFY(board.Glide.Running());
        board.Glide.SetEnabled(false);
        QVERIFY(!board.Glide.Running());
        QCOMPARE(board.Glide.Timer().state(), QAbstractAnimation::Stopped);
        QCOMPARE(Render(board), Render(plain));
    }
};

QTEST_MAIN(TestPieceAnimation)
#include "test_piece_animation.moc"
