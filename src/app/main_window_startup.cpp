// The frame's start-up after the settings: the window first, then the file
// named on the command line, the game kept at the last exit or the
// settings' picture; the refit of that picture once the window manager has
// given the frame its real size; and keeping a game in progress at exit.
#include "app/given_file.h"
#include "app/main_window.h"
#include "app/game_clock.h"
#include "view/puzzle.h"
#include "engine/types.h"
#include "pictures/picture_loader.h"
#include "platform/profile.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>
#include <utility>

namespace app {

namespace {

// Watches the board widget for the frame: its first paint and its resizes.
class BoardWatch final : public QObject {
public:
    BoardWatch(QWidget* board, std::function<void()> painted, std::function<void()> resized)
        : QObject(board), Painted(std::move(painted)), Resized(std::move(resized))
    {
        board->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && Painted) {
            std::exchange(Painted, nullptr)();
            if (!Resized)
                deleteLater();  // its one task done
        } else if (event->type() == QEvent::Resize && Resized)
            Resized();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Painted;
    std::function<void()> Resized;
};

// A frame never painted (started minimized) still gets its game after this long.
constexpr int UnpaintedStartMs = 1000;

} // namespace

void TMyWindow::StartWindowFirst(std::optional<QString> file)
{
    WindowFirst = true;
    StartFile = std::move(file);
}

// The end of RestoreSettings.
void TMyWindow::PrepareStart()
{
    setAcceptDrops(true);
    // Before anything is refitted: the board's own resize handling then runs
    // on a board the fit has already sized.
    new BoardWatch(BoardView, nullptr, [this] { FitAfterResize(); });
    if (WindowFirst)
        GameDeferred = true;
    else
        RestoreGame();
}

void TMyWindow::FinishStartupWhenShown()
{
    if (!GameDeferred)
        return;
    // Queued from the first paint, the load runs once that paint has been
    // put on the screen.
    new BoardWatch(BoardView, [this] { QTimer::singleShot(0, this, [this] { FinishStartup(); }); },
                    nullptr);
    QTimer::singleShot(UnpaintedStartMs, this, [this] { FinishStartup(); });
}

void TMyWindow::FinishStartup()
{
    if (!GameDeferred)
        return;
    GameDeferred = false;
    RestoreGame();
    EnableCommands();
}

void TMyWindow::RestoreGame()
{
    const QString kept = KeptGamePath();
    if (StartFile) {
        const QString file = *std::exchange(StartFile, std::nullopt);
        if (OpenGivenFile(file)) {
            QFile::remove(kept);  // the file named takes the kept game's place
            FitPending = true;
            return;
        }
        // The start goes on as it would have without the file.
        GameTime->Stop();
        GameTime->Reset();
        PictureNameValue.reset();
        GameFileNameValue.reset();
        RestoreBoard(platform::Profile::Load(SettingsPath()));
    }
    if (!QFileInfo(kept).isFile() || !ResumeKeptGame(kept))
        OpenRestoredPicture();
    FitPending = true;
}

void TMyWindow::OpenRestoredPicture()
{
    if (!RestoredPicture)
        return;
    const QString file = *RestoredPicture;
    PictureNameValue = file;
    if (OpenPictureFile(&file)) {  // one that cannot be read gives letters
        BoardView->Zoom(0);
        BoardView->SizeBoard();
        RefreshStatus();
    }
}

// Loaded as Load game loads a file, but it stays no file of the player's:
// it is neither GameFileName (Save game proposes the picture's name, as for
// any new game) nor a recent file, and it is gone once read.
bool TMyWindow::ResumeKeptGame(const QString& path)
{
    LoadGameFile(path, false);
    QFile::remove(path);
    // A game whose picture has gone would go on as blank tiles: dropped like
    // a damaged one, after the message that told why.
    const bool pictureLost = Rules().GameKind == engine::Picture && GameModel->Picture().isNull();
    if (!Rules().NotPlaying && !pictureLost)
        return true;
    const std::optional<QString> lost = pictureLost ? PictureNameValue : std::nullopt;
    GameTime->Stop();
    GameTime->Reset();
    PictureNameValue.reset();
    RestoreBoard(platform::Profile::Load(SettingsPath()));
    if (lost && RestoredPicture == lost) {
        // The same picture again would only repeat the message: this is
        // what a settings' picture that cannot be read gives.
        RestoredPicture.reset();
        StartTileGame(engine::Alphabet);
        return true;
    }
    return false;
}

bool TMyWindow::OpenGivenFile(const QString& path)
{
    switch (ClassifyGivenFile(path)) {
    case GivenFile::Picture: {
        // The steps of Open image after its dialog.
        PictureNameValue.reset();
        GameFileNameValue.reset();
        const bool opened = OpenPictureFile(&path);
        if (opened) {
            PictureNameValue = path;
            BoardView->Zoom(0);
            BoardView->SizeBoard();
            RefreshStatus();
        }
        RefreshTypeChecks();
        return opened;
    }
    case GivenFile::SavedGame:
        LoadGameFile(path);
        return !Rules().NotPlaying;
    case GivenFile::Other:
        break;
    }
    pictures::ReportUnableToOpen(this, path);
    return false;
}

// The window manager places the frame (title bar, panels) after it has been
// shown, so the size a start fitted its picture to may not be the one the
// player sees; until the player picks a zoom of his own, the picture follows.
void TMyWindow::FitAfterResize()
{
    // Bars floated or docked elsewhere give the board more room than its
    // picture was held for: read it again at the new size.
    GameModel->HoldFor(GameModel->HeldBoundNow());
    if (!FitPending || BoardView->Look.FitIn || Rules().GameKind != engine::Picture || GameModel->Picture().isNull())
        return;
    BoardView->Zoom(0);
    BoardView->SizeBoard();
}

void TMyWindow::KeepGameInProgress()
{
    if (GameDeferred)
        return;  // closed before its start was over: what was kept stays
    const QString kept = KeptGamePath();
    // A pasted picture cannot come back, so its game cannot either (Save
    // game is off for it too).
    if (Rules().NotPlaying || IsClipboardPicture()) {
        QFile::remove(kept);
        return;
    }
    const int seconds = ClockFace->Hours() * 3600 + ClockFace->Minutes() * 60 + ClockFace->Seconds();
    const std::optional<QString> picture = PictureNameValue;
    GameModel->SaveGame(kept, picture ? &*picture : nullptr, seconds);  // a failure is told by the board
}

} // namespace app
