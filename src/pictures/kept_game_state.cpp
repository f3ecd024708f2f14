// The side file of the kept game: written whole through ReplaceFile, read
// with every count checked against the bytes that are left before anything
// is allocated for it, and taken only with the kept game it was made for.
#include "pictures/kept_game_state.h"

#include "engine/board.h"
#include "platform/profile.h"
#include "platform/regular_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstring>

namespace pictures {

namespace {

constexpr char Magic[8] = {'P', 'K', 'R', 'S', 'T', 'A', 'T', 'E'};
constexpr quint32 Version = 1;
constexpr int HashSize = 32;
// That is 48 bytes, the offset at which the payload starts. With the closing hash, a file with an
// empty payload would be 80 bytes long.
constexpr int HeaderSize = 8 + 4 + 4 + HashSize;
// DecodeKeptGameState refuses a file with any other bit set, so a new flag needs a new Version
// too.
constexpr quint32 HelpUsedFlag = 1, SolveUsedFlag = 2;

QByteArray Hash(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// Builds bytes low byte first by shifting, whatever the machine's own byte order. Reader undoes
// each call, so the two must change together.
class Writer {
public:
    void U16(int v) { Bytes.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
    void U32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            Bytes.append(char((v >> (8 * i)) & 0xFF));
    }
    // Negative numbers go through their 16-bit pattern: -1 is stored as FF FF, and Reader::I16
    // turns it back into -1.
    void I16(int v) { U16(int(std::uint16_t(std::int16_t(v)))); }
    void I32(int v) { U32(quint32(v)); }
    // Four 32-bit sides and three 16-bit numbers make 22 bytes. With a 2-byte cell, a change takes
    // 2 + 2 * 22 = 46, which is KeptChangeSize; a field added here must be added there and in
    // Reader::Content.
    void Content(const engine::CellContent& c)
    {
        I32(c.SrcRect.left);
        I32(c.SrcRect.top);
        I32(c.SrcRect.right);
        I32(c.SrcRect.bottom);
        I16(c.Number);
        I16(c.HomeX);
        I16(c.HomeY);
    }
    QByteArray Bytes;
};

// Reads from a byte range; after the first read past its end every read
// gives 0 and Ok() is false.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : Bytes(bytes) {}
    bool Ok() const { return Good; }
    qsizetype Left() const { return Bytes.size() - At; }
    bool Take(qsizetype n)
    {
        // Comparing n with what is left, instead of adding it to At, cannot overflow. A failed
        // Take leaves At where it was and Good stays false, so a caller may do several reads and
        // ask Ok() once.
        if (!Good || n < 0 || n > Left()) {
            Good = false;
            return false;
        }
        At += n;
        return true;
    }
    quint32 U32()
    {
        // Kept before Take, which moves At past the bytes about to be read.
        const qsizetype at = At;
        if (!Take(4))
            return 0;
        quint32 v = 0;
        // Without the cast to uint8_t, a byte of 0x80 or more could be sign-extended where char is
        // signed and fill the bits above it.
        for (int i = 0; i < 4; ++i)
            v |= quint32(std::uint8_t(Bytes[at + i])) << (8 * i);
        return v;
    }
    int U16()
    {
        const qsizetype at = At;
        if (!Take(2))
            return 0;
        return std::uint8_t(Bytes[at]) | (std::uint8_t(Bytes[at + 1]) << 8);
    }
    int I16() { return std::int16_t(std::uint16_t(U16())); }
    int I32() { return std::int32_t(U32()); }
    // The result is a view into the reader's range, not a copy, so it is good only while those
    // bytes live.
    QByteArrayView Slice(qsizetype n)
    {
        const qsizetype at = At;
        return Take(n) ? Bytes.sliced(at, n) : QByteArrayView();
    }
    engine::CellContent Content()
    {
        engine::CellContent c;
        c.SrcRect.left = I32();
        c.SrcRect.top = I32();
        c.SrcRect.right = I32();
        c.SrcRect.bottom = I32();
        c.Number = I16();
        c.HomeX = I16();
        c.HomeY = I16();
        return c;
    }

private:
    QByteArrayView Bytes;
    qsizetype At = 0;
    bool Good = true;
};

QByteArray ReadBounded(const QString& path, qint64 limit)
{
    QFile file(path);
    // The size is checked before reading, and one byte more than the limit is asked for below, so
    // a file that grows in between is still caught. Empty bytes stand for every failure, and for
    // an empty file as well.
    if (!platform::OpenRegularFile(file) || file.size() > limit)
        return {};
    QByteArray bytes = file.read(limit + 1);
    return bytes.size() > limit || file.error() != QFileDevice::NoError ? QByteArray() : bytes;
}

// The last part of a path, cut to at most max bytes of its encoding
// without splitting a character.
QString CutToBytes(const QString& text, int max)
{
    QString cut = text;
    // The limit is in encoded bytes but the cut is made in UTF-16 units, so the name is encoded
    // again after each step. A character outside the basic plane is two units: chopping its low
    // half leaves a high surrogate at the end, which goes too.
    while (QFile::encodeName(cut).size() > max) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

// Opens the side file's picture in place of the cut name the header holds.
class FullNameHost final : public ISavedGameHost {
public:
    FullNameHost(ISavedGameHost& host, QString cut, QString full)
        : Host(host), Cut(std::move(cut)), Full(std::move(full))
    {
    }
    void DropPicture() override { Host.DropPicture(); }
    bool OpenPicture(const QString* name, bool layOut) override
    {
        // Only a name equal to Cut is swapped; a null name or a different one passes through
        // unchanged. The pointer to Full is good only while this object lives.
        return Host.OpenPicture(name && *name == Cut ? &Full : name, layOut);
    }

private:
    ISavedGameHost& Host;
    QString Cut, Full;
};

} // namespace

QString KeptGameStatePath(const QString& keptGame)
{
    const QFileInfo info(keptGame);
    // Only the last extension is replaced: "games/a.b.pkr" gives "games/a.b.state". For
    // "games/resume.state" the result would be the kept game itself, so a second ".state" is added
    // to keep the side file from overwriting it.
    const QString side = info.dir().filePath(info.completeBaseName() + QStringLiteral(".state"));
    return side == info.filePath() ? side + QStringLiteral(".state") : side;
}

bool FitsHeader(const QString& picture)
{
    const QByteArray bytes = QFile::encodeName(picture);
    // The length that counts is that of the encoded name, not its characters: in UTF-8 an accented
    // letter takes two bytes. One byte of the field is left free.
    return bytes.size() <= SavedNameFieldSize - 1 && !bytes.contains('\0');
}

QString HeaderPictureName(const QString& picture)
{
    if (FitsHeader(picture))
        return picture;
    // The folders go first, and the file name loses characters from its end only if it is still
    // too long.
    return CutToBytes(QFileInfo(picture).fileName(), SavedNameFieldSize - 1);
}

QByteArray EncodeKeptGameState(const KeptGameState& state, QByteArrayView keptGameBytes)
{
    // Trimming works on a copy, so the caller's state keeps its whole history.
    engine::HistoryRecord history = state.History;
    engine::TrimToLimits(history);
    QByteArray name = QFile::encodeName(state.PictureName);
    if (name.size() > MaxKeptPictureNameBytes)
        name.clear();  // no picture path is this long; the header's cut name stands

    // The payload is built apart because its size goes into the header ahead of it. The five
    // 32-bit numbers written here (flags, move count, name size, moves, done) are the 20 in
    // MaxPayloadSize, and DecodeKeptGameState reads them in this order.
    Writer payload;
    payload.U32((history.HelpUsed ? HelpUsedFlag : 0) | (state.SolveUsed ? SolveUsedFlag : 0));
    // A negative count would come back above INT_MAX and make the decoder refuse the whole file,
    // so it is written as 0.
    payload.U32(quint32(std::max(history.MoveCount, 0)));
    payload.U32(quint32(name.size()));
    payload.Bytes += name;
    payload.U32(quint32(history.Moves.size()));
    payload.U32(quint32(history.Done));
    for (const engine::RecordedMove& move : history.Moves) {
        payload.I16(move.EmptyBeforeX);
        payload.I16(move.EmptyBeforeY);
        payload.I16(move.EmptyAfterX);
        payload.I16(move.EmptyAfterY);
        payload.U16(int(move.Changes.size()));
        for (const engine::RecordedChange& change : move.Changes) {
            payload.U16(change.Cell);
            payload.Content(change.Before);
            payload.Content(change.After);
        }
    }

    Writer file;
    file.Bytes.append(Magic, sizeof Magic);
    file.U32(Version);
    file.U32(quint32(payload.Bytes.size()));
    file.Bytes += Hash(keptGameBytes);
    file.Bytes += payload.Bytes;
    // The hash is taken before the append, so it covers the header and payload but not itself.
    file.Bytes += Hash(file.Bytes);
    return file.Bytes;
}

std::optional<KeptGameState> DecodeKeptGameState(QByteArrayView bytes, QByteArrayView keptGameBytes)
{
    // The length comes first: memcmp and the slices below rely on at least 80 bytes being there.
    if (bytes.size() < HeaderSize + HashSize || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return std::nullopt;
    Reader header(bytes.first(HeaderSize));
    header.Take(sizeof Magic);
    const quint32 version = header.U32();
    const quint32 size = header.U32();
    // The size is bounded before it is used in a sum. The length must then match exactly: a
    // payload of 100 bytes needs a file of 180, so cut files and trailing bytes are both refused.
    if (version != Version || size > quint64(MaxPayloadSize) || bytes.size() != HeaderSize + qsizetype(size) + HashSize)
        return std::nullopt;
    // The hash at offset 16 (8 + 4 + 4) ties the file to this kept game; the one at the end shows
    // that the side file itself is undamaged.
    if (bytes.sliced(16, HashSize) != Hash(keptGameBytes)
        || bytes.last(HashSize) != Hash(bytes.first(HeaderSize + qsizetype(size))))
        return std::nullopt;

    Reader in(bytes.sliced(HeaderSize, size));
    KeptGameState state;
    const quint32 flags = in.U32();
    const quint32 moveCount = in.U32();
    const quint32 nameSize = in.U32();
    // Ok() has to be asked as well, since a failed read gives 0, which would pass the other tests.
    if (!in.Ok() || (flags & ~(HelpUsedFlag | SolveUsedFlag)) != 0 || moveCount > quint32(INT_MAX)
        || nameSize > quint32(MaxKeptPictureNameBytes) || qsizetype(nameSize) > in.Left())
        return std::nullopt;
    const QByteArrayView name = in.Slice(nameSize);
    if (name.contains('\0'))
        return std::nullopt;
    state.PictureName = QFile::decodeName(name.toByteArray());
    state.History.HelpUsed = flags & HelpUsedFlag;
    state.SolveUsed = flags & SolveUsedFlag;
    state.History.MoveCount = int(moveCount);

    const quint32 moves = in.U32();
    const quint32 done = in.U32();
    // Each move takes at least 10 bytes, so 1000 moves need 10000 bytes left. This keeps the
    // reserve below from being driven by a count the file cannot back. Done may equal the number
    // of moves, when nothing is left to redo.
    if (!in.Ok() || moves > engine::HistoryRecord::MaxMoves || done > moves
        || qint64(moves) * KeptMoveSize > in.Left())
        return std::nullopt;
    state.History.Done = done;
    state.History.Moves.reserve(moves);
    std::size_t changes = 0;
    for (quint32 m = 0; m < moves; ++m) {
        engine::RecordedMove move;
        move.EmptyBeforeX = in.I16();
        move.EmptyBeforeY = in.I16();
        move.EmptyAfterX = in.I16();
        move.EmptyAfterY = in.I16();
        const int count = in.U16();
        changes += std::size_t(count);
        // The count is checked before the resize, both alone and in the running total over all
        // moves: 100 changes need 4600 bytes left. A move without changes is refused.
        if (!in.Ok() || count < 1 || count > engine::MaxPieces * engine::MaxPieces
            || changes > engine::HistoryRecord::MaxChanges || qint64(count) * KeptChangeSize > in.Left())
            return std::nullopt;
        move.Changes.resize(std::size_t(count));
        for (engine::RecordedChange& change : move.Changes) {
            change.Cell = in.U16();
            change.Before = in.Content();
            change.After = in.Content();
        }
        state.History.Moves.push_back(std::move(move));
    }
    // Bytes left over mean that the counts do not describe this payload, so the state is refused
    // even though all the reads succeeded.
    if (!in.Ok() || in.Left() != 0)
        return std::nullopt;
    return state;
}

platform::ReplaceResult WriteKeptGameState(const QString& keptGame, const KeptGameState& state,
                                           const platform::SaveHook& saveHook)
{
    // The kept game is read back from disk, so the hash is of the bytes ReadKeptGameState will
    // find there.
    const QByteArray kept = ReadBounded(keptGame, MaxKeptGameSize);
    if (kept.isEmpty())
        return platform::ReplaceResult::NotCreated;
    platform::ReplaceOptions options;
    options.Stage = saveHook;
    return platform::ReplaceFile(KeptGameStatePath(keptGame), EncodeKeptGameState(state, kept), options);
}

std::optional<KeptGameState> ReadKeptGameState(const QString& keptGame)
{
    const QByteArray kept = ReadBounded(keptGame, MaxKeptGameSize);
    if (kept.isEmpty())
        return std::nullopt;
    // A missing, unreadable or oversized side file gives empty bytes, which the decoder refuses by
    // their length.
    const QByteArray bytes = ReadBounded(KeptGameStatePath(keptGame), HeaderSize + MaxPayloadSize + HashSize);
    return DecodeKeptGameState(bytes, kept);
}

bool KeepGame(const engine::Board& board, platform::IPrompts& prompts, QWidget* owner, const QString& keptGame,
              const QString* picture, int elapsedSeconds, bool solveUsed, const platform::SaveHook& saveHook)
{
    KeptGameState state;
    std::optional<QString> headerName;
    if (picture) {
        headerName = HeaderPictureName(*picture);
        if (*headerName != *picture)
            state.PictureName = *picture;
    }
    // A write that failed leaves the earlier kept game whole, and its side
    // file (which names those very bytes) with it.
    if (!SaveGame(board, prompts, owner, keptGame, headerName ? &*headerName : nullptr, elapsedSeconds, saveHook))
        return false;
    state.History = engine::RecordHistory(board.History);
    state.SolveUsed = solveUsed;
    // The side file can be written only after SaveGame, because it holds the hash of the new kept
    // game. If that fails, what lies at its path is removed, and false is returned although the
    // kept game was saved.
    if (WriteKeptGameState(keptGame, state, saveHook) != platform::ReplaceResult::Replaced) {
        QFile::remove(KeptGameStatePath(keptGame));
        return false;
    }
    return true;
}

ResumedGame ResumeKeptGame(engine::Board& board, platform::IPrompts& prompts, QWidget* owner,
                           const QString& keptGame, ISavedGameHost& host, const PictureFinder& finder)
{
    ResumedGame resumed;
    // Read before loading, because LoadGame needs the full picture path while it opens the
    // picture.
    std::optional<KeptGameState> state = ReadKeptGameState(keptGame);
    // The cut name the header holds, to be opened as the full path.
    const QString full = state ? state->PictureName : QString();
    // Made by the same function KeepGame used for the header, so the two names compare equal.
    const QString cut = full.isEmpty() ? QString() : HeaderPictureName(full);
    FullNameHost named(host, cut, full);
    resumed.Game = LoadGame(board, prompts, owner, keptGame, full.isEmpty() ? host : named, finder);
    // Cleared before the check below, so the board's earlier history is gone even when no game is
    // in play after loading.
    board.History.Clear();
    if (board.NotPlaying)
        return resumed;
    // FullNameHost swaps the name only on its way to the host, so the result can still carry the
    // cut one. A picture found under another name keeps that name.
    if (!full.isEmpty() && resumed.Game.PictureName == cut)
        resumed.Game.PictureName = full;
    if (state) {
        if (!engine::RestoreHistory(board.History, state->History, board)) {
            // The pair belongs together, so its help marks stand even when
            // its past cannot be replayed on the board: no best time is
            // won by a game that had help.
            board.History.HelpUsed = state->History.HelpUsed;
            // The returned state is recorded again from the board, so that it matches what the
            // board now holds and not the past that was refused.
            state->History = engine::RecordHistory(board.History);
        }
        resumed.State = std::move(state);
    }
    return resumed;
}

void RemoveKeptGame(const QString& keptGame)
{
    // Removing a file that is not there only returns false, which is ignored, so this may be
    // called when either file is missing.
    const QString side = KeptGameStatePath(keptGame);
    QFile::remove(keptGame);
    QFile::remove(side);
    platform::RemoveLeftoverSaveFiles(keptGame);
    platform::RemoveLeftoverSaveFiles(side);
}

} // namespace pictures
