// The main frame: menus, the dockable toolbar and "Timer" bar, the status
// bar, the game clock, the end of a game and the game commands. The board
// is its central widget; every command reaches the frame as a QAction whose
// data() is the command number.
#pragma once

#include "app/frame_seams.h"
#include "app/game.h"
#include "app/parts.h"
#include "app/recent_files.h"
#include "app/solve_player.h"
#include "platform/prompts.h"

#include <QDate>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QBoxLayout;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QDockWidget;
class QFileDialog;
class QLabel;
class QMenu;

namespace dialogs {
class HelpViewer;
}
namespace engine {
class IRandomSource;
}
namespace platform {
class NormalPlacement;
}
namespace pictures {
class TOrgWindow;
}
namespace scores {
class Statistics;
struct GameKey;
}
namespace platform {
class ITickSource;
class Profile;
struct FontDescription;
}
namespace view {
class TPuzzle;
}

namespace app {

class FrameBars;
class FrameEvents;
class GameClock;
class PausePanel;
class Startup;

struct CommandRow;

// The frame also keeps the recent-files items of its "&Game" menu.
class TMyWindow : public QMainWindow, private IRecentMenu {
    Q_OBJECT
public:
    TMyWindow(QWidget* parent, const QString& title, FrameSeams seams = {});
    ~TMyWindow() override;

    // Restores the previous state; runs once, before the frame is shown.
    void SetupWindow();

    // Start-up with the window first (main_window_startup.cpp). Called
    // before SetupWindow, it leaves the picture or game to come back (the
    // file named on the command line, the game kept at the last exit, the
    // settings' picture) to FinishStartup, which FinishStartupWhenShown
    // runs once the frame has been painted. Without it SetupWindow loads
    // them itself.
    void StartWindowFirst(std::optional<QString> file);
    void FinishStartupWhenShown();
    void FinishStartup();
    bool StartupFinished() const;
    // What the command line and a drop do with a file: a picture opens as
    // Open image opens it, a saved game loads as Load game loads it, and
    // anything else gets Open image's message. True when the file was opened.
    bool OpenGivenFile(const QString& path);
    // A file dropped or handed over by a second start, once its start is over.
    void OpenHandedFile(const QString& path);
    // The game in progress comes back from here at the next start; it is
    // kept at exit, a short while after each move, and when the session
    // ends or a signal asks the program to, and stays until its game ends.
    QString KeptGamePath() const { return StateDir + "resume.pkr"; }
    // True when the game in progress is kept (or there is none to keep).
    bool KeepGameInProgress();
    // The keeping a short while after a move (the timer's slot).
    void AutoKeepNow();
    bool AutoKeepPending() const;
    // The session is ending, or a signal asks the program to end: the game
    // and the settings are kept as at exit, without a word.
    void KeepAtSessionEnd();
    // The player's folder cannot be written: nothing is kept this run.
    void KeepNothing();

    // Shared steps of the commands.
    bool OpenPictureFile(const QString* name);
    void StartTileGame(int kind);
    void RestartPicture();
    void RefreshSizeChecks();
    void RefreshTypeChecks();
    void RefreshStatus();
    void DockToolbarTop();
    void ToggleFitIn();
    void ToggleThumbnail();
    void DockToolbarLeft();
    void FloatBars();

    // The one enabling routine for every command.
    void EnableCommands();
    // Runs a command as the menu would (enabled or not, like a message),
    // by its row in the command table.
    void Command(int id);
    QAction* Action(int id) const;

