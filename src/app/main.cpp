// Pikora's entry point: answers --help and --version on the console (with or
// without a display), says so and stops without a display, and otherwise
// runs the application object with the file the command line names.
#include "app/application.h"
#include "app/command_line.h"
#include "app/translations.h"
#include "platform/session_bus.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>

int main(int argc, char** argv)
{
    // While the program has one thread and nothing has asked for a bus yet.
    platform::PreventBusAutolaunch();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        {
            QCoreApplication console(argc, argv);
            QCoreApplication::setApplicationName("pikora");
            QCoreApplication::setApplicationVersion(app::ProgramVersion());
            // --help answers in the desktop's language here too.
            app::InstallTranslations();
            if (const auto status = app::AnswerOnConsole(app::ParseCommandLine(QCoreApplication::arguments())))
                return *status;
            const QString text = QCoreApplication::translate(
                "CommandLine", "no display found (set DISPLAY or WAYLAND_DISPLAY to play)");
            std::fprintf(stderr, "pikora: %s\n", text.toLocal8Bit().constData());
        }
        return 1;
    }
    // The application object first: it takes Qt's own options (-platform,
    // -display ...) off the command line before ours is read.
    app::TAppRiro application(argc, argv);
    const app::CommandLine line = app::ParseCommandLine(QCoreApplication::arguments());
    if (const auto status = app::AnswerOnConsole(line))
        return *status;
    return application.Run(line.File);
}
