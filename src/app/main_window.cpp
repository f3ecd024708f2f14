// The main frame of Pikora: it wires the game, its board window and the
// frame's collaborators together, starts up and closes, and runs a command
// by its row in the command table.
#include "app/main_window.h"
#include "pictures/thumbnail.h"
#include "platform/window_placement.h"
#include "view/puzzle.h"

#include "app/assist_commands.h"
#include "app/board_options.h"
#include "app/command_actions.h"
#include "app/command_table.h"
#include "app/file_drops.h"
#include "app/frame_helpers.h"
#include "app/frame_resources.h"
#include "app/frame_bars.h"
#include "app/frame_events.h"
#include "app/game_clock.h"
#include "app/game_keeper.h"
#include "app/help_menu.h"
#include "app/player_extras.h"
#include "app/solve_player.h"
#include "app/startup.h"
#include "app/game_window.h"
#include "dialogs/help_viewer.h"
#include "engine/random_source.h"
#include "engine/types.h"
#include "platform/profile.h"
#include "platform/prompts.h"
#include "platform/tick_source.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace app {

TMyWindow::TMyWindow(QWidget* parent, const QString& title, FrameSeams seams)
    : QMainWindow(parent),
      OwnPrompts(seams.Prompts ? nullptr : std::make_unique<platform::QtPrompts>()),
      Ask(seams.Prompts ? *seams.Prompts : *OwnPrompts),
      ProgramDir(seams.ProgramDirectory),
      SettingsFile((seams.ConfigDirectory.isEmpty() ? seams.ProgramDirectory : seams.ConfigDirectory) + "pikora.ini"),
      BestTimes(std::move(seams.BestTimes)),
      ClockFace(std::move(seams.Clock)),
      Sound(std::move(seams.Sound)),
      SaveFaults(std::move(seams.SaveFaults)),
      OpenDialog(std::move(seams.OpenPictureDialog)),
      RecentItems([this] { return GameMenu(); }, [this](int id) { return Action(id) ? Action(id) : Commands->Make(id); })
{
    InitFrameResources();
    if (!BestTimes)
        BestTimes = MakeBestTimes(ProgramDir, Ask, SaveFaults);
    if (!ClockFace)
        ClockFace = MakeClockFace();
    if (!Sound)
        Sound = MakeSoundPlayer();

    setWindowTitle(title);
    // No maximize box: the frame always fills the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (QFile::exists(":/icons/pikora.svg"))
        setWindowIcon(QIcon(":/icons/pikora.svg"));
    setDockOptions(QMainWindow::AnimatedDocks);

    GameModel = new Game(Ask, seams.Random, this);  // the board's own random source when null
    GameModel->SetSaveHook(SaveFaults);
    BoardView = new view::TPuzzle(GameModel->Board(), Ask);
    ShowIn(*GameModel, *BoardView);
    connect(GameModel, &Game::pieceMoved, this, &TMyWindow::PieceMoved);
    connect(GameModel, &Game::puzzleSolved, this, &TMyWindow::PuzzleSolved);
    connect(GameModel, &Game::soundRequested, this, [this](int resource) {
        if (Rules().SoundOn)
            Sound->PlayResource(resource);
    });
    setCentralWidget(BoardView);
    Start = new Startup(
        *BoardView,
        [this] {
            RestoreGame();
            EnableCommands();
        },
        [this] { FitAfterResize(); }, this);

    InstallShortcutNames();
    Commands = new CommandActions(*this, [this](int id) { Command(id); }, [this] { EnableCommands(); });
    Commands->Build();
    BarsOwn = new FrameBars(
        *this,
        [this](int id) {
            QAction* action = Action(id);
            return id == CM_CUSTOMPIECES ? Commands->ButtonAction(action) : action;
        },
        ClockFace->Widget());
    ClockFace->SetTime(0, 0, 0);
    // The menu and the status bar always take their room from the board;
    // the two bars theirs while docked, across the top or down the left.
    GameModel->SetBoardMargin([this] {
        QSize margin(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
        QDockWidget* bars[] = {BarsOwn->ToolBar(), BarsOwn->TimerBar()};
        int across = 0, down = 0;
        for (QDockWidget* bar : bars) {
            if (bar->isFloating())
                continue;
            if (dockWidgetArea(bar) == Qt::LeftDockWidgetArea)
                down = std::max(down, bar->sizeHint().width());
            else
                across = std::max(across, bar->sizeHint().height());
        }
        return margin + QSize(down, across);
    });

    if (QScreen* screen = QApplication::primaryScreen())
        setGeometry(QRect(QPoint(0, 0), screen->size()));
    Placement = new platform::NormalPlacement(*this);
    Placement->Restore(std::nullopt);

    GameTime = new GameClock(seams.Ticks, *ClockFace, this);
    const QString stateDir = seams.StateDirectory.isEmpty() ? ProgramDir : seams.StateDirectory;
    Kept = new GameKeeper(*GameModel, stateDir + "resume.pkr",
                          {.StartFinished = [this] { return Start->Finished(); },
                           .Playing = [this] { return !Rules().NotPlaying; },
                           .PictureKept = [this] { return !IsClipboardPicture(); },
                           .ElapsedSeconds = [this] { return ElapsedSeconds(*ClockFace); },
                           .PictureName = [this] { return PictureNameValue; },
                           .WriteSettings =
                               [this] {
                                   if (SetUp)
                                       SaveSettings();
                               }},
                          this);
    Extra = new PlayerExtras(*GameModel, *BoardView, *GameTime,
                             {.Owner = this,
                              .Prompts = &Ask,
                              .ClockDisplay = ClockFace->Widget(),
                              .Thumbnail = [this] { return ThumbnailWindow; },
                              .Action = [this](int id) { return Action(id); },
                              .PauseCommand = [this] { Command(CM_PAUSE); },
                              .StatisticsList =
                                  [this] {
                                      return IsClipboardPicture() ? std::nullopt : BestTimesList();
                                  },
                              .ScoresFolder = ProgramDir,
                              .SaveFaults = SaveFaults,
                              .Today = std::move(seams.Today)},
                             this);
    Helps = new HelpMenu(*this, Ask, std::move(seams.HelpContents), std::move(seams.OpenUrl));
    Options = std::make_unique<BoardOptions>(*this, Ask, *BoardView, [this](int id) { return Action(id); });
    Assists = new AssistCommands(*GameModel, *BoardView, *this, Ask);
    new FileDrops(*this, [this](const QString& file) { OpenHandedFile(file); });
    Events = new FrameEvents(*this, *BoardView, Assists->Player(),
                             [this](const QWidget* w) { return BarsOwn->IsBar(w) || (w && w == ThumbnailWindow); },
                             [this](bool active) { Extra->FocusChanged(active); });
    qApp->installEventFilter(Events);
    // The Paste button follows what the clipboard offers.
    if (QClipboard* clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TMyWindow::EnableCommands);
}

TMyWindow::~TMyWindow()
{
    qApp->removeEventFilter(Events);
    GameTime->Stop();
    WriteSettingsAtExit(nullptr);
    // The board window goes with the window tree after this; it must not
    // be asked to paint by a game that outlives it.
    GameModel->disconnect(this);
    GameModel->SetCanvas(nullptr);
}

// ---- Start-up and closing -------------------------------------------------

void TMyWindow::SetupWindow()
{
    if (SetUp)
        return;
    SetUp = true;
    // A folder that cannot be made is no error: best-times writes then fail quietly.
    QDir().mkpath(ProgramDir.isEmpty() ? QStringLiteral("Scores") : ProgramDir + "Scores");
    platform::RemoveLeftoverSaveFiles(SettingsPath());  // what a crash during the last rewrite left
    BestTimes->Migrate(this, SettingsPath());
    RestoreSettings();
    EnableCommands();
}

bool TMyWindow::CanClose()
{
    return Ask.Message(this, tr("Do you really want to exit Pikora?"), "Pikora",
                                       platform::MsgIcon::Question, platform::MsgButtons::YesNo)
           == platform::MsgAnswer::Yes;
}

void TMyWindow::closeEvent(QCloseEvent* event)
{
    // The session closes the windows it has asked to keep their data: the
    // game and the settings are kept, nobody is there to answer a question.
    if (Kept->SessionEnding()) {
        Kept->SessionEnds();
        SettingsWritten = true;
        event->accept();
        return;
    }
    if (!CanClose()) {
        event->ignore();
        return;
    }
    const bool playing = !Rules().NotPlaying;
    if (playing)
        GameTime->Pause();  // the time kept is the time the question was answered at
    Kept->StopAutoKeep();
    // Told before the game ends, so the player can stay with it.
    if (!Kept->KeepQuietly()
        && Ask.Message(this, tr("The game in progress cannot be kept. Exit anyway?"), "Pikora",
                                       platform::MsgIcon::Warning, platform::MsgButtons::YesNo)
               != platform::MsgAnswer::Yes) {
        if (playing)
            GameTime->Resume();
        event->ignore();
        return;
    }
    GameTime->Stop();
    WriteSettingsAtExit(this);  // while the frame can still carry a message
    // The thumbnail and the manual go with the frame, so the run ends here.
    if (ThumbnailWindow)
        ToggleThumbnail();
    Helps->Close();
    event->accept();
}

bool TMyWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Events->FrameActivated(true);
    else if (e->type() == QEvent::WindowDeactivate)
        Events->FrameActivated(false);
    return QMainWindow::event(e);
}

