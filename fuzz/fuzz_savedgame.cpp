// Fuzz target of the saved-game reader: any bytes as a saved-game file,
// loaded into a real board; a board that loads is then played on (moves,
// the solved test, layout) and saved again, so a file that slipped past
// the checks would show as a bad access here.
#include "engine/board.h"
#include "pictures/saved_game.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {

// The board window's part in loading: no picture files are opened here.
class Host final : public pictures::ISavedGameHost {
public:
    explicit Host(engine::Board& board) : Board(board) {}
    void DropPicture() override { Board.ClearPicture(); }
    bool OpenPicture(const QString* name, bool layOut) override
    {
        Board.NotPlaying = true;
        if (layOut) {
            Board.Unscramble();
            Board.LayOutPicture();
            Board.RedrawPieces();
        }
        return name == nullptr;
    }
    engine::Board& Board;
};

const QString& InputPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/pikora_fuzz_savedgame_%1.pkr").arg(getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static platform::SilentPrompts prompts;
    {
        QFile f(InputPath());
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    engine::Board board(3, 3);
    Host host(board);
    const pictures::LoadedGame game = pictures::LoadGame(board, prompts, nullptr, InputPath(), host);
    board.CountMisplaced();
    if (!board.NotPlaying) {
        for (int row = 0; row < board.PiecesY; ++row)
            for (int column = 0; column < board.PiecesX; ++column)
                board.MovePiece(board.Pieces[row][column]);
        for (const engine::Direction key : {engine::Direction::Left, engine::Direction::Up, engine::Direction::Right, engine::Direction::Down})
            board.KeyMove(key);
        board.CheckSolved();
        const QString name = game.PictureName.value_or(QString());
        pictures::SaveGame(board, prompts, nullptr, InputPath(), game.PictureName ? &name : nullptr, game.ElapsedSeconds);
    }
    return 0;
}
