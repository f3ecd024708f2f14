// Start-up with the window first: the picture or game of the last run comes
// back after the frame is shown, under the wait cursor, ending in the state
// a start that loads it first ends in; the restored picture follows the
// size the window really gets until the player zooms; and the game in
// progress at exit comes back at the next start.
#include "app/startup.h"
#include "app/frame_bars.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "frame_doubles.h"
#include "platform/profile.h"
#include "real_frame.h"
#include "started_frame.h"
#include "support/files.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using frame_test::MakeBandedPicture;
using frame_test::StartedFrame;
using testing_support::ScriptedPrompts;
using namespace app;

namespace {

QByteArray Ini(const QString& picture, const QByteArray& more = {})
{
    return "[PIKORA]\nTYPE=3\nFILE=" + picture.toUtf8() + "\n" + more;
}

// What a player sees of a started frame.
struct Seen {
    explicit Seen(const app::TMyWindow& frame)
    {
        const engine::Board& b = frame.Rules();
        const view::TPuzzle& w = frame.BoardWindow();
        QVERIFY(frame.centralWidget() == &w);
        Board = QString("%1x%2 home %3,%4 kind %5 type %6 rect %7,%8,%9,%10 picture %11x%12")
                    .arg(b.PiecesX)
                    .arg(b.PiecesY)
                    .arg(b.EmptyX)
                    .arg(b.EmptyY)
                    .arg(b.GameKind)
                    .arg(b.PuzzleType)
                    .arg(w.Look.BoardRect.left)
                    .arg(w.Look.BoardRect.top)
                    .arg(w.Look.BoardRect.right)
                    .arg(w.Look.BoardRect.bottom)
                    .arg(w.Bitmap.width())
                    .arg(w.Bitmap.height());
        Picture = frame.PictureName().value_or("<none>");
        Status = frame.Bars().MessageLabel()->text() + "|" + frame.Bars().PiecesLabel()->text() + "|" + frame.Bars().IncorrectLabel()->text();
        for (int id : {CM_SLIDING, CM_JIGSAW, CM_ALPHABET, CM_NUMERIC, CM_3DEFFECT, CM_FITIN, CM_CUSTOMPIECES})
            Checks += frame.Action(id)->isChecked() ? '1' : '0';
        for (int id : {CM_SAVEGAME, CM_NORMAL, CM_ZOOMIN, CM_THUMBNAIL, CM_SETFONT, CM_SETEMPTY})
            Enabled += frame.Action(id)->isEnabled() ? '1' : '0';
        Recent = frame.Recent().Text(0).value_or("<none>");
        Pixels = const_cast<QWidget*>(frame.centralWidget())->grab().toImage();
    }
    QString Board, Picture, Status, Checks, Enabled, Recent;
    QImage Pixels;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void windowComesBeforeThePicture();
    void loadRunsUnderTheWaitCursor();
    void sameStateAsLoadingFirst_data();
    void sameStateAsLoadingFirst();
    void pictureFollowsTheWindowItGets_data();
    void pictureFollowsTheWindowItGets();

    void gameInProgressComesBackWithItsClock();
    void noGameInProgressKeepsNothing_data();
    void noGameInProgressKeepsNothing();
    void keptGameThatCannotComeBackIsDropped_data();
    void keptGameThatCannotComeBackIsDropped();
    void fileOnTheCommandLineLeavesTheKeptGameForLater();
    void unreadableFileOnTheCommandLineLeavesTheKeptGame();
};

void TestStartup::windowComesBeforeThePicture()
{
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/late.bmp");
    testing_support::Put(dir.path() + "/pikora.ini", Ini(picture, "PIECESX=4\nPIECESY=4\n"));
    StartedFrame game(prompts, dir.path());
    QVERIFY(game.Exposed);
    // Shown, and the board already has its size, but no picture yet.
    QVERIFY(!game.Frame->StartUp().Finished());
    QVERIFY(game.Window().Bitmap.isNull());
    QVERIFY(game.Frame->Model().Picture().isNull());
    QCOMPARE(game.Board().PiecesX, 4);
    QCoreApplication::processEvents();  // the paints of showing are over
    game.Frame->StartUp().FinishWhenShown();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!game.Frame->StartUp().Finished());  // not before a paint
    game.Frame->centralWidget()->repaint();   // the first paint, as the window system asks for it
    QVERIFY(!game.Frame->StartUp().Finished());  // nor inside it
    QCoreApplication::sendPostedEvents();
    QVERIFY(game.Frame->StartUp().Finished());
    QCOMPARE(game.Frame->PictureName(), std::optional<QString>(picture));
    QCOMPARE(game.Window().Bitmap.size(), QSize(320, 240));
    QVERIFY(game.Frame->Action(CM_THUMBNAIL)->isEnabled());
    QVERIFY(prompts.Messages().isEmpty());
}

