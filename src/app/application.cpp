// The application object and the folder of the player's files.
#include "app/application.h"

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/frame_resources.h"
#include "app/translations.h"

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
