// TAppRiro: the application object. It finds the program's folder, builds
// the board and the main frame, shows the frame maximized and runs the loop.
#pragma once

#include "app/main_window.h"
#include "engine/random_source.h"

#include <QApplication>
#include <QString>
#include <memory>

namespace app {

// The folder of the program's own files with its trailing "/": the
// executable's folder, or the per-user data folder when that cannot be
// written (an installed copy).
QString FindProgramDirectory();

class TAppRiro {
public:
    TAppRiro(int& argc, char** argv);
    ~TAppRiro();

    int Run();
    void InitMainWindow();
    TMyWindow* MainWindow() const { return Frame.get(); }

private:
    QApplication Application;
    QString ProgramDirectory;
    std::unique_ptr<engine::ClockSeededRandom> Random;  // seeded from the clock once per run
    std::unique_ptr<TMyWindow> Frame;
};

} // namespace app
