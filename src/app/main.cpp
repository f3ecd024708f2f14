// Pikora's entry point: without a display it says so and stops; otherwise
// it runs the application object.
#include "app/app_riro.h"

#include <QtGlobal>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "pikora: no display found (set DISPLAY or WAYLAND_DISPLAY to play)\n");
        return 1;
    }
    app::TAppRiro application(argc, argv);
    return application.Run();
}
