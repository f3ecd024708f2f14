// The frame's links to the parts it is built from besides the board: the
// best-times store with its dialog, the seven-segment clock and the sound
// player. Each is a small interface so the frame tests can look inside.
#pragma once

#include "platform/profile.h"
#include "platform/prompts.h"

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace app {

class IBestTimes {
public:
    virtual ~IBestTimes() = default;
    // The list is named by the picture path, "Alphabet" or "Numeric"; type
    // is the board's PuzzleType.
    virtual bool IsNewBest(const QString& list, int type, int columns, int rows, int h, int m, int s) = 0;
    // Enters a new best time; false when it could not be written (a full
    // disk, a file that cannot be rewritten). The store then keeps the row
    // for the rest of the run, so the dialog still shows it.
    virtual bool AddBestTime(const QString& list, int type, int columns, int rows, int h, int m, int s,
                             const QString& name) = 0;
    // The Best Times dialog of that list, modal.
    virtual void ShowDialog(QWidget* parent, const QString& list, int type) = 0;
    // The start-up migration of the earlier version's score files.
    virtual void Migrate(QWidget* owner, const QString& settingsPath) = 0;
};

class IClockFace {
public:
    virtual ~IClockFace() = default;
    virtual QWidget* Widget() = 0;
    virtual int Hours() const = 0;
    virtual int Minutes() const = 0;
    virtual int Seconds() const = 0;
    virtual void SetTime(int h, int m, int s) = 0;
    // Repaint without erasing.
    virtual void Invalidate() = 0;
};

// The time a face shows, in seconds: what a saved or kept game stores.
inline int ElapsedSeconds(const IClockFace& face) { return face.Hours() * 3600 + face.Minutes() * 60 + face.Seconds(); }

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlayResource(int resource) = 0;
    virtual void PlayNamed(const char* name) = 0;
};

// Every write of a best-times or settings file asks saveHook (empty: the
// disk as it is).
std::unique_ptr<IBestTimes> MakeBestTimes(const QString& programDirectory, platform::IPrompts& prompts,
                                          platform::SaveHook saveHook = {});
std::unique_ptr<IClockFace> MakeClockFace();
std::unique_ptr<ISoundPlayer> MakeSoundPlayer();

// The open-picture dialog with its preview: title, the three picture
// filters, the proposed folder (none when empty); the chosen path, or
// nothing when cancelled.
std::optional<QString> RunOpenPictureDialog(QWidget* parent, platform::IPrompts& prompts, const QString& title,
                                            const QString& folder);

} // namespace app