void TestStartup::loadRunsUnderTheWaitCursor()
{
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/wait.bmp");
    testing_support::Put(dir.path() + "/pikora.ini", Ini(picture));
    app::FrameSeams seams;
    platform::ManualTickSource ticks;
    engine::ClockSeededRandom random(3);
    seams.Ticks = &ticks;
    seams.Random = &random;
    seams.Prompts = &prompts;
    seams.ProgramDirectory = dir.path() + "/";
    auto frame = std::make_unique<app::TMyWindow>(nullptr, "Pikora", std::move(seams));
    frame->StartUp().WindowFirst(std::nullopt);
    frame->SetupWindow();
    QVERIFY(frame->Model().Picture().isNull());
    frame->show();
    // Every picture the game takes from here on.
    int opened = 0;
    QObject::connect(&frame->Model(), &app::Game::pictureChanged, frame.get(), [&] {
        if (!frame->Model().Picture().isNull())
            ++opened;
    });
    {
        testing_support::CursorWatch watch(frame->Model(), frame->BoardWindow());  // the settings are no read of a file
        frame->StartUp().Finish();
        QCOMPARE(frame->Model().Picture().size(), QSize(320, 240));
        QCOMPARE(opened, 1);
        QVERIFY(watch.Seen > 0);
        QVERIFY(watch.AlwaysWaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
    frame->StartUp().Finish();  // once only
    QCOMPARE(opened, 1);
}

void TestStartup::sameStateAsLoadingFirst_data()
{
    QTest::addColumn<QByteArray>("settings");  // "@" stands for the picture's path
    QTest::addRow("jigsaw 4 x 4") << QByteArray("TYPE=3\nGAME=2\nFILE=@\nPIECESX=4\nPIECESY=4\n");
    QTest::addRow("sliding 5 x 6, home inside, 3D")
        << QByteArray("TYPE=3\nGAME=1\nFILE=@\nPIECESX=5\nPIECESY=6\nEMPTYX=1\nEMPTYY=4\n3D=1\nFALSE=1\n");
    QTest::addRow("fit in window") << QByteArray("TYPE=3\nFILE=@\nPIECESX=3\nPIECESY=7\nFITIN=1\n");
    QTest::addRow("picture gone") << QByteArray("TYPE=3\nGAME=2\nFILE=@.gone.bmp\nPIECESX=6\nPIECESY=6\n");
    QTest::addRow("picture game without a picture") << QByteArray("TYPE=3\nPIECESX=4\nPIECESY=5\n");
    QTest::addRow("numbers") << QByteArray("TYPE=2\nPIECESX=4\nPIECESY=4\nCOLOR=255\n");
}

// The same settings, once loaded before the frame is shown and once after.
void TestStartup::sameStateAsLoadingFirst()
{
    QFETCH(QByteArray, settings);
    QTemporaryDir first, later;
    const QString picture = MakeBandedPicture(first.path() + "/p.bmp", 900, 500);
    settings.replace("@", picture.toUtf8());
    testing_support::Put(first.path() + "/pikora.ini", "[PIKORA]\n" + settings);
    testing_support::Put(later.path() + "/pikora.ini", "[PIKORA]\n" + settings);

    QStringList firstMessages;
    std::optional<Seen> loadedFirst;
    {
        frame_test::RealFrame game(5, first.path());
        loadedFirst.emplace(*game.Frame);
        firstMessages = game.Prompts.Messages();
    }
    ScriptedPrompts prompts;
    StartedFrame game(prompts, later.path());
    game.Frame->StartUp().Finish();
    const Seen loadedLater(*game.Frame);
    QCOMPARE(prompts.Messages(), firstMessages);
    QCOMPARE(loadedLater.Board, loadedFirst->Board);
    QCOMPARE(loadedLater.Picture, loadedFirst->Picture);
    QCOMPARE(loadedLater.Status, loadedFirst->Status);
    QCOMPARE(loadedLater.Checks, loadedFirst->Checks);
    QCOMPARE(loadedLater.Enabled, loadedFirst->Enabled);
    QCOMPARE(loadedLater.Recent, loadedFirst->Recent);
    QCOMPARE(loadedLater.Pixels, loadedFirst->Pixels);
}

void TestStartup::pictureFollowsTheWindowItGets_data()
{
    QTest::addColumn<bool>("zoomedFirst");
    QTest::addRow("not zoomed: fitted again") << false;
    QTest::addRow("zoomed by the player: left alone") << true;
}

// As under a window manager, which takes its title bar and panels from the
// maximized frame only after it has been shown.
void TestStartup::pictureFollowsTheWindowItGets()
{
    QFETCH(bool, zoomedFirst);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/tall.bmp", 1000, 800);
    testing_support::Put(dir.path() + "/pikora.ini", Ini(picture, "PIECESX=4\nPIECESY=4\n"));
    StartedFrame game(prompts, dir.path(), std::nullopt, QSize(900, 700));
    game.Frame->StartUp().Finish();
    const engine::Board& b = game.Board();
    const view::TPuzzle& w = game.Window();
    const auto bottomOfLastRow = [&b] { return b.Pieces[b.PiecesY - 1][0]->CellRect().bottom; };
    QVERIFY(bottomOfLastRow() <= w.height());
    if (zoomedFirst)
        game.Frame->Command(CM_ZOOMOUT);
    const engine::TRect before = w.Look.BoardRect;

    game.Frame->resize(900, 450);
    QCoreApplication::processEvents();
    QVERIFY(w.height() < 450);
    if (zoomedFirst) {
        QCOMPARE(w.Look.BoardRect, before);
    } else {
        QVERIFY2(bottomOfLastRow() <= w.height(),
                 qPrintable(QString("last row ends at %1 of %2").arg(bottomOfLastRow()).arg(w.height())));
        QVERIFY(w.Look.BoardRect.right <= w.width());
        QVERIFY(w.Look.BoardRect.Height() < before.Height());
    }
}

// ---- The game in progress at exit -------------------------------------------

// Plays a game on the picture in a first frame and exits it with the game in
// progress, so that it is kept; setUp runs before the scramble, and the
// clock is let run for seconds. The cells and the clock as the game was
// left; no cells when the exit did not go through.
namespace {

struct KeptGame {
    QStringList Cells;
    QString Clock;
};

KeptGame KeepAGame(ScriptedPrompts& prompts, const QString& folder, const QString& picture, int seconds = 0,
                      const std::function<void(StartedFrame&)>& setUp = {})
{
    StartedFrame game(prompts, folder, picture);
    game.Frame->StartUp().Finish();
    if (setUp)
        setUp(game);
    game.Frame->Command(CM_SCRAMBLE);
    if (seconds > 0)
        game.Seconds(seconds);
    KeptGame kept{game.Cells(), game.Clock()};
    if (!game.Exit())
        return {};
    return kept;
}

} // namespace

void TestStartup::gameInProgressComesBackWithItsClock()
{
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/kept.bmp");
    const KeptGame kept = KeepAGame(prompts, dir.path(), picture, 75, [](StartedFrame& game) {
        game.Frame->Command(CommandOfSize(4));
        game.Frame->Command(CM_JIGSAW);
    });
    QCOMPARE(kept.Clock, QString("0:01:15"));
    const QStringList& cells = kept.Cells;
    QVERIFY(!cells.isEmpty());
    QVERIFY(QFileInfo(dir.path() + "/resume.pkr").isFile());
    prompts.Clear();  // the exit question

    StartedFrame game(prompts, dir.path());
    game.Frame->StartUp().Finish();
    QVERIFY(!game.Board().NotPlaying);
    QCOMPARE(game.Cells(), cells);
    QCOMPARE(game.Board().PuzzleType, std::uint8_t(engine::Jigsaw));
    QCOMPARE(game.Frame->PictureName(), std::optional<QString>(picture));
    QCOMPARE(game.Window().Bitmap.size(), QSize(320, 240));
    QCOMPARE(game.Clock(), QString("0:01:15"));
    QVERIFY(game.Frame->ClockRunning());
    game.Seconds(5);
    QCOMPARE(game.Clock(), QString("0:01:20"));
    // No file of the player's: not the saved-game name, not a recent file;
    // it stays until its game ends, so a crash of the resumed game loses nothing.
    QVERIFY(!game.Frame->GameFileName());
    for (int slot = 0; slot < app::RecentFileList::Slots; ++slot)
        QVERIFY(!game.Frame->Recent().Text(slot).value_or("").contains("resume"));
    QVERIFY(QFile::exists(dir.path() + "/resume.pkr"));
    QVERIFY(prompts.Messages().isEmpty());
}

void TestStartup::noGameInProgressKeepsNothing_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::addRow("picture, never scrambled") << QList<int>{};
    QTest::addRow("scrambled, then started again") << QList<int>{CM_SCRAMBLE, CM_UNSCRAMBLE};
    QTest::addRow("scrambled, then letters") << QList<int>{CM_SCRAMBLE, CM_ALPHABET};
}

void TestStartup::noGameInProgressKeepsNothing()
{
    QFETCH(QList<int>, commands);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/none.bmp");
    // A kept game of an earlier run, taken back at this start.
    {
        StartedFrame game(prompts, dir.path(), picture);
        game.Frame->StartUp().Finish();
        game.Frame->Command(CM_SCRAMBLE);
        QVERIFY(game.Exit());
    }
    StartedFrame game(prompts, dir.path());
    game.Frame->StartUp().Finish();
    QVERIFY(!game.Board().NotPlaying);
    game.Frame->Command(CM_UNSCRAMBLE);
    for (int command : commands)
        game.Frame->Command(command);
    QVERIFY(game.Exit());
    QVERIFY(!QFile::exists(dir.path() + "/resume.pkr"));
}

void TestStartup::keptGameThatCannotComeBackIsDropped_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::addRow("cut short") << "cut" << "Unable to read the file.";
    QTest::addRow("no saved game") << "text" << "This is not a Pikora file.";
}

