// Pikora's entry point: answers --help and --version on the console (with or
// without a display), says so and stops without a display, and otherwise
// runs the application object with the file the command line names.
#include "app/application.h"
#include "app/command_line.h"
#include "app/translations.h"
#include "platform/session_bus.h"
#include "view/puzzle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// For the first-paint benchmark (PIKORA_EXIT_AFTER_PICTURE set): the program
// ends, at once and without tidying up, right after the board's first paint
// with its picture has gone to the screen.
class ExitAfterPicture final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* board = qobject_cast<view::TPuzzle*>(watched); board && !board->Bitmap.isNull())
                QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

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
    ExitAfterPicture exitAfterPicture;
    if (qEnvironmentVariableIsSet("PIKORA_EXIT_AFTER_PICTURE"))
        QCoreApplication::instance()->installEventFilter(&exitAfterPicture);
    return application.Run(line.File);
}
