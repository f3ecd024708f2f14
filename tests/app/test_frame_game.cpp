// The main frame with the real board, picture loader, best-times store and
// clock gadget: opening pictures, the fall-back to letters, the puzzle
// types, and a game played with the keys to its end.
#include "app/frame_bars.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "real_frame.h"
#include "engine/random_source.h"
#include "platform/tick_source.h"
#include "support/files.h"
#include "support/gif.h"
#include "support/scripted_prompts.h"
#include "pictures/thumbnail.h"
#include "view/puzzle.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace app;
using testing_support::ScriptedPrompts;

namespace {

struct Played : frame_test::RealFrame {
    Played() : RealFrame(2024) {}
    QString Picture(const QString& name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90));
        const QString path = Dir.path() + "/" + name;
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix == "gif")  // Qt writes no GIF
            testing_support::Put(path, testing_support::Gif(w, h, {std::vector<int>(std::size_t(w) * h, 1)}));
        else
            image.save(path, suffix == "jpg" ? "JPG" : suffix == "tif" ? "TIFF" : suffix == "bmp" ? "BMP"
                                                                                          : suffix.toLatin1().constData());
        return path;
    }
    void Choose(const std::optional<QString>& path)
    {
        Prompts.Dialogs.push_back([path](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!path || !files)
                return int(QDialog::Rejected);
            files->selectFile(*path);
            return int(QDialog::Accepted);
        });
    }
    bool Checked(int id) const { return Frame->Action(id)->isChecked(); }
    // The empty cell of the sliding board.
    QPoint Empty() const
    {
        for (int r = 0; r < Board().PiecesY; ++r)
            for (int c = 0; c < Board().PiecesX; ++c)
                if (Board().Pieces[r][c]->Number == 0)
                    return {c, r};
        return {-1, -1};
    }

};

} // namespace

class TestFrameGame : public QObject {
    Q_OBJECT

private slots:
    void firstStartBoardShowsLetters();
    void openPictureIsCutAndZoomedToFit_data();
    void openPictureIsCutAndZoomedToFit();
    void unreadablePictureReportsAndFallsBackToLetters();
    void unscrambleOfADeletedPictureFallsBack();
    void jigsawOnLettersCancelledStaysSliding();
    void openImageAndJigsawStopTheClock();
    void thumbnailLeavesTheKeyboardAndTheClockToTheGame();
    void jigsawPictureGameThenAlphabet();
    void scrambleThenArrowsMovePieces();
    void solvedLetterGameEntersBestTimes();
    void anotherActiveWindowPausesTheClock();
};

void TestFrameGame::firstStartBoardShowsLetters()
{
    Played g;
    QVERIFY(g.Active);
    QCOMPARE(g.Board().PiecesX, 3);
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Alphabet));
    QVERIFY(g.Board().NotPlaying);
    QVERIFY(g.Board().Pieces[0][0]->Shown);
    QCOMPARE(g.Board().Pieces[0][0]->Number, 1);
    QCOMPARE(g.Window().BackgroundColor(), engine::TColor(0x808040));
    // Grey tiles on the board's client area.
    const QImage shot = g.Window().grab().toImage();
    QCOMPARE(QColor(shot.pixel(g.Board().Pieces[0][0]->CellX + 4, g.Board().Pieces[0][0]->CellY + 4)),
             QColor(0xC0, 0xC0, 0xC0));
}

void TestFrameGame::openPictureIsCutAndZoomedToFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bmp") << "wide.bmp";
    QTest::newRow("jpeg, upper-case extension") << "wide.JPG";
    QTest::newRow("png") << "wide.png";
    QTest::newRow("gif") << "wide.gif";
    QTest::newRow("webp") << "wide.webp";
    QTest::newRow("tiff") << "wide.tif";
}

