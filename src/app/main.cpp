// Pikora's entry point.
#include <QApplication>
#include <QLabel>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "pikora: no display found (set DISPLAY or WAYLAND_DISPLAY to play)\n");
        return 1;
    }
    QApplication app(argc, argv);
    QLabel label("Pikora");
    label.show();
    return app.exec();
}
