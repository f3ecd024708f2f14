// The application object and the program's folder.
#include "app/app_riro.h"

#include "app/frame_resources.h"

#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString FindProgramDirectory()
{
    const QString own = QCoreApplication::applicationDirPath() + "/";
    if (QFileInfo(own).isWritable())
        return own;
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return own;
    QDir().mkpath(data);
    return data + "/";
}

TAppRiro::TAppRiro(int& argc, char** argv) : Application(argc, argv)
{
    QCoreApplication::setApplicationName("pikora");
    ProgramDirectory = FindProgramDirectory();
}

TAppRiro::~TAppRiro() = default;

void TAppRiro::InitMainWindow()
{
    InitFrameResources();
    Random = std::make_unique<engine::ClockSeededRandom>();
    TFrameSeams seams;
    seams.ProgramDirectory = ProgramDirectory;
    seams.Random = Random.get();
    seams.Board = MakeBoard();
    Frame = std::make_unique<TMyWindow>(nullptr, "Pikora", std::move(seams));
    // The frame opens maximized; laid out at that size already, the picture
    // of the last game is fitted to the window it will be seen in rather
    // than to a default size the player never sees.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        Frame->setGeometry(screen->availableGeometry());
        if (QLayout* layout = Frame->layout())
            layout->activate();
    }
    Frame->SetupWindow();
}

int TAppRiro::Run()
{
    InitMainWindow();
    Frame->showMaximized();
    const int code = Application.exec();
    Frame.reset();  // before the random source the board draws from
    return code;
}

} // namespace app
