// Writing and reading saved-game files. The writer builds the whole file in
// memory and replaces the target through QSaveFile, so a failed save never
// damages the player's earlier file. The reader checks the header and every
// record before it touches a single piece, so a damaged or hostile file can
// never put the board into a state its rules cannot handle.
#include "pictures/saved_game.h"

#include "pictures/picture_loader.h"
#include "platform/prompts.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace pictures {

namespace {

constexpr char Magic[6] = {'P', 'K', 'R', '2', '0', '\0'};

// Offsets inside the header.
constexpr int NameOffset = 6;
constexpr int ElapsedOffset = 261;
constexpr int EmptyXOffset = 265;
constexpr int EmptyYOffset = 267;
constexpr int PiecesXOffset = 269;
constexpr int PiecesYOffset = 271;
constexpr int GameKindOffset = 273;
constexpr int PuzzleTypeOffset = 275;

void Put16(char* p, int value)
{
    const auto v = std::uint16_t(value);
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void Put32(char* p, std::int64_t value)
{
    const auto v = std::uint32_t(value);
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

int Get16(const char* p)
{
    return std::int16_t(std::uint16_t(std::uint8_t(p[0]) | (std::uint8_t(p[1]) << 8)));
}

int Get32(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(std::uint8_t(p[i])) << (8 * i);
    return std::int32_t(v);
}

// The game clock counts milliseconds on an unsigned 32-bit tick, and a
// loaded game starts it at now - seconds x 1000: a larger time would wrap
// round to a small one.
constexpr int MaxElapsedSeconds = int(std::numeric_limits<std::uint32_t>::max() / 1000u);

void ShowError(platform::IPrompts& prompts, QWidget* owner, const QString& text)
{
    prompts.Message(owner, text, QStringLiteral("Pikora"), platform::MsgIcon::Error);
}

// True when the records form a board the rules can play on: each record sits
// in its own slot with its home on the board, the numbers are exactly those
// of the puzzle type (every number 1..N once for a jigsaw; for a sliding
// puzzle one 0 instead of the number of the empty cell's home), each piece's
// home is the one its number names (moves carry both together), and a
// sliding position can be reached from the solved board: the parity of the
// permutation of homes equals the parity of the empty cell's distance from
// its home, as every slide changes both.
bool RecordsFormBoard(const char* records, int columns, int rows, bool sliding, int emptyX, int emptyY)
{
    const int count = columns * rows;
    const int missing = sliding ? emptyY * columns + emptyX + 1 : 0;
    std::vector<bool> seen(std::size_t(count) + 1, false);
    std::vector<int> homeOf(std::size_t(count), 0);  // slot -> index of the home of the piece in it
    int emptyColumn = emptyX, emptyRow = emptyY;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int slot = row * columns + column;
            const char* r = records + slot * SavedPieceRecordSize;
            const int number = Get16(r + 8);
            const int homeX = Get16(r + 10), homeY = Get16(r + 12);
            if (Get16(r + 14) != column || Get16(r + 16) != row)
                return false;
            if (homeX < 0 || homeX >= columns || homeY < 0 || homeY >= rows)
                return false;
            if (number < (sliding ? 0 : 1) || number > count || number == missing || seen[std::size_t(number)])
                return false;
            if (number != 0 && homeY * columns + homeX + 1 != number)
                return false;
            seen[std::size_t(number)] = true;
            homeOf[std::size_t(slot)] = number == 0 ? missing - 1 : number - 1;
            if (number == 0) {
                emptyColumn = column;
                emptyRow = row;
            }
        }
    }
    if (!sliding)
        return true;
    int cycles = 0;
    std::vector<bool> visited(std::size_t(count), false);
    for (int start = 0; start < count; ++start) {
        if (visited[std::size_t(start)])
            continue;
        ++cycles;
        for (int at = start; !visited[std::size_t(at)]; at = homeOf[std::size_t(at)])
            visited[std::size_t(at)] = true;
    }
    const int distance = std::abs(emptyColumn - emptyX) + std::abs(emptyRow - emptyY);
    return (count - cycles) % 2 == distance % 2;
}

// True when every piece's slice of the picture is a rectangle in the right
// order that lies inside it; a slice outside would be painted from memory
// beyond the picture. Without a picture (gone, or a letter game) only the
// order and the origin are looked at.
bool SlicesFitPicture(const char* records, int count, bool hasPicture, int width, int height)
{
    for (int i = 0; i < count; ++i) {
        const char* r = records + i * SavedPieceRecordSize;
        const int left = Get16(r), top = Get16(r + 2), right = Get16(r + 4), bottom = Get16(r + 6);
        if (left < 0 || top < 0 || right < left || bottom < top)
            return false;
        if (hasPicture && (right > width || bottom > height))
            return false;
    }
    return true;
}

// The last part of a stored picture name; the earlier version wrote
// Windows paths, whose separator is the backslash.
QString FileNamePart(const QString& name)
{
    return name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
}

// The game's picture by its stored name; when it has moved, the picture of
// that file name in the saved game's own folder, then whatever the player
// points at. The name the picture was found under, or nothing when the game
// goes on without one.
std::optional<QString> ReloadPicture(const QString& name, const QString& gamePath, ISavedGameHost& host,
                                     const PictureFinder& finder)
{
    if (host.OpenPicture(&name, false))
        return name;
    if (name.isEmpty() || name == QLatin1String("[clipboard]"))
        return std::nullopt;
    const QString folder = QFileInfo(gamePath).absolutePath();
    const QString besideGame = QDir(folder).filePath(FileNamePart(name));
    if (!FileNamePart(name).isEmpty() && QFileInfo(besideGame).absoluteFilePath() != QFileInfo(name).absoluteFilePath()
        && platform::IsRegularFile(besideGame) && host.OpenPicture(&besideGame, false))
        return besideGame;
    if (!finder)
        return std::nullopt;
    while (const std::optional<QString> chosen = finder(name, folder))
        if (host.OpenPicture(&*chosen, false))
            return *chosen;
    return std::nullopt;
}

} // namespace

