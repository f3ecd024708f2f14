// TAppRiro: the application object. It finds the folder of the player's
// files, builds the board and the main frame, shows the frame maximized,
// brings the last game back once the window is up and runs the loop.
#pragma once

#include "app/main_window.h"
#include "engine/random_source.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QString>
#include <memory>
#include <optional>

class QSessionManager;

namespace platform {
class QuitSignals;
}

namespace app {

struct PlayerFolders;

// The folders of the player's own files, each with its trailing "/": the
// XDG config, state and data folders, or the executable's folder for a
// portable copy (see data_folder.h). Run once per start: it moves an
// earlier version's files.
PlayerFolders FindPlayerFolders();
// The data folder (Scores) of FindPlayerFolders().
QString FindProgramDirectory();

class TAppRiro {
public:
    TAppRiro(int& argc, char** argv);
    ~TAppRiro();

    // file: named on the command line, in place of what the settings restore.
    int Run(std::optional<QString> file = std::nullopt);
    void InitMainWindow(std::optional<QString> file = std::nullopt);
    TMyWindow* MainWindow() const { return Frame.get(); }
    // A signal (SIGTERM, SIGHUP, SIGINT) asks the program to end: the game
    // and the settings are kept as at exit, without the exit question.
    void QuitOnSignal();
    // The desktop session ends or saves itself: the same, and the program
    // runs on until the session closes it.
    void KeepForSession();

private:
    QApplication Application;
    QString ProgramDirectory;
    std::unique_ptr<engine::ClockSeededRandom> Random;  // seeded from the clock once per run
    platform::QtPrompts Prompts;                        // every box and dialog of the run
    std::unique_ptr<TMyWindow> Frame;
    std::unique_ptr<platform::QuitSignals> Signals;
};

} // namespace app
