// Pictures held at the size they can be shown: a photo far larger than the
// bound is held reduced and shown the same, cut by its real size; a smaller
// one is held exactly as before; a saved game loads the same either way;
// and a bound that needs more decodes the file again.
#include "game_board.h"

#include "engine/random_source.h"
#include "pictures/picture_loader.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>
#include <QtTest>

using game_test::GameBoard;
using game_test::Render;

namespace {

// Solid blocks of 200 x 150, each a colour of its own: a 4 x 4 board cuts
// the 800 x 600 picture along their edges, so a reduced copy shows every
// piece in the very colours of the whole one.
QImage Blocks(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(40 + 50 * (x / 200), 40 + 50 * (y / 150), 200 - 30 * ((x / 200 + y / 150) % 4)));
    return img;
}

const QSize Small(160, 120);  // the bound of a small screen

struct Shown {
    explicit Shown(const pictures::HeldBound& bound, int seed = 7) : Random(seed), Board(Prompts, &Random)
    {
        Board.resize(400, 300);
        Board.Look.FitIn = true;
        Board.Game.SetHeldBound(bound);
        Board.Model.SetPieces(4, 4);
    }
    bool Open(const QString& path)
    {
        if (!Board.Game.OpenPicture(&path, true))
            return false;
        Board.ResetLayout();
        return true;
    }
    testing_support::ScriptedPrompts Prompts;
    engine::ClockSeededRandom Random;
    GameBoard Board;
};

QStringList Cells(const engine::Board& b)
{
    QStringList cells;
    for (int r = 0; r < b.PiecesY; ++r)
        for (int c = 0; c < b.PiecesX; ++c) {
            const engine::TTombol& t = *b.Pieces[r][c];
            cells << QString("%1,%2 home %3,%4 src %5,%6,%7,%8")
                         .arg(t.PosX)
                         .arg(t.PosY)
                         .arg(t.HomeX)
                         .arg(t.HomeY)
                         .arg(t.SrcRect.left)
                         .arg(t.SrcRect.top)
                         .arg(t.SrcRect.right)
                         .arg(t.SrcRect.bottom);
        }
    return cells;
}

} // namespace

