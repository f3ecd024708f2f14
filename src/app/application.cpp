// The application object and the folder of the player's files.
#include "app/startup.h"
#include "app/application.h"

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/game_keeper.h"
#include "app/frame_resources.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "platform/prompts.h"
#include "platform/quit_signals.h"

#include <QDir>
#include <QSessionManager>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QSettings>

namespace app {

PlayerFolders FindPlayerFolders()
{
    FolderChoice choice;
    choice.ProgramFolder = QCoreApplication::applicationDirPath() + "/";
    // Read by the freedesktop rules for base folders (only an absolute path
    // counts), the same way for all three.
    choice.DataFolder = XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    choice.ConfigFolder = XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    // Qt 6.4 has no location for the state folder.
    choice.StateFolder = XdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    return ChoosePlayerFolders(choice);
}

QString FindProgramDirectory() { return FindPlayerFolders().Data; }

TAppRiro::TAppRiro(int& argc, char** argv) : Application(argc, argv)
{
    QCoreApplication::setApplicationName("pikora");
    QCoreApplication::setApplicationVersion(ProgramVersion());
    // Ties the windows to the desktop entry (its icon, its name in the task bar).
    QGuiApplication::setDesktopFileName(ApplicationId());
    InstallTranslations();
}

TAppRiro::~TAppRiro() = default;

void TAppRiro::InitMainWindow(std::optional<QString> file)
{
    InitFrameResources();
    const PlayerFolders folders = FindPlayerFolders();
    ProgramDirectory = folders.Data;
    // Qt's file dialog keeps its history in QtProject.conf of the user's
    // config folder; a portable copy keeps it beside its own settings.
    if (folders.Config == QCoreApplication::applicationDirPath() + "/")
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folders.Config);
    Random = std::make_unique<engine::ClockSeededRandom>();
    FrameSeams seams;
    seams.ProgramDirectory = folders.Data;
    seams.ConfigDirectory = folders.Config;
    seams.StateDirectory = folders.State;
    seams.Random = Random.get();
    seams.Prompts = &Prompts;
    Frame = std::make_unique<TMyWindow>(nullptr, "Pikora", std::move(seams));
    // The window comes first; the picture or game follows once it is seen.
    Frame->StartUp().WindowFirst(std::move(file));
    // Laid out at the maximized size already, the frame shows without a
    // second layout; the picture is fitted to the size it really gets.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        Frame->setGeometry(screen->availableGeometry());
        if (QLayout* layout = Frame->layout())
            layout->activate();
    }
    Frame->SetupWindow();
    // Said once, for the first folder that fails; the game plays on, keeping
    // nothing rather than writing elsewhere.
    for (const QString& folder : {folders.Config, folders.State, folders.Data}) {
        if (FolderIsWritable(folder))
            continue;
        Frame->Keeper().KeepNothing();
        Prompts.Message(
            Frame.get(),
            QCoreApplication::translate("app::TMyWindow",
                                        "The folder %1 cannot be written: nothing will be kept this time.")
                .arg(QDir::toNativeSeparators(folder)),
            "Pikora", platform::MsgIcon::Warning, platform::MsgButtons::Ok);
        break;
    }
    Signals = std::make_unique<platform::QuitSignals>();
    QObject::connect(Signals.get(), &platform::QuitSignals::quitRequested, Frame.get(), [this] { QuitOnSignal(); });
    QObject::connect(&Application, &QGuiApplication::commitDataRequest, Frame.get(),
                     [this](QSessionManager&) { KeepForSession(); });
    QObject::connect(&Application, &QGuiApplication::saveStateRequest, Frame.get(),
                     [this](QSessionManager&) { KeepForSession(); });
}

void TAppRiro::QuitOnSignal()
{
    if (!Frame)
        return;
    Frame->Keeper().SessionEnds();
    // exit, not quit: quit closes the windows first, and the frame's close
    // would put the exit question to a player who is not there.
    QCoreApplication::exit(0);
}

void TAppRiro::KeepForSession()
{
    if (Frame)
        Frame->Keeper().SessionEnds();
}

int TAppRiro::Run(std::optional<QString> file)
{
    // One game per set of player files: a second start hands its file on.
    // The lock lives beside the game it guards, in the state folder.
    const QString folder = FindPlayerFolders().State;
    QDir().mkpath(folder);
    SingleInstance instance(folder);
    if (!instance.TryBecomePrimary() && instance.SendToPrimary(file))
        return 0;
    InitMainWindow(std::move(file));
    QObject::connect(&instance, &SingleInstance::fileHanded, Frame.get(), [this](const QString& path) {
        Frame->OpenHandedFile(path);
        Frame->raise();
        Frame->activateWindow();
    });
    QObject::connect(&instance, &SingleInstance::raiseRequested, Frame.get(), [this] {
        if (Frame->isMinimized())
            Frame->showMaximized();
        Frame->raise();
        Frame->activateWindow();
    });
    Frame->showMaximized();
    Frame->StartUp().FinishWhenShown();
    const int code = Application.exec();
    Frame.reset();  // before the random source the board draws from
    return code;
}

} // namespace app