// ---- Command enabling and dispatch -----------------------------------------

void TMyWindow::EnableCommands()
{
    for (auto& [id, action] : Commands->All())
        action->setEnabled(IsEnabled(id));
}

// After each move of the board: the rest of the enabling waits for the
// next command or menu, as it always has.
void TMyWindow::RefreshAssistCommands()
{
    for (int id : {CM_HINT, CM_SOLVE, CM_UNDO, CM_REDO})
        if (QAction* action = Action(id))
            action->setEnabled(IsEnabled(id));
}

QAction* TMyWindow::Action(int id) const { return Commands->Action(id); }

QMenu* TMyWindow::GameMenu() const { return Commands->GameMenu(); }

bool TMyWindow::IsEnabled(int id) const
{
    const CommandRow* row = FindCommand(id);
    return row && (!row->Enabled || row->Enabled(*this));
}

bool TMyWindow::ClipboardOffersPicture() const
{
    const QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && (data->hasImage() || data->hasFormat("image/bmp"));
}

bool TMyWindow::IsClipboardPicture() const { return PictureNameValue && *PictureNameValue == ClipboardName; }

// The best-times list of the board: by tile kind, else the picture's path.
// A picture game without a name (a pasted picture, or a start whose picture
// could not be named) has no list, and the command stays off rather than
// show a list of nothing.
std::optional<QString> TMyWindow::BestTimesList() const
{
    switch (Rules().GameKind) {
    case engine::Alphabet:
        return QStringLiteral("Alphabet");
    case engine::Numeric:
        return QStringLiteral("Numeric");
    default:
        if (!PictureNameValue || IsClipboardPicture())
            return std::nullopt;
        return PictureNameValue;
    }
}

void TMyWindow::Command(int id)
{
    Assists->StopSolving();  // every command stops a solution at play
    if (const CommandRow* row = FindCommand(id))
        row->Run(*this);
    // Whatever ended the game ends its pause.
    if (Extra->Paused() && Rules().NotPlaying)
        Extra->EndPause();
    EnableCommands();
}

} // namespace app