// Dropped with the message Load game gives; the start goes on as it would
// without it, and the same message is not shown twice.
void TestStartup::keptGameThatCannotComeBackIsDropped()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/gone.bmp");
    const QString kept = dir.path() + "/resume.pkr";
    {
        StartedFrame game(prompts, dir.path(), picture);
        game.Frame->StartUp().Finish();
        game.Frame->Command(CommandOfSize(5));
        game.Frame->Command(CM_SCRAMBLE);
        QVERIFY(game.Exit());
    }
    if (damage == "cut")
        testing_support::Put(kept, testing_support::Get(kept).left(100));
    else
        testing_support::Put(kept, "not a game at all, but long enough to be read as one... " + QByteArray(400, 'x'));
    prompts.Clear();

    StartedFrame game(prompts, dir.path());
    game.Frame->StartUp().Finish();
    QCOMPARE(prompts.Messages(), QStringList{QString(message).replace("@", picture.left(50))});
    // Nothing else is asked: a start does not send the player looking for a
    // picture before he has done anything.
    QCOMPARE(prompts.Records.size(), std::size_t(1));
    QVERIFY(game.Board().NotPlaying);
    QVERIFY(!QFile::exists(kept));
    QCOMPARE(game.Clock(), QString("0:00:00"));
    QVERIFY(!game.Frame->ClockRunning());
    QVERIFY(!game.Frame->GameFileName());
    QCOMPARE(game.Board().PiecesX, 5);  // the settings' board
    QCOMPARE(game.Frame->PictureName(), std::optional<QString>(picture));  // the settings' picture
    QCOMPARE(game.Window().Bitmap.size(), QSize(320, 240));
}