bool SaveGame(const engine::Board& board, platform::IPrompts& prompts, QWidget* owner, const QString& path,
              const QString* pictureName, int elapsedSeconds, const platform::SaveHook& saveHook)
{
    QByteArray name;
    if (board.GameKind == engine::Alphabet)
        name = "Alphabet";
    else if (board.GameKind == engine::Numeric)
        name = "Numeric";
    else if (pictureName)
        name = QFile::encodeName(*pictureName);
    // The name field keeps 254 bytes and its zero; a longer name would come
    // back as another file's name, so such a game is not saved at all.
    if (name.size() > SavedNameFieldSize - 1 || name.contains('\0')) {
        ShowError(prompts, owner, QCoreApplication::translate("SavedGame", "Unable to save the game."));
        return false;
    }

    const int columns = board.PiecesX;
    const int rows = board.PiecesY;
    QByteArray bytes(SavedGameHeaderSize + SavedPieceRecordSize * columns * rows, '\0');
    char* h = bytes.data();
    std::memcpy(h, Magic, sizeof Magic);
    std::memcpy(h + NameOffset, name.constData(), std::size_t(name.size()));
    Put32(h + ElapsedOffset, elapsedSeconds);
    Put16(h + EmptyXOffset, board.EmptyX);
    Put16(h + EmptyYOffset, board.EmptyY);
    Put16(h + PiecesXOffset, columns);
    Put16(h + PiecesYOffset, rows);
    Put16(h + GameKindOffset, board.GameKind);
    Put16(h + PuzzleTypeOffset, board.PuzzleType);
    // The reserved field at 277 and each record's reserved tail stay zero.

    char* r = h + SavedGameHeaderSize;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column, r += SavedPieceRecordSize) {
            const engine::TTombol& cell = *board.Pieces[row][column];
            const int fields[] = {cell.SrcRect.left, cell.SrcRect.top, cell.SrcRect.right, cell.SrcRect.bottom,
                                  cell.Number, cell.HomeX, cell.HomeY, cell.PosX, cell.PosY,
                                  cell.CellX, cell.CellY, cell.CellWidth, cell.CellHeight};
            for (int i = 0; i < 13; ++i)
                Put16(r + 2 * i, fields[i]);
            r[26] = cell.Shown ? 1 : 0;
        }
    }

    platform::ReplaceOptions options;
    options.RewriteInPlaceWhenFolderLocked = true;
    options.Stage = saveHook;
    switch (platform::ReplaceFile(path, bytes, options)) {
    case platform::ReplaceResult::Replaced:
        break;
    case platform::ReplaceResult::NotCreated:
        ShowError(prompts, owner, QCoreApplication::translate("SavedGame", "Unable to save the game."));
        return false;
    case platform::ReplaceResult::NotWritten:
        ShowError(prompts, owner, QCoreApplication::translate("SavedGame", "Unable to write to the file."));
        return false;
    }
    return true;
}

