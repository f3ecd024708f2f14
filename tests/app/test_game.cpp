// The game object on its own and shown in a board window: the picture it
// keeps and hands to the window, a picture file opened (in a format Qt reads
// or refused), the clipboard's name, and the plans of Hint and Solve.
#include "game_board.h"

#include "engine/random_source.h"
#include "engine/solver.h"
#include "support/scripted_prompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using game_test::GameBoard;

namespace {

// Pixel (x, y) gets a colour of its own.
QImage Gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
    return img;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    void pictureEntryPoints()
    {
        testing_support::ScriptedPrompts prompts;
        GameBoard board(prompts);
        board.resize(400, 300);
        QImage indexed(30, 30, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        indexed.fill(1);
        board.Game.SetPicture(indexed, {0x0000FF, 0xFF0000});
        QVERIFY(board.Model.HasBitmap());
        QCOMPARE(board.Model.PictureWidth(), 30);
        QCOMPARE(board.Game.Picture().format(), QImage::Format_RGB32);
        QCOMPARE(board.Game.Picture().pixel(3, 3), qRgb(0, 0, 255));
        QCOMPARE(board.Game.Palette().size(), std::size_t(2));
        // The window shows the game's own pixels, not a copy of them.
        QCOMPARE(board.Bitmap.constBits(), board.Game.Picture().constBits());
        board.Game.DropPicture();
        QVERIFY(board.Bitmap.isNull() && board.Game.Picture().isNull());
        QVERIFY(!board.Model.HasBitmap());
        QVERIFY(board.Game.Palette().empty());
        // Letters or numbers drop the picture through the rules as well.
        board.Game.SetPicture(Gradient(60, 60));
        board.Model.LayOutPicture();
        QCOMPARE(board.Model.GameKind, std::uint8_t(engine::Picture));
        board.Model.SetGameKind(engine::Numeric);
        QVERIFY(board.Bitmap.isNull() && board.Game.Picture().isNull());
        QVERIFY(!board.Model.HasBitmap());
        // A null image is no picture.
        board.Game.SetPicture(Gradient(60, 60));
        board.Game.SetPicture(QImage());
        QVERIFY(!board.Model.HasBitmap());
    }

    // A picture in a format Qt reads opens onto the board; one that can't
    // be read is refused with the usual message.
    void opensOntoTheBoard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pic.png"), bad = dir.filePath("bad.png");
        QVERIFY(Gradient(37, 23).save(path, "PNG"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG but not one");
        f.close();
        testing_support::ScriptedPrompts prompts;
        GameBoard board(prompts);
        board.resize(302, 302);
        board.LayOut();
        QVERIFY(board.Game.OpenPicture(&path, true));
        QCOMPARE(board.Model.GameKind, std::uint8_t(engine::Picture));
        QCOMPARE(board.Bitmap, Gradient(37, 23));
        QVERIFY(prompts.Records.empty());

        GameBoard other(prompts);
        QVERIFY(!other.Game.OpenPicture(&bad, true));
        QVERIFY(other.Bitmap.isNull());
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + bad.left(50) + "."});
    }

    // "[clipboard]" names the pasted picture, never a file: the board keeps
    // it and says nothing.
    void clipboardNameKeepsThePicture()
    {
        testing_support::ScriptedPrompts prompts;
        GameBoard board(prompts);
        board.resize(400, 300);
        board.Game.SetPicture(Gradient(90, 60));
        board.Model.LayOutPicture();
        const QString name = "[clipboard]";
        QVERIFY(board.Game.OpenPicture(&name, true));
        QVERIFY(prompts.Records.empty());
        QVERIFY(board.Model.HasBitmap());
        QCOMPARE(board.Bitmap.size(), QSize(90, 60));
        QCOMPARE(board.Bitmap.pixel(10, 20), Gradient(90, 60).pixel(10, 20));
    }