void TestStartup::fileOnTheCommandLineLeavesTheKeptGameForLater()
{
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/kept.bmp");
    const QString other = MakeBandedPicture(dir.path() + "/other.bmp", 200, 100);
    QVERIFY(!KeepAGame(prompts, dir.path(), picture).Cells.isEmpty());
    prompts.Clear();
    StartedFrame game(prompts, dir.path(), other);
    game.Frame->StartUp().Finish();
    QCOMPARE(game.Frame->PictureName(), std::optional<QString>(other));
    QCOMPARE(game.Window().Bitmap.size(), QSize(200, 100));
    QVERIFY(game.Board().NotPlaying);
    QVERIFY(prompts.Messages().isEmpty());
    // Opening a file starts no game: the kept one stays for the next plain start.
    QVERIFY(QFile::exists(dir.path() + "/resume.pkr"));
    QVERIFY(game.Exit());
    StartedFrame plain(prompts, dir.path());
    plain.Frame->StartUp().Finish();
    QCOMPARE(plain.Frame->PictureName(), std::optional<QString>(picture));
    QVERIFY(!plain.Board().NotPlaying);
}

// A file that cannot be opened takes nothing's place: the start goes on as
// without it, and the kept game comes back.
void TestStartup::unreadableFileOnTheCommandLineLeavesTheKeptGame()
{
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/kept.bmp");
    const QStringList cells = KeepAGame(prompts, dir.path(), picture, 9).Cells;
    QVERIFY(!cells.isEmpty());
    prompts.Clear();
    const QString missing = dir.path() + "/missing.jpg";
    StartedFrame game(prompts, dir.path(), missing);
    game.Frame->StartUp().Finish();
    QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + missing.left(50) + "."});
    QVERIFY(!game.Board().NotPlaying);
    QCOMPARE(game.Cells(), cells);
    QCOMPARE(game.Clock(), QString("0:00:09"));
    QCOMPARE(game.Frame->PictureName(), std::optional<QString>(picture));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