void TestFrameGame::openPictureIsCutAndZoomedToFit()
{
    QFETCH(QString, name);
    Played g;
    const QString path = g.Picture(name, 1800, 1200);
    g.Choose(path);
    g.Frame->Command(CM_OPENIMAGE);
    QVERIFY2(g.Prompts.Messages().isEmpty(), qPrintable(g.Prompts.Messages().join("|")));
    QCOMPARE(g.Frame->PictureName(), std::optional<QString>(path));
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Picture));
    // The test screen (800 wide), less the frame's bars, shows it smaller
    // than half its size: held reduced, at least as large as it can be
    // shown; the board window paints from the held picture.
    const QSize held = g.Window().Bitmap.size();
    QCOMPARE(held, g.Frame->Model().Picture().size());
    const pictures::HeldBound bound = g.Frame->Model().HeldBoundNow();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY(bound && bound->width() <= screen.width() && bound->height() < screen.height());
    const QSize shown = pictures::FittedSize(QSize(1800, 1200), *bound);
    QVERIFY2(held.width() >= shown.width() && held.height() >= shown.height() && held.width() < 1800,
             qPrintable(QString("%1 x %2").arg(held.width()).arg(held.height())));
    QCOMPARE(g.Frame->Model().PictureSize(), QSize(1800, 1200));
    QCOMPARE(g.Board().PictureWidth(), 1800);
    // Cut into 3 x 3 slices of 600 x 400 of the real picture, every piece at home.
    QCOMPARE(g.Board().Pieces[2][1]->SrcRect, (engine::TRect{600, 800, 1200, 1200}));
    QCOMPARE(g.Board().CountMisplaced(), 0);
    // Zoomed down until it fits the board window.
    QVERIFY(g.Window().Look.ZoomStep < 0);
    QVERIFY(g.Window().Look.BoardRect.right <= g.Window().width());
    QVERIFY(g.Window().Look.BoardRect.bottom <= g.Window().height());
    QVERIFY(g.Window().Look.BoardRect.Width() > g.Window().width() * 3 / 4
            || g.Window().Look.BoardRect.Height() > g.Window().height() * 3 / 4);
    QCOMPARE(g.Frame->Bars().MessageLabel()->text(), path);
    QVERIFY(!g.Checked(CM_ALPHABET) && !g.Checked(CM_NUMERIC) && g.Checked(CM_SLIDING));
    QCOMPARE(g.Prompts.Records.front().text, QString("Open Image"));
}

void TestFrameGame::unreadablePictureReportsAndFallsBackToLetters()
{
    Played g;
    const QString good = g.Picture("good.bmp", 300, 300);
    g.Choose(good);
    g.Frame->Command(CM_OPENIMAGE);
    const QString bad = g.Dir.path() + "/bad.jpg";
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8 not really a jpeg");
    file.close();
    g.Choose(bad);
    g.Frame->Command(CM_OPENIMAGE);
    QVERIFY(!g.Prompts.Messages().isEmpty());
    // The picture there was stays: a failed open changes nothing.
    QCOMPARE(g.Frame->PictureName(), std::optional<QString>(good));
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Picture));
    QVERIFY(!g.Window().Bitmap.isNull());
    QCOMPARE(g.Frame->Bars().MessageLabel()->text(), good);
}

void TestFrameGame::unscrambleOfADeletedPictureFallsBack()
{
    Played g;
    const QString path = g.Picture("gone.bmp", 400, 300);
    g.Choose(path);
    g.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Picture));
    QVERIFY(QFile::remove(path));
    g.Frame->Command(CM_UNSCRAMBLE);
    QCOMPARE(g.Prompts.Messages(), QStringList{"Unable to open " + path.left(50) + "."});
    // The board starts again on the picture it still has.
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Picture));
    QVERIFY(!g.Window().Bitmap.isNull());
    QCOMPARE(g.Frame->PictureName(), std::optional<QString>(path));
}

void TestFrameGame::jigsawOnLettersCancelledStaysSliding()
{
    Played g;
    auto* jigsaw = g.Frame->Bars().ToolBar()->findChild<QToolButton*>(QString("button%1").arg(CM_JIGSAW));
    auto* sliding = g.Frame->Bars().ToolBar()->findChild<QToolButton*>(QString("button%1").arg(CM_SLIDING));
    bool oneDownWhileAsked = false;
    g.Prompts.Dialogs.push_back([&](QDialog&) {
        oneDownWhileAsked = jigsaw->isChecked() != sliding->isChecked();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(jigsaw, Qt::LeftButton);
    QVERIFY(oneDownWhileAsked);
    QCOMPARE(g.Prompts.Records.size(), size_t(1));
    QCOMPARE(g.Board().PuzzleType, std::uint8_t(engine::Sliding));
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Alphabet));
    QVERIFY(sliding->isChecked());
    QVERIFY(!jigsaw->isChecked());
    QTest::mouseClick(sliding, Qt::LeftButton);  // already down: it stays so
    QVERIFY(sliding->isChecked());
    QVERIFY(!jigsaw->isChecked());
}

