// The main frame: it wires the game, the board window (its central widget)
// and the collaborators below together, starts up and closes, ends a game,
// and runs the game's commands by their rows in the command table.
#pragma once

#include "app/frame_seams.h"
#include "app/game.h"
#include "app/parts.h"
#include "app/recent_files.h"
#include "app/recent_menu_items.h"

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace pictures {
class TOrgWindow;
}
namespace platform {
class NormalPlacement;
class Profile;
}
namespace view {
class TPuzzle;
}

namespace app {

class AssistCommands;
class BoardOptions;
class CommandActions;
class FrameBars;
class FrameEvents;
class GameClock;
class GameKeeper;
class HelpMenu;
class PlayerExtras;
class Startup;

struct CommandRow;

class TMyWindow : public QMainWindow {
    Q_OBJECT
public:
    TMyWindow(QWidget* parent, const QString& title, FrameSeams seams = {});
    ~TMyWindow() override;

    // Restores the previous state; runs once, before the frame is shown.
    void SetupWindow();

    Startup& StartUp() const { return *Start; }  // what comes back at the start, and when
    // A file dropped or handed over by a second start, once its start is over.
    void OpenHandedFile(const QString& path);
    // The game in progress, kept for the next start.
    GameKeeper& Keeper() const { return *Kept; }

    // Runs a command as the menu would (enabled or not, like a message),
    // by its row in the command table; the one enabling routine for all.
    void Command(int id);
    void EnableCommands();
    QAction* Action(int id) const;
    QMenu* GameMenu() const;

    // The game (the board, its picture and history) and the window that shows it.
    Game& Model() const { return *GameModel; }
    engine::Board& Rules() const { return GameModel->Board(); }
    view::TPuzzle& BoardWindow() const { return *BoardView; }
    const std::optional<QString>& PictureName() const { return PictureNameValue; }
    const std::optional<QString>& GameFileName() const { return GameFileNameValue; }
    // For a test of a picture without a name.
    void SetPictureName(std::optional<QString> name) { PictureNameValue = std::move(name); }
    const RecentFileList& Recent() const { return RecentFiles; }
    const QString& ProgramDirectory() const { return ProgramDir; }
    const QString& LastPlayerName() const { return NameBuffer; }
    // The geometry the frame takes when it is not maximised.
    QRect NormalGeometry() const;
    void RefreshSizeChecks();
    void RefreshStatus();

    // The collaborators, each in a file of its own.
    FrameBars& Bars() const { return *BarsOwn; }  // the toolbar, the Timer bar, the panes
    IClockFace& Clock() const { return *ClockFace; }
    bool ClockRunning() const;
    void ClockTick();  // the clock's timer, callable directly by tests
    pictures::TOrgWindow* Thumbnail() const { return ThumbnailWindow; }  // null while not shown
    AssistCommands& Assist() const { return *Assists; }  // Hint and Solve
    HelpMenu& HelpPages() const { return *Helps; }       // the manual, the product page, About
    PlayerExtras& Extras() const { return *Extra; }  // Pause, hidden clock, glides, statistics

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The command table's rows run the handlers and read the conditions below.
    friend std::vector<CommandRow> MakeCommandRows();

    // Shared steps of the commands.
    bool OpenPictureFile(const QString* name);
    void StartTileGame(int kind);
    void RestartPicture();
    void RefreshTypeChecks();
    void ToggleFitIn();
    void ToggleThumbnail();
    const QString& SettingsPath() const { return SettingsFile; }
    // A file from the command line or a drop: a picture opens as Open image, a
    // saved game loads as Load game, else Open image's message; true if opened.
    bool OpenGivenFile(const QString& path);

    bool CanClose();
    // The settings file (main_window_settings.cpp): read once by SetupWindow,
    // written once as the frame goes (at the accepted close, or in the
    // destructor of a frame never closed); a failed write is told in owner.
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

    void PieceMoved();
    void PuzzleSolved();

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
    void CmNormal();
    void CmZoom(int direction);
    void CmStatusBar();
    void SetEmptyHome(int column, int row);
    void RefreshAssistCommands();
    // Gives the thumbnail, when shown, the board's present picture.
    void RefreshThumbnail();
    bool IsEnabled(int id) const;
    bool ClipboardOffersPicture() const;
    bool IsClipboardPicture() const;
    std::optional<QString> BestTimesList() const;
    std::optional<QString> RunOpenPicture(const QString& folder);

    std::unique_ptr<platform::IPrompts> OwnPrompts;  // when none is handed in
    platform::IPrompts& Ask;
    QString ProgramDir;  // the data folder (Scores), with its "/"
    QString SettingsFile;
    std::unique_ptr<IBestTimes> BestTimes;
    std::unique_ptr<IClockFace> ClockFace;
    std::unique_ptr<ISoundPlayer> Sound;
    platform::SaveHook SaveFaults;  // handed to every writer of a player's file
    std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> OpenDialog;
    std::optional<QString> PictureNameValue;
    std::optional<QString> GameFileNameValue;
    QString NameBuffer;  // the last name entered during this run
    RecentMenuItems RecentItems;
    RecentFileList RecentFiles{RecentItems};
    std::optional<QString> RestoredPicture;  // the settings' FILE of a picture game
    bool FitPending = false;  // refit a start's picture to the window until the player zooms
    bool SetUp = false;
    bool SettingsWritten = false;  // at the accepted close, so not again as the frame goes

    // The frame's children, made by its constructor.
    Game* GameModel = nullptr;
    view::TPuzzle* BoardView = nullptr;  // the central widget
    GameClock* GameTime = nullptr;
    CommandActions* Commands = nullptr;
    FrameBars* BarsOwn = nullptr;
    Startup* Start = nullptr;
    AssistCommands* Assists = nullptr;
    FrameEvents* Events = nullptr;  // the application-wide filter
    GameKeeper* Kept = nullptr;
    PlayerExtras* Extra = nullptr;
    HelpMenu* Helps = nullptr;
    platform::NormalPlacement* Placement = nullptr;
    pictures::TOrgWindow* ThumbnailWindow = nullptr;  // while it is shown
    std::unique_ptr<BoardOptions> Options;
};

} // namespace app