    // A picture that cannot be read leaves the board without a picture, not
    // with the one before it.
    void failedOpenKeepsThePicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // of "next.bmp"; null: no such file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("BM but nothing after");
    }
    void failedOpenKeepsThePicture()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString first = dir.filePath("first.bmp"), next = dir.filePath("next.bmp");
        QVERIFY(Gradient(90, 60).save(first, "BMP"));
        if (!bytes.isNull()) {
            QFile f(next);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        testing_support::ScriptedPrompts prompts;
        GameBoard board(prompts);
        board.resize(400, 300);
        QVERIFY(board.Game.OpenPicture(&first, true));
        QVERIFY(board.Model.HasBitmap());
        QVERIFY(!board.Game.OpenPicture(&next, true));
        QCOMPARE(prompts.Messages().size(), 1);
        // Read before anything is dropped: the picture there was stays.
        QVERIFY(board.Model.HasBitmap());
        QCOMPARE(board.Game.Picture().size(), QSize(90, 60));
    }

    // Help on 4 x 4 and 5 x 5 comes back from a worker, queued: the answer
    // of the same budget as a search here; a move meanwhile, or a newer
    // question, drops the older answer; 3 x 3 is answered at once.
    void helpOffTheUiThread_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("forSolve");
        QTest::newRow("4 x 4 hint") << 4 << false;
        QTest::newRow("4 x 4 solve") << 4 << true;
        QTest::newRow("5 x 5 hint") << 5 << false;
        QTest::newRow("5 x 5 solve") << 5 << true;
    }
    void helpOffTheUiThread()
    {
        QFETCH(int, side);
        QFETCH(bool, forSolve);
        engine::ClockSeededRandom random(11);
        testing_support::ScriptedPrompts prompts;
        app::Game game(prompts, &random);
        engine::Board& board = game.Board();
        board.SetPieces(side, side);
        board.Scramble();
        board.NotPlaying = false;
        engine::SolveBudget budget;
        budget.Nodes = 200'000;
        budget.WaitForTables = true;
        game.SetHelpNodes(budget.Nodes);
        const auto expected = engine::SolveWithin(engine::ReadPosition(board), budget);
        QVERIFY(expected && !expected->Steps.empty());
        QList<std::optional<engine::SolutionStep>> hints;
        QList<int> plans;
        connect(&game, &app::Game::hintReady, this, [&](bool found, std::optional<engine::SolutionStep> step) {
            QVERIFY(found);
            hints << step;
        });
        connect(&game, &app::Game::solveReady, this, [&](int moves) { plans << moves; });
        const auto ask = [&] { forSolve ? game.AskSolve() : game.AskHint(); };

        ask();
        QVERIFY(game.HelpPending());
        QVERIFY(hints.isEmpty() && plans.isEmpty());  // nothing before the answer is in
        QVERIFY(game.WaitForHelp());
        QVERIFY(!game.HelpPending());
        QVERIFY(game.HelpUsed());
        if (forSolve) {
            QCOMPARE(plans, QList<int>{int(expected->Steps.size())});
            QCOMPARE(game.SolveLeft(), int(expected->Steps.size()));
        } else {
            QCOMPARE(hints, (QList<std::optional<engine::SolutionStep>>{expected->Steps.front()}));
        }

        // Stale: the board moved after the question.
        ask();
        QVERIFY(board.PlayStep(expected->Steps.front()));
        QVERIFY(game.WaitForHelp());
        QCOMPARE(hints.size() + plans.size(), 1);
        // A newer question drops the older one: one answer, the newer's,
        // however the queued answers come in.
        ask();
        ask();
        QVERIFY(game.WaitForHelp());
        QCoreApplication::processEvents();
        QCOMPARE(hints.size() + plans.size(), 2);
        QVERIFY(!game.WaitForHelp());
        // A question still open when the game goes is stopped and waited for.
        ask();
    }

    // Without a window the game plays, plans and plays a solution all the
    // same: it needs nothing shown.
    void playsHeadless()
    {
        engine::ClockSeededRandom random(5);
        testing_support::ScriptedPrompts prompts;
        app::Game game(prompts, &random);
        int moved = 0, solved = 0;
        connect(&game, &app::Game::pieceMoved, [&] { ++moved; });
        connect(&game, &app::Game::puzzleSolved, [&] { ++solved; });
        engine::Board& board = game.Board();
        board.SetPieces(3, 3);
        board.Scramble();
        board.NotPlaying = false;
        std::optional<engine::SolutionStep> step;
        QVERIFY(game.PlanHint(step));
        QVERIFY(step.has_value());
        QVERIFY(game.HelpUsed());
        const int length = game.StartSolve();
        QVERIFY(length > 0);
        QCOMPARE(game.SolveLeft(), length);
        QCOMPARE(game.PlaySolve(1), length - 1);
        // A move of the player's own makes the rest of the plan stale.
        QVERIFY(board.Undo());
        QCOMPARE(game.PlaySolve(1), 0);
        QCOMPARE(game.SolveLeft(), 0);
        QVERIFY(game.StartSolve() > 0);
        while (game.PlaySolve(50) > 0) {
        }
        QVERIFY(board.NotPlaying);
        QCOMPARE(solved, 1);
        QVERIFY(moved >= length);
        // Not in play: no step, and nothing to solve.
        QVERIFY(game.PlanHint(step));
        QVERIFY(!step);
        QCOMPARE(game.StartSolve(), 0);
    }
};

QTEST_MAIN(TestGame)
#include "test_game.moc"
