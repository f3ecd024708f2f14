// What the saved-game file cannot hold of a kept game: its move count, its
// undo and redo history, whether Hint or Solve helped, and a picture path
// longer than the header's name field. It lives in a file of our own beside
// the kept game ("resume.pkr" and "resume.state"), so the kept game stays a
// saved game every reader takes as it is.
//
// The side file, little-endian:
//   0  8  "PKRSTATE"
//   8  4  version, 1
//  12  4  payload size N (at most MaxPayloadSize)
//  16 32  SHA-256 of the kept game's bytes: a side file is only ever taken
//         with the very kept game it was written for
//  48  N  payload
//  48+N 32  SHA-256 of everything before it
// Payload: flags (1 help used, 2 Solve used), the move count, the picture
// path (length and bytes, length 0 when the header holds it), then the
// moves (count, how many are done, and for each its empty cell before and
// after, its changes and for each change the cell and its content before
// and after). A file that is short, long, damaged, of another version or of
// another kept game is ignored: the kept game then resumes without it.
#pragma once

#include "engine/history_record.h"
#include "pictures/saved_game.h"
#include "platform/replace_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QWidget;

namespace platform {
class IPrompts;
}

namespace engine {
class Board;
}

namespace pictures {

struct KeptGameState {
    engine::HistoryRecord History;  // moves, undo and redo, the help mark
    bool SolveUsed = false;         // Solve (not only Hint) was asked during this game
    QString PictureName;            // the full path, when the header's field cannot hold it; else empty
    bool operator==(const KeptGameState&) const = default;
};

constexpr int MaxKeptPictureNameBytes = 4096;
constexpr qint64 MaxKeptGameSize = SavedGameHeaderSize + qint64(SavedPieceRecordSize) * 20 * 20;
constexpr qint64 KeptMoveSize = 10;     // four empty-cell coordinates and the change count
constexpr qint64 KeptChangeSize = 46;   // the cell and two contents of 22 bytes
constexpr qint64 MaxPayloadSize = 20 + MaxKeptPictureNameBytes + KeptMoveSize * qint64(engine::HistoryRecord::MaxMoves)
                                  + KeptChangeSize * qint64(engine::HistoryRecord::MaxChanges);

// "<folder>/resume.state" for "<folder>/resume.pkr".
QString KeptGameStatePath(const QString& keptGame);

// The side file's bytes for the kept game's bytes; a history over the
// record's limits loses its oldest moves first.
QByteArray EncodeKeptGameState(const KeptGameState& state, QByteArrayView keptGameBytes);
// The state, or nothing when the bytes are not a whole, sound side file of
// exactly these kept-game bytes. The history is only read here: whether it
// fits the board is judged when it is restored.
std::optional<KeptGameState> DecodeKeptGameState(QByteArrayView bytes, QByteArrayView keptGameBytes);

// The name to write into the kept game's header for a picture: the picture
// itself when the field holds it, else its file name cut to fit (so a
// reader without the side file still looks for the picture beside the kept
// game), with the full path kept in the side file.
QString HeaderPictureName(const QString& picture);
bool FitsHeader(const QString& picture);

// Keeps the game on board at keptGame: the saved game (through SaveGame,
// which reports its own failures through prompts), then its side file
// beside it. True when both were written; when only the side file failed,
// what it held is lost but the kept game itself is there. Both writes ask
// saveHook at each stage.
bool KeepGame(const engine::Board& board, platform::IPrompts& prompts, QWidget* owner, const QString& keptGame,
              const QString* picture, int elapsedSeconds, bool solveUsed, const platform::SaveHook& saveHook = {});

// Writes the side file for the kept game already at keptGame.
platform::ReplaceResult WriteKeptGameState(const QString& keptGame, const KeptGameState& state,
                                           const platform::SaveHook& saveHook = {});
// The side file of the kept game at keptGame, when both are there and belong together.
std::optional<KeptGameState> ReadKeptGameState(const QString& keptGame);

struct ResumedGame {
    LoadedGame Game;                     // as LoadGame gives it, with the full picture path
    std::optional<KeptGameState> State;  // present when the side file was taken; its History is the board's
};

// Loads the kept game as LoadGame does (every check, every message), with
// the picture named in the side file when the header holds only its cut
// name, then puts back its history and help marks when the side file
// belongs to it. A past that does not lead to the board loaded is dropped
// (the help marks still stand). Without a side file of its own the game
// resumes as a loaded game does: no past, no moves counted, no help mark.
// A picture that has moved is looked for beside the kept game, then
// through the finder, as Load game does.
ResumedGame ResumeKeptGame(engine::Board& board, platform::IPrompts& prompts, QWidget* owner,
                           const QString& keptGame, ISavedGameHost& host, const PictureFinder& finder = {});

// Removes the kept game, its side file and what writes of either cut short
// by a crash left behind.
void RemoveKeptGame(const QString& keptGame);

} // namespace pictures