// A new picture, or the same one cut for swapping, is a new game.
void TestFrameGame::openImageAndJigsawStopTheClock()
{
    Played g;
    const auto shown = [&g] {
        const app::IClockFace& c = g.Frame->Clock();
        return QString::asprintf("%d:%02d:%02d", c.Hours(), c.Minutes(), c.Seconds());
    };
    g.Frame->Command(CM_SCRAMBLE);
    g.Ticks.Advance(5000);
    g.Frame->ClockTick();
    QCOMPARE(shown(), QString("0:00:05"));
    g.Choose(g.Picture("new.bmp", 300, 200));
    g.Frame->Command(CM_OPENIMAGE);
    QVERIFY(!g.Frame->ClockRunning());
    QCOMPARE(shown(), QString("0:00:00"));

    g.Frame->Command(CM_SCRAMBLE);
    g.Ticks.Advance(7000);
    g.Frame->ClockTick();
    g.Frame->Command(CM_JIGSAW);
    QVERIFY(!g.Frame->ClockRunning());
    QCOMPARE(shown(), QString("0:00:00"));
    QVERIFY(g.Board().NotPlaying);
}

void TestFrameGame::jigsawPictureGameThenAlphabet()
{
    Played g;
    const QString path = g.Picture("jig.bmp", 600, 450);
    g.Choose(path);
    g.Frame->Command(CM_JIGSAW);
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Picture));
    QCOMPARE(g.Board().PuzzleType, std::uint8_t(engine::Jigsaw));
    QVERIFY(g.Checked(CM_JIGSAW) && !g.Checked(CM_SLIDING));
    g.Frame->Command(CM_SCRAMBLE);
    QVERIFY(!g.Board().NotPlaying);

    g.Frame->Command(CM_ALPHABET);
    QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Alphabet));
    QCOMPARE(g.Board().PuzzleType, std::uint8_t(engine::Sliding));
    QVERIFY(g.Window().Bitmap.isNull());
    QVERIFY(!g.Frame->PictureName());
    QCOMPARE(g.Frame->Bars().MessageLabel()->text(), QString(" "));
    QVERIFY(g.Board().NotPlaying);
    QVERIFY(!g.Frame->ClockRunning());
}

void TestFrameGame::scrambleThenArrowsMovePieces()
{
    Played g;
    g.Frame->Action(CommandOfSize(4))->trigger();
    QCOMPARE(g.Board().PiecesX, 4);
    QTest::keyClick(g.Frame.get(), Qt::Key_F2);
    QVERIFY(!g.Board().NotPlaying);
    QVERIFY(g.Frame->ClockRunning());
    QCOMPARE(g.Frame->Clock().Seconds(), 0);
    const QString misplaced = g.Frame->Bars().IncorrectLabel()->text();
    QVERIFY(misplaced.startsWith("Incorrect pieces: "));

    // Each arrow moves a piece next to the empty cell into it, whichever
    // widget of the frame has the keyboard.
    int moves = 0;
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        const QPoint before = g.Empty();
        QWidget* target = moves % 2 ? static_cast<QWidget*>(g.Frame.get()) : g.Frame->Bars().ToolBar()->widget();
        QTest::keyClick(target, Qt::Key(key));
        if (g.Empty() != before)
            ++moves;
    }
    QVERIFY(moves >= 2);
    g.Ticks.Advance(2500);
    g.Frame->ClockTick();
    QCOMPARE(g.Frame->Clock().Seconds(), 2);
}

