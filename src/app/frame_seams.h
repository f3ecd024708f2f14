// What the frame takes from whoever makes it: the tick and random sources,
// the prompts, the player's folders, the best times, clock face and sound,
// the open dialog, the browser, the manual, the date and the disk's faults. Tests
// hand in their own; empty members get the real thing.
#pragma once

#include "app/parts.h"
#include "platform/profile.h"

#include <QDate>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace engine {
class IRandomSource;
}
namespace platform {
class IPrompts;
class ITickSource;
}

namespace app {

// Everything a test wants to control; empty members get the real thing.
struct FrameSeams {
    platform::ITickSource* Ticks = nullptr;
    engine::IRandomSource* Random = nullptr;
    // Every message box, question, chooser and modal dialog of the game;
    // Qt's own dialogs when null.
    platform::IPrompts* Prompts = nullptr;
    QString ProgramDirectory;                // the data folder (Scores), with its trailing "/"
    // The settings' and the kept game's folders with their "/"; each empty
    // one is the ProgramDirectory, as for a portable copy.
    QString ConfigDirectory;
    QString StateDirectory;
    std::unique_ptr<IBestTimes> BestTimes;
    std::unique_ptr<IClockFace> Clock;
    std::unique_ptr<ISoundPlayer> Sound;
    // Runs the open-picture dialog; the real one when empty. Gets the title
    // and the proposed folder, answers the chosen path.
    std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> OpenPictureDialog;
    // Opens a web page in the desktop's browser; QDesktopServices when empty.
    std::function<bool(const QUrl&)> OpenUrl;
    // The manual's contents page; the bundled one when empty.
    QUrl HelpContents;
    // The day the statistics count a game on; the system's date when empty.
    std::function<QDate()> Today;
    // Asked at each stage of every write of a player's file (settings, kept
    // and saved games, best times, statistics); false stops that write as a
    // full disk would. Empty: the disk as it is.
    platform::SaveHook SaveFaults;
};

} // namespace app
