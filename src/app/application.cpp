// The application object and the folder of the player's files.
#include "app/application.h"

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/frame_resources.h"
#include "app/translations.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QSettings>

namespace app {

PlayerFolders FindPlayerFolders()
{
    FolderChoice choice;
    choice.ProgramFolder = QCoreApplication::applicationDirPath() + "/";
    // Read as the base-directory specification says (only an absolute path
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
}

int TAppRiro::Run(std::optional<QString> file)
{
    InitMainWindow(std::move(file));
    Frame->showMaximized();
    Frame->FinishStartupWhenShown();
    const int code = Application.exec();
    Frame.reset();  // before the random source the board draws from
    return code;
}

} // namespace app
