// The saved-game file (".PKR"): a 281-byte little-endian header ("PKR20",
// the picture name, the clock, the board's size, kind and type) followed by
// one 35-byte record per cell in play, row by row.
#pragma once

#include "engine/board.h"
#include "platform/profile.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform {
class IPrompts;
}

namespace pictures {

constexpr int SavedGameHeaderSize = 281;
constexpr int SavedPieceRecordSize = 35;
constexpr int SavedNameFieldSize = 255;  // at most 254 bytes and the zero

// What loading a game needs from the board window around the engine.
class ISavedGameHost {
public:
    virtual ~ISavedGameHost() = default;
    // Drops Bitmap and Palette.
    virtual void DropPicture() = 0;
    // The board's OpenPicture: name null keeps the current picture;
    // layOut true resets the board (every piece home, repainted).
    virtual bool OpenPicture(const QString* name, bool layOut) = 0;
};

struct LoadedGame {
    std::optional<QString> PictureName;  // present only for a picture game read to its end
    int ElapsedSeconds = 0;
};

// Writes the board to path (replacing the file only once all of it has been
// written). pictureName may be null. Failures are reported to the player
// through prompts, owned by owner. The write asks saveHook at each stage
// (none: the disk as it is).
bool SaveGame(const engine::Board& board, platform::IPrompts& prompts, QWidget* owner, const QString& path,
              const QString* pictureName, int elapsedSeconds, const platform::SaveHook& saveHook = {});

// Lets the player point at a saved game's picture that has moved: gets the
// stored name and the saved game's folder, answers a picture to try (asked
// again while the one answered does not open), or nothing to restore the
// game without its picture.
using PictureFinder = std::function<std::optional<QString>(const QString& storedName, const QString& gameFolder)>;

// Reads a saved game into the board, reloading its picture through the
// host. Every failure is reported through prompts and leaves the board
// reset, not playing.
// A picture that no longer opens by its stored name is looked for under its
// file name in the saved game's folder, then through the finder (none: the
// game comes back without it); the name it was found under is the game's
// PictureName.
LoadedGame LoadGame(engine::Board& board, platform::IPrompts& prompts, QWidget* owner, const QString& path,
                    ISavedGameHost& host, const PictureFinder& finder = {});

} // namespace pictures