LoadedGame LoadGame(engine::Board& board, platform::IPrompts& prompts, QWidget* owner, const QString& path,
                    ISavedGameHost& host, const PictureFinder& finder)
{
    LoadedGame result;
    board.NotPlaying = true;
    host.DropPicture();
    const auto resetBoard = [&host] { host.OpenPicture(nullptr, true); };

    QFile file(path);
    if (!platform::OpenRegularFile(file)) {
        ReportUnableToOpen(prompts, owner, path);
        resetBoard();
        return result;
    }
    const QByteArray header = file.read(SavedGameHeaderSize);
    if (header.size() < SavedGameHeaderSize) {
        ShowError(prompts, owner, QCoreApplication::translate("SavedGame", "Unable to read the file."));
        resetBoard();
        return result;
    }
    const char* h = header.constData();
    if (std::memcmp(h, Magic, sizeof Magic) != 0) {
        ShowError(prompts, owner, QCoreApplication::translate("SavedGame", "This is not a Pikora file."));
        resetBoard();
        return result;
    }

    const int columns = Get16(h + PiecesXOffset);
    const int rows = Get16(h + PiecesYOffset);
    const int emptyX = Get16(h + EmptyXOffset);
    const int emptyY = Get16(h + EmptyYOffset);
    const auto kind = std::uint8_t(h[GameKindOffset]);
    const auto type = std::uint8_t(h[PuzzleTypeOffset]);
    const int elapsed = Get32(h + ElapsedOffset);
    // A header the 20 x 20 grid cannot hold is refused before the board
    // takes any of it: the board keeps its size, kind and type.
    if (columns < engine::MinPieces || columns > engine::MaxPieces || rows < engine::MinPieces
        || rows > engine::MaxPieces || emptyX < 0 || emptyX >= columns || emptyY < 0 || emptyY >= rows
        || kind < engine::Alphabet || kind > engine::Picture || type < engine::Sliding || type > engine::Jigsaw
        || elapsed < 0 || elapsed > MaxElapsedSeconds) {
        ShowError(prompts, owner, QCoreApplication::translate("SavedGame", "This file may be corrupted."));
        resetBoard();
        return result;
    }

    result.ElapsedSeconds = elapsed;
    board.GameKind = kind;
    board.PiecesX = columns;
    board.PiecesY = rows;
    board.PuzzleType = type;

    // The records are judged before the picture is looked for: a damaged
    // game must not send the player looking for its picture first.
    const qint64 recordsSize = qint64(SavedPieceRecordSize) * columns * rows;
    const QByteArray records = file.read(recordsSize);
    const bool sliding = board.IsSliding();
    bool playable =
        records.size() >= recordsSize && RecordsFormBoard(records.constData(), columns, rows, sliding, emptyX, emptyY);

    QString name = QFile::decodeName(QByteArray(h + NameOffset, int(qstrnlen(h + NameOffset, SavedNameFieldSize))));
    if (kind != engine::Picture) {
        host.OpenPicture(nullptr, false);
    } else if (!playable) {
        host.OpenPicture(&name, false);
    } else if (std::optional<QString> found = ReloadPicture(name, path, host, finder)) {
        name = *found;
    }

    // Only a picture game paints from its slices; they can be judged only
    // once its picture is back.
    if (playable && kind == engine::Picture)
        playable = SlicesFitPicture(records.constData(), columns * rows, board.HasBitmap(), board.PictureWidth(),
                                    board.PictureHeight());

    board.EmptyX = emptyX;
    board.EmptyY = emptyY;
    board.CurEmptyX = -1;
    board.CurEmptyY = -1;

    if (!playable) {
        ShowError(prompts, owner, QCoreApplication::translate("SavedGame", "This file may be corrupted."));
        resetBoard();
        return result;
    }

    const char* r = records.constData();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column, r += SavedPieceRecordSize) {
            engine::TTombol& cell = *board.Pieces[row][column];
            cell.SrcRect = {Get16(r), Get16(r + 2), Get16(r + 4), Get16(r + 6)};
            const int number = Get16(r + 8);
            cell.SetNumber(number, false);
            if (sliding && number == 0) {
                board.CurEmptyX = column;
                board.CurEmptyY = row;
            }
            cell.HomeX = Get16(r + 10);
            cell.HomeY = Get16(r + 12);
            cell.PosX = Get16(r + 14);
            cell.PosY = Get16(r + 16);
            cell.CellX = Get16(r + 18);
            cell.CellY = Get16(r + 20);
            cell.CellWidth = Get16(r + 22);
            cell.CellHeight = Get16(r + 24);
            cell.Shown = r[26] == 1;
        }
    }

    board.NotPlaying = false;
    if (kind == engine::Picture)
        result.PictureName = name;
    return result;
}


} // namespace pictures