class TestGameHeld : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Dir.isValid());
        // One file of each kind per run; BMP is lossless, so the reduced copy
        // (an area average) is exact on solid blocks.
        Big = Dir.filePath("big.bmp");
        QVERIFY(Blocks(800, 600).save(Big, "BMP"));
        Modest = Dir.filePath("modest.bmp");
        QVERIFY(Blocks(300, 200).save(Modest, "BMP"));
    }

    // Above the threshold: held reduced, the rules at the real size, and
    // every piece shown as the whole picture shows it, scrambled or not.
    void aBigPictureIsHeldReducedAndShownTheSame()
    {
        Shown whole(std::nullopt), reduced(Small);
        QVERIFY(whole.Open(Big));
        QVERIFY(reduced.Open(Big));
        QCOMPARE(whole.Board.Game.Picture().size(), QSize(800, 600));
        QCOMPARE(reduced.Board.Game.Picture().size(), QSize(160, 120));
        QCOMPARE(reduced.Board.Game.PictureSize(), QSize(800, 600));
        QCOMPARE(reduced.Board.Model.PictureWidth(), 800);
        QCOMPARE(reduced.Board.Bitmap.size(), QSize(160, 120));  // the window paints from the held one
        QCOMPARE(Cells(reduced.Board.Model), Cells(whole.Board.Model));
        for (const bool bevel : {false, true}) {
            whole.Board.Look.Effect3D = reduced.Board.Look.Effect3D = bevel;
            QCOMPARE(Render(reduced.Board), Render(whole.Board));
        }
        whole.Board.Model.Scramble();
        reduced.Board.Model.Scramble();
        QCOMPARE(Cells(reduced.Board.Model), Cells(whole.Board.Model));
        QCOMPARE(Render(reduced.Board), Render(whole.Board));
    }

    // Below it (not more than twice the fitted size): the very pixels of
    // today, shown pixel for pixel as without a bound.
    void aSmallerPictureIsHeldExactly()
    {
        Shown free(std::nullopt), bounded(Small);
        QVERIFY(free.Open(Modest));
        QVERIFY(bounded.Open(Modest));
        const QImage& held = bounded.Board.Game.Picture();
        QCOMPARE(held.size(), QSize(300, 200));
        QCOMPARE(held, free.Board.Game.Picture());
        QCOMPARE(held, pictures::LoadPicture(free.Prompts, nullptr, Modest)->Bitmap);
        for (const bool bevel : {false, true}) {
            free.Board.Look.Effect3D = bounded.Board.Look.Effect3D = bevel;
            QCOMPARE(Render(bounded.Board), Render(free.Board));
        }
    }

    // A game saved with the photo held whole loads into a game holding it
    // reduced as it was saved, and the other way round.
    void aSavedGameOfABigPhotoLoadsTheSame_data()
    {
        QTest::addColumn<bool>("savedWhole");
        QTest::newRow("saved whole, loaded reduced") << true;
        QTest::newRow("saved reduced, loaded whole") << false;
    }
    void aSavedGameOfABigPhotoLoadsTheSame()
    {
        QFETCH(bool, savedWhole);
        const pictures::HeldBound savedBound = savedWhole ? pictures::HeldBound() : pictures::HeldBound(Small);
        const pictures::HeldBound loadedBound = savedWhole ? pictures::HeldBound(Small) : pictures::HeldBound();
        Shown saved(savedBound);
        QVERIFY(saved.Open(Big));
        saved.Board.Model.Scramble();
        saved.Board.Model.NotPlaying = false;
        const QString path = Dir.filePath(QString("big%1.pkr").arg(savedWhole));
        QVERIFY(saved.Board.Game.SaveGame(path, &Big, 42));

        Shown loaded(loadedBound, 99);
        const std::optional<pictures::LoadedGame> loadedGame = loaded.Board.Game.LoadGame(path);
        QVERIFY(loadedGame.has_value());
        const pictures::LoadedGame& game = *loadedGame;
        loaded.Board.ResetLayout();
        QCOMPARE(game.PictureName, std::optional<QString>(Big));
        QCOMPARE(game.ElapsedSeconds, 42);
        QCOMPARE(Cells(loaded.Board.Model), Cells(saved.Board.Model));
        QCOMPARE(loaded.Board.Game.PictureSize(), QSize(800, 600));
        QCOMPARE(loaded.Board.Game.Picture().size(), savedWhole ? QSize(160, 120) : QSize(800, 600));
        QCOMPARE(Render(loaded.Board), Render(saved.Board));
    }

    // A larger screen needs more than is held: the file is read again at the
    // new bound, the rules untouched; a bound held already reads nothing,
    // and a pasted picture (no file) is kept as it is.
    void aPictureIsDecodedAgainWhenTheBoardNeedsMore()
    {
        Shown shown(Small);
        QVERIFY(shown.Open(Big));
        shown.Board.Model.Scramble();
        const QStringList cells = Cells(shown.Board.Model);
        int changed = 0;
        connect(&shown.Board.Game, &app::Game::pictureChanged, this, [&] { ++changed; });
        QVERIFY(!shown.Board.Game.HoldFor(Small));
        QVERIFY(!shown.Board.Game.HoldFor(QSize(100, 75)));
        QCOMPARE(changed, 0);
        QVERIFY(shown.Board.Game.HoldFor(QSize(320, 240)));
        QCOMPARE(changed, 1);
        // The largest whole factor that still reaches 320 x 240: a half.
        QCOMPARE(shown.Board.Game.Picture().size(), QSize(400, 300));
        QCOMPARE(shown.Board.Bitmap.size(), QSize(400, 300));
        QVERIFY(shown.Board.Game.HoldFor(QSize(1920, 1080)));  // whole now
        QCOMPARE(shown.Board.Game.Picture(), Blocks(800, 600));
        QCOMPARE(shown.Board.Game.PictureSize(), QSize(800, 600));
        QCOMPARE(Cells(shown.Board.Model), cells);
        QVERIFY(!shown.Board.Game.HoldFor(QSize(4000, 3000)));  // nothing more to have
        QCOMPARE(changed, 2);

        Shown pasted(Small);
        pasted.Board.Game.SetPicture(Blocks(800, 600));
        QVERIFY(!pasted.Board.Game.HoldFor(QSize(1920, 1080)));
        QCOMPARE(pasted.Board.Game.Picture().size(), QSize(800, 600));
    }

private:
    QTemporaryDir Dir;
    QString Big, Modest;
};

QTEST_MAIN(TestGameHeld)
#include "test_game_held.moc"
