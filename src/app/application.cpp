// The application object and the folder of the player's files.
#include "app/application.h"

#include "app/command_line.h"
#include "app/data_folder.h"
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
#include <QStandardPaths>

namespace app {

QString FindProgramDirectory()
{
    FolderChoice choice;
    choice.ProgramFolder = QCoreApplication::applicationDirPath() + "/";
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!data.isEmpty())
        choice.DataFolder = data + "/";
    return ChooseDataFolder(choice);
}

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
    ProgramDirectory = FindProgramDirectory();
    Random = std::make_unique<engine::ClockSeededRandom>();
    FrameSeams seams;
    seams.ProgramDirectory = ProgramDirectory;
    seams.Random = Random.get();
    Frame = std::make_unique<TMyWindow>(nullptr, "Pikora", std::move(seams));
    // The window comes first; the picture or game follows once it is seen.
    Frame->StartWindowFirst(std::move(file));
    // Laid out at the maximized size already, the frame shows without a
    // second layout; the picture is fitted to the size it really gets.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        Frame->setGeometry(screen->availableGeometry());
        if (QLayout* layout = Frame->layout())
            layout->activate();
    }
    Frame->SetupWindow();
    // Said once; the game plays on, keeping nothing rather than writing elsewhere.
    if (!FolderIsWritable(ProgramDirectory)) {
        Frame->KeepNothing();
        platform::Prompts().Message(
            Frame.get(),
            QCoreApplication::translate("app::TMyWindow",
                                        "The folder %1 cannot be written: nothing will be kept this time.")
                .arg(QDir::toNativeSeparators(ProgramDirectory)),
            "Pikora", platform::MsgIcon::Warning);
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
    Frame->KeepAtSessionEnd();
    // exit, not quit: quit closes the windows first, and the frame's close
    // would put the exit question to a player who is not there.
    QCoreApplication::exit(0);
}

void TAppRiro::KeepForSession()
{
    if (Frame)
        Frame->KeepAtSessionEnd();
}

int TAppRiro::Run(std::optional<QString> file)
{
    // One game per set of player files: a second start hands its file on.
    const QString folder = FindProgramDirectory();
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
    Frame->FinishStartupWhenShown();
    const int code = Application.exec();
    Frame.reset();  // before the random source the board draws from
    return code;
}

} // namespace app