    // What the frame shows and keeps, for the other commands and the tests.
    // The game (the board, its picture and history) and the window that shows it.
    Game& Model() const { return *GameModel; }
    engine::Board& Rules() const { return GameModel->Board(); }
    view::TPuzzle& BoardWindow() const { return *BoardView; }
    IClockFace& Clock() const { return *ClockFace; }
    const std::optional<QString>& PictureName() const { return PictureNameValue; }
    const std::optional<QString>& GameFileName() const { return GameFileNameValue; }
    const RecentFileList& Recent() const { return RecentFiles; }
    // The thumbnail window while it is shown, else null.
    pictures::TOrgWindow* Thumbnail() const { return ThumbnailWindow; }
    dialogs::HelpViewer* HelpViewer() const { return Help; }
    // The geometry the frame takes when it is not maximised.
    QRect NormalGeometry() const;
    // The product page the Web site command opens; empty when the settings
    // name none, and the command shows the manual instead.
    const QString& WebSite() const { return WebSiteAddress; }
    // For the commands that bring a picture of their own (paste, load game).
    void SetPictureName(std::optional<QString> name) { PictureNameValue = std::move(name); }
    const QString& ProgramDirectory() const { return ProgramDir; }
    QString SettingsPath() const { return ConfigDir + "pikora.ini"; }
    QDockWidget* ToolBar() const;
    QDockWidget* TimerBar() const;
    QMenu* GameMenu() const { return GameMenuPtr; }
    QLabel* MessageLabel() const;
    QLabel* PiecesLabel() const;
    QLabel* IncorrectLabel() const;
    QLabel* MovesLabel() const;
    bool ClockRunning() const;
    const QString& LastPlayerName() const { return NameBuffer; }

    // Beside the written commands (main_window_players.cpp): the player's
    // pause, the hidden clock, pieces that glide, the games' statistics.
    bool Paused() const { return PlayerPaused; }
    PausePanel* PauseCover() const { return Cover; }
    bool ClockShown() const { return !ClockHidden; }
    bool MovesAnimated() const { return AnimateMoves; }
    scores::Statistics& Statistics();

    // The clock's window-timer tick and the activation changes, callable
    // directly by tests.
    void ClockTick();  // the clock's timer
    void FocusGained();
    void FocusLost();

    // Solve at play (main_window_assist.cpp): the timer's frame, callable
    // directly by tests, and whether a solution is being played.
    void SolveTick();
    bool Solving() const;

    // The congratulations text for a final time.
    static QString CongratulationsText(int h, int m, int s);
    // The file name Save game proposes (see CmSaveGame).
    static QString ProposedSaveName(const std::optional<QString>& gameFile, const std::optional<QString>& picture,
                                    int gameKind);

protected:
    void closeEvent(QCloseEvent* event) override;
    // One picture or saved game dropped from a file manager (main_window_drop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The command table's rows run the handlers and read the conditions below.
    friend std::vector<CommandRow> MakeCommandRows();

    bool CanClose();
    void BuildActions();
    void BuildMenus();
    // The action of a command, from its row; null for a number that is none.
    QAction* MakeAction(int id);
    QAction* CommandButtonAction(QAction* item);
    // The settings file: read once by SetupWindow, written once as the
    // frame goes (main_window_settings.cpp): when the close is accepted, or
    // in the destructor for a frame that was never closed. A write that
    // fails is told to the player, in a box owned by owner.
    void RestoreSettings();
    void RestoreBoard(const platform::Profile& ini);
    bool SaveSettings() const;
    void WriteSettingsAtExit(QWidget* owner);
    // What comes back after the settings (main_window_startup.cpp).
    void PrepareStart();
    void RestoreGame();
    // True when the kept game came back, or when nothing else can.
    bool ResumeKeptGame(const QString& path);
    void OpenRestoredPicture();
    void FitAfterResize();
    bool IsBar(const QWidget* widget) const;

    void PieceMoved();
    void PuzzleSolved();
    // A new game on the board replaces the kept one a moment later; an
    // ended one takes it away.
    void KeepAfterMove();
    void GameEnded();
    bool KeepGameQuietly();

