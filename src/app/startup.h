// Start-up with the window first: the frame is shown at once and the
// picture or game to come back (the file named on the command line, the
// game kept at the last exit, the settings' picture) follows once the board
// has been painted, or after a second for a frame never painted (started
// minimized). Without the window first it comes back at once. It also
// hears the board's resizes, so a start's picture can follow the size the
// window manager gives the frame.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace app {

class Startup final : public QObject {
public:
    // restore brings the game back (the frame's own steps); resized runs on
    // each resize of the board.
    Startup(QWidget& board, std::function<void()> restore, std::function<void()> resized, QObject* parent);

    // Before the settings are read: the window comes first, with this file.
    void WindowFirst(std::optional<QString> file);
    // Once the settings are read: restores now, unless the window comes first.
    void Prepare();
    // The frame has been shown: restore after its first paint.
    void FinishWhenShown();
    // Restores now if that is still to be done (a drop or a handed file
    // first lets the start's own game come back, so it is not overwritten).
    void Finish();
    bool Finished() const { return !Deferred; }
    // The file named on the command line, once.
    std::optional<QString> TakeFile() { return std::exchange(File, std::nullopt); }

private:
    QWidget& Board;
    std::function<void()> Restore;
    std::function<void()> Resized;
    std::optional<QString> File;
    bool First = false;
    bool Deferred = false;
};

} // namespace app
