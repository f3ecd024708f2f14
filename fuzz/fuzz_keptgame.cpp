// Fuzz target of the kept-game restore path: the kept game and its side
// file together, resumed into a real board; a game that resumes is then
// undone to its start, redone to its end, played on and kept again, so a
// past that slipped past the checks would show as a bad access here.
//
// Input: a flags byte (1: make the side file's two hashes right again, so
// mutations reach the checks behind them), the kept game's length (2
// bytes, little-endian), the kept game, then the side file.
#include "engine/history_record.h"
#include "engine/board.h"
#include "pictures/kept_game_state.h"
#include "platform/prompts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {

// The board window's part: a ".jpg" name "opens" as a 600 x 400 picture,
// nothing else does; no file is read.
class Host final : public pictures::ISavedGameHost {
public:
    explicit Host(engine::Board& board) : Board(board) {}
    void DropPicture() override { Board.ClearPicture(); }
    bool OpenPicture(const QString* name, bool layOut) override
    {
        Board.NotPlaying = true;
        const bool opens = !name || name->endsWith(QLatin1String(".jpg"));
        if (name && opens)
            Board.SetPictureSize(600, 400);
        if (layOut) {
            Board.Unscramble();
            Board.LayOutPicture();
            Board.RedrawPieces();
        }
        return opens;
    }
    engine::Board& Board;
};

const QString& KeptPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/pikora_fuzz_keptgame_%1.pkr").arg(getpid());
    return path;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Sha256(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static platform::SilentPrompts prompts;
    if (size < 3)
        return 0;
    const bool reseal = data[0] & 1;
    const std::size_t keptSize = std::min<std::size_t>(size - 3, data[1] | (std::size_t(data[2]) << 8));
    const QByteArray kept(reinterpret_cast<const char*>(data + 3), qsizetype(keptSize));
    QByteArray side(reinterpret_cast<const char*>(data + 3 + keptSize), qsizetype(size - 3 - keptSize));
    if (reseal && side.size() >= 48 + 32) {
        side.replace(16, 32, Sha256(kept));
        side.replace(side.size() - 32, 32, Sha256(QByteArrayView(side).first(side.size() - 32)));
    }
    const QString sidePath = pictures::KeptGameStatePath(KeptPath());
    if (!WriteFile(KeptPath(), kept) || !WriteFile(sidePath, side))
        return 0;

    engine::Board board(3, 3);
    Host host(board);
    const pictures::ResumedGame resumed = pictures::ResumeKeptGame(board, prompts, nullptr, KeptPath(), host);
    board.CountMisplaced();
    if (!board.NotPlaying) {
        while (board.Undo())
            board.CountMisplaced();
        while (board.Redo())
            board.CountMisplaced();
        for (const engine::Direction key : {engine::Direction::Left, engine::Direction::Up, engine::Direction::Right, engine::Direction::Down})
            board.KeyMove(key);
        board.MovePiece(board.Pieces[0][0]);
        board.MovePiece(board.Pieces[board.PiecesY - 1][board.PiecesX - 1]);
        board.Undo();
        board.CheckSolved();
        const QString name = resumed.Game.PictureName.value_or(QString());
        pictures::KeepGame(board, prompts, nullptr, KeptPath(), resumed.Game.PictureName ? &name : nullptr,
                           resumed.Game.ElapsedSeconds, resumed.State && resumed.State->SolveUsed);
    }
    return 0;
}