    void CmScramble();
    void CmOpenImage();
    void CmSize(int n);
    void CmSliding();
    void CmJigsaw();
    void CmPaste();
    void CmLoadGame();
    void CmSaveGame();
    void CmBestTimes();
    void CmCustomPieces();
    void CmSetEmpty();
    void CmRecent(int slot);
    // remember: the file becomes GameFileName and a recent file, and a
    // picture that has moved is asked for (not so for the game kept at
    // exit, which is no file of the player's).
    bool LoadGameFile(const QString& path, bool remember = true);
    void AppendSeparator() override;
    void AppendItem(int command, const QString& text) override;
    void SetItemText(int command, const QString& text) override;
    void CmNormal();
    void CmZoom(int direction);
    void CmStatusBar();
    void CmShowFalse();
    void CmSetFont();
    void CmPiecesColor();
    void CmBackColor();
    void Cm3DEffect();
    void CmGrid();
    void CmSound();
    void CmHelp();
    void CmWebSite();
    void CmAbout();
    void CmHint();
    void CmSolve();
    // Hint's and Solve's answers, which may come a little after the command.
    void ConnectAssist();
    void CmUndo();
    void CmRedo();
    void CmPause();
    void EndPause();
    void CmHideClock();
    void SetClockHidden(bool hidden);
    void CmAnimate();
    void SetAnimateMoves(bool on);
    void CmStatistics();
    std::optional<scores::GameKey> StatisticsKey() const;
    QDate Today() const;
    void CountGameStarted();
    void CountGameFinished(int seconds);
    void StopSolving();
    void SetEmptyHome(int column, int row);
    // The label font's face, weight and style, and the labels' colour.
    void SetLabelFont(const platform::FontDescription& font, std::uint32_t color);
    void RefreshAssistCommands();
    // Gives the thumbnail, when shown, the board's present picture.
    void RefreshThumbnail();
    bool IsEnabled(int id) const;
    bool ClipboardOffersPicture() const;
    bool IsClipboardPicture() const;
    std::optional<QString> BestTimesList() const;
    std::optional<QString> RunOpenPicture(const QString& folder);
    static QString FolderOf(const QString& name);

    std::unique_ptr<platform::ITickSource> OwnTicks;
    std::unique_ptr<engine::IRandomSource> OwnRandom;
    platform::ITickSource* Ticks;
    engine::IRandomSource* Random;
    QString ProgramDir;
    QString ConfigDir;
    QString StateDir;
    Game* GameModel = nullptr;         // a child of the frame
    view::TPuzzle* BoardView = nullptr;  // the central widget
    std::unique_ptr<IBestTimes> BestTimes;
    std::unique_ptr<IClockFace> ClockFace;
    std::unique_ptr<ISoundPlayer> Sound;
    platform::SaveHook SaveFaults;  // handed to every writer of a player's file
    std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> OpenDialog;
    std::function<bool(const QUrl&)> OpenUrl;
    QUrl HelpContents;
    QString WebSiteAddress;
    pictures::TOrgWindow* ThumbnailWindow = nullptr;  // owned by the frame's window tree
    dialogs::HelpViewer* Help = nullptr;              // made on first use, closed with the frame
    platform::NormalPlacement* Placement = nullptr;   // watches the frame, owned by it
    // Each colour dialog keeps its own custom colours for the run.
    platform::CustomColors BackColors{};
    platform::CustomColors TileColors{};
    bool BackColorsFilled = false;
    RecentFileList RecentFiles{*static_cast<IRecentMenu*>(this)};
    bool TileColorsFilled = false;

    std::optional<QString> PictureNameValue;
    std::optional<QString> GameFileNameValue;
    QString NameBuffer;  // the last name entered during this run

    GameClock* GameTime = nullptr;  // a child of the frame
    std::map<int, QAction*> Actions;
    QMenu* GameMenuPtr = nullptr;
    QMenu* PiecesMenu = nullptr;
    QMenu* TypeMenu = nullptr;
    FrameBars* Bars = nullptr;  // a child of the frame
    bool SetUp = false;

    // Start-up (startup.h, main_window_startup.cpp).
    Startup* Start = nullptr;                // a child of the frame
    std::optional<QString> RestoredPicture;  // the settings' FILE of a picture game
    bool FitPending = false;     // refit a start's picture to the window until the player zooms

    SolvePlayer* Solver = nullptr;  // a child of the frame
    FrameEvents* Events = nullptr;  // the application-wide filter, a child of the frame

    bool SettingsWritten = false;  // at the accepted close, so not again as the frame goes

    // main_window_players.cpp
    bool PlayerPaused = false;
    PausePanel* Cover = nullptr;  // a child of the frame, made at the first pause
    bool ClockHidden = false;
    bool AnimateMoves = true;
    std::unique_ptr<scores::Statistics> Stats;  // made on first use
    std::function<QDate()> TodaySource;
    QTimer* AutoKeep = nullptr;   // single shot, restarted by each move
    bool KeptIsOurs = false;      // the kept game on disk is this run's (resumed or written)
    bool KeepingNothing = false;  // the player's folder cannot be written
    bool SessionEnding = false;   // kept for the session's end: the close asks nothing
};

} // namespace app