void TestFrameGame::solvedLetterGameEntersBestTimes()
{
    Played g;
    // A scramble, then the moves that undo it: the board's own solved test
    // ends the game.
    g.Frame->Command(CM_SCRAMBLE);
    g.Ticks.Advance(75000);
    g.Frame->ClockTick();
    g.Prompts.Texts.push_back(QString("Ann"));
    g.Prompts.Dialogs.push_back([](QDialog&) { return int(QDialog::Accepted); });
    // Solving by hand from a random scramble is long; put the board one move
    // from home instead and let the last move run through the board.
    engine::Board& b = g.Board();
    b.Unscramble();
    b.NotPlaying = false;
    const QPoint empty = g.Empty();
    QVERIFY(empty.x() == b.PiecesX - 1 && empty.y() == b.PiecesY - 1);
    QVERIFY(b.KeyMove(engine::Direction::Right) || b.KeyMove(engine::Direction::Down));  // one step away
    QVERIFY(!b.NotPlaying);
    const bool wentRight = g.Empty().x() != b.PiecesX - 1;
    QTest::keyClick(g.Frame.get(), wentRight ? Qt::Key_Left : Qt::Key_Up);
    QVERIFY(b.NotPlaying);
    QVERIFY(!g.Frame->ClockRunning());
    QCOMPARE(g.Frame->Clock().Minutes(), 1);
    QCOMPARE(g.Frame->Clock().Seconds(), 15);
    QCOMPARE(g.Prompts.Records.at(0).kind, QString("text"));
    QCOMPARE(g.Prompts.Records.at(1).kind, QString("dialog"));
    QVERIFY(QFile::exists(g.Dir.path() + "/Scores/Times.ini"));
    QFile times(g.Dir.path() + "/Scores/Times.ini");
    QVERIFY(times.open(QIODevice::ReadOnly));
    QCOMPARE(times.readAll(), QByteArray("[Alphabet]\r\n0= 3~ 3 (9 pieces)~Ann~75\r\n"));
}

void TestFrameGame::anotherActiveWindowPausesTheClock()
{
    Played g;
    QVERIFY(g.Active);
    g.Frame->Command(CM_SCRAMBLE);
    g.Ticks.Advance(3200);
    g.Frame->ClockTick();
    QWidget other;
    other.setWindowTitle("elsewhere");
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!g.Frame->ClockRunning());
    g.Ticks.Advance(45000);
    g.Frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.Frame.get()));
    QVERIFY(g.Frame->ClockRunning());
    g.Ticks.Advance(1000);
    g.Frame->ClockTick();
    QCOMPARE(g.Frame->Clock().Seconds(), 4);
    QCOMPARE(g.Frame->Clock().Minutes(), 0);

    // A floating bar is part of the frame: working with it keeps the clock going.
    g.Frame->Bars().Float();
    QDockWidget* bar = g.Frame->Bars().ToolBar();
    bar->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(bar));
    QVERIFY(g.Frame->ClockRunning());
    // Leaving the bar for another program's window pauses it.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!g.Frame->ClockRunning());
    bar->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(bar));
    QVERIFY(g.Frame->ClockRunning());
}

// The thumbnail is one of the game's windows: shown, it does not take the
// keyboard from the frame, and where a compositor makes it active anyway
// (Wayland) the clock goes on and the arrows still move the board.
void TestFrameGame::thumbnailLeavesTheKeyboardAndTheClockToTheGame()
{
    Played g;
    g.Choose(g.Picture("cat.bmp", 320, 240));
    g.Frame->Command(CM_OPENIMAGE);
    g.Frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.Frame.get()));
    g.Frame->Command(CM_SCRAMBLE);
    QVERIFY(g.Frame->ClockRunning());

    g.Frame->Command(CM_THUMBNAIL);
    QWidget* thumbnail = g.Frame->Thumbnail();
    QVERIFY(thumbnail && thumbnail->isVisible());
    QVERIFY(thumbnail->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(thumbnail->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(QApplication::activeWindow(), g.Frame.get());

    QApplication::setActiveWindow(thumbnail);  // as a compositor may
    QCOMPARE(QApplication::activeWindow(), thumbnail);
    QVERIFY(g.Frame->ClockRunning());
    const int moves = g.Board().History.Moves();
    const QPoint empty = g.Empty();
    const int key = empty.x() > 0 ? Qt::Key_Right : Qt::Key_Left;
    QTest::keyClick(thumbnail, Qt::Key(key));
    QCOMPARE(g.Board().History.Moves(), moves + 1);
    // And it hands the keyboard back to the frame, for the menus, where the
    // compositor lets it.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), g.Frame.get());

    // Another program's window still pauses it.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(!g.Frame->ClockRunning());
    QApplication::setActiveWindow(g.Frame.get());
    QVERIFY(g.Frame->ClockRunning());
}

QTEST_MAIN(TestFrameGame)
#include "test_frame_game.moc"
