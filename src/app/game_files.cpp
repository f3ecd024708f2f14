// The game's pictures and saved games: the readers and the file format live
// in pictures/, the game only installs what they produce. A pasted picture
// is the clipboard's image, or else its image/bmp bytes read by our own DIB
// reader; the game keeps a copy of its own, because the frame empties the
// clipboard right after the paste.
#include "app/game.h"
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/kept_game_state.h"
#include "pictures/picture_loader.h"
#include "platform/prompts.h"

#include <QMimeData>
#include <functional>

namespace app {

namespace {

const QString ClipboardName = QStringLiteral("[clipboard]");
const QString BmpMimeType = QStringLiteral("image/bmp");

// The offered image as pixels the board alone owns; null when there is none
// or it is larger than any picture file we would open. The size is checked
// first, so an oversized image costs nothing more.
QImage CopyOfImage(const QImage& offered)
{
    if (offered.isNull() || !pictures::PictureSizeAllowed(offered.width(), offered.height()))
        return {};
    // convertToFormat hands back the very same pixels when the format already
    // matches, and those may be memory the clipboard's owner frees.
    if (offered.format() == QImage::Format_RGB32)
        return offered.copy();
    return offered.convertToFormat(QImage::Format_RGB32);
}

// The picture in BMP bytes: a whole file (its header says where the pixels
// begin) or a packed DIB as Windows puts it on the clipboard. Null for data
// our reader refuses and for RLE pictures, which we never decode. The DIB's
// colour table serves the conversion only: there is no clipboard palette here.
QImage ImageFromBmpBytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    pictures::TEnhancedDib dib;
    const bool isFile = size >= 2 && data[0] == 'B' && data[1] == 'M';
    if (!(isFile ? dib.ReadBmp(data, size) : dib.ReadPackedDib(data, size)))
        return {};
    if (dib.Header.biCompression == pictures::BI_RLE8 || dib.Header.biCompression == pictures::BI_RLE4)
        return {};
    return pictures::DibToImage(dib);
}

} // namespace

bool Game::OpenPicture(const QString* name, bool layOut)
{
    if (name && *name != ClipboardName) {
        // Read first: a picture that cannot be read leaves the game there
        // is, its picture included, as it was.
        auto picture = LoadHeld(*name);
        if (!picture)
            return false;
        Rules.NotPlaying = true;
        SetPicture(picture->Bitmap, std::move(picture->Palette), picture->FullSize);
        // Held reduced: the file is read again should a screen need more.
        if (picture->Bitmap.size() != picture->FullSize)
            HeldFrom = *name;
    } else {
        Rules.NotPlaying = true;
    }
    if (layOut) {
        Rules.Unscramble();
        Rules.LayOutPicture();
        Rules.RedrawPieces();
    }
    return true;
}

void Game::ReportUnableToOpen(const QString& name) const { pictures::ReportUnableToOpen(Prompter, Owner, name); }

namespace {

// Where a saved game is read before the game takes it: a board and a
// picture of their own, so a file refused half way leaves the game there
// is untouched.
class ScratchHost final : public pictures::ISavedGameHost {
public:
    using Loader = std::function<std::optional<pictures::LoadedPicture>(const QString&)>;
    ScratchHost(engine::Board& board, Loader load) : Scratch(board), Load(std::move(load)) {}
    void DropPicture() override
    {
        Bitmap = QImage();
        Colors.clear();
        FullSize = QSize();
        From.clear();
        Scratch.ClearPicture();
    }
    bool OpenPicture(const QString* name, bool layOut) override
    {
        Scratch.NotPlaying = true;
        if (name) {
            // Held at the size it can be shown, as an opened picture is.
            auto picture = Load(*name);
            if (!picture)
                return false;
            Bitmap = picture->Bitmap.convertToFormat(QImage::Format_RGB32);
            Colors = std::move(picture->Palette);
            FullSize = picture->FullSize.isEmpty() ? Bitmap.size() : picture->FullSize;
            From = Bitmap.size() != FullSize ? *name : QString();
            Scratch.SetPictureSize(FullSize.width(), FullSize.height());
        }
        if (layOut) {
            Scratch.Unscramble();
            Scratch.LayOutPicture();
        }
        return true;
    }
    engine::Board& Scratch;
    Loader Load;
    QImage Bitmap;
    std::vector<engine::TColor> Colors;
    QSize FullSize;
    QString From;  // the file of a picture held reduced
};

} // namespace

void Game::TakeBoard(const engine::Board& from, const QImage& picture, std::vector<engine::TColor> palette,
                     QSize fullSize, const QString& heldFrom)
{
    StopSolve();
    if (from.GameKind == engine::Picture && !picture.isNull()) {
        SetPicture(picture, std::move(palette), fullSize);
        HeldFrom = heldFrom;
    } else {
        DropPicture();
    }
    Rules.GameKind = from.GameKind;
    Rules.PuzzleType = from.PuzzleType;
    Rules.PiecesX = from.PiecesX;
    Rules.PiecesY = from.PiecesY;
    Rules.EmptyX = from.EmptyX;
    Rules.EmptyY = from.EmptyY;
    Rules.CurEmptyX = from.CurEmptyX;
    Rules.CurEmptyY = from.CurEmptyY;
    Rules.PressedPiece = nullptr;
    for (int row = 0; row < from.PiecesY; ++row)
        for (int column = 0; column < from.PiecesX; ++column) {
            const engine::TTombol& a = *from.Pieces[row][column];
            engine::TTombol& b = *Rules.Pieces[row][column];
            b.SrcRect = a.SrcRect;
            b.SetNumber(a.Number, false);
            b.HomeX = a.HomeX;
            b.HomeY = a.HomeY;
            b.PosX = a.PosX;
            b.PosY = a.PosY;
            b.CellX = a.CellX;
            b.CellY = a.CellY;
            b.CellWidth = a.CellWidth;
            b.CellHeight = a.CellHeight;
            b.Shown = a.Shown;
        }
    Rules.History.Clear();
    Rules.NotPlaying = from.NotPlaying;
}

std::optional<pictures::LoadedGame> Game::LoadGame(const QString& path, const pictures::PictureFinder& finder)
{
    engine::Board scratch(Rules.PiecesX, Rules.PiecesY);
    ScratchHost host(scratch, [this](const QString& name) { return LoadHeld(name); });
    const pictures::LoadedGame game = pictures::LoadGame(scratch, Prompter, Owner, path, host, finder);
    if (scratch.NotPlaying)
        return std::nullopt;  // told to the player; the game there is stays
    TakeBoard(scratch, host.Bitmap, std::move(host.Colors), host.FullSize, host.From);
    SolveMark = false;  // a loaded game has no past and counts from 0
    return game;
}

std::optional<pictures::ResumedGame> Game::ResumeKeptGame(const QString& path, const pictures::PictureFinder& finder,
                                                          bool* pictureLost)
{
    engine::Board scratch(Rules.PiecesX, Rules.PiecesY);
    ScratchHost host(scratch, [this](const QString& name) { return LoadHeld(name); });
    pictures::ResumedGame resumed = pictures::ResumeKeptGame(scratch, Prompter, Owner, path, host, finder);
    const bool lost = !scratch.NotPlaying && scratch.GameKind == engine::Picture && host.Bitmap.isNull();
    if (pictureLost)
        *pictureLost = lost;
    // A game whose picture is not there would go on as blank tiles.
    if (scratch.NotPlaying || lost)
        return std::nullopt;
    const engine::HistoryRecord record = engine::RecordHistory(scratch.History);
    TakeBoard(scratch, host.Bitmap, std::move(host.Colors), host.FullSize, host.From);
    if (!engine::RestoreHistory(Rules.History, record, Rules))
        Rules.History.HelpUsed = record.HelpUsed;
    SolveMark = resumed.State && resumed.State->SolveUsed;
    return resumed;
}

bool Game::KeepGame(const QString& path, const QString* pictureName, int elapsedSeconds,
                    platform::IPrompts& prompts) const
{
    return pictures::KeepGame(Rules, prompts, Owner, path, pictureName, elapsedSeconds, SolveUsed(), SaveFaults);
}

bool Game::SaveGame(const QString& path, const QString* pictureName, int elapsedSeconds) const
{
    return pictures::SaveGame(Rules, Prompter, Owner, path, pictureName, elapsedSeconds, SaveFaults);
}

bool Game::PastePicture(const QMimeData* clipboard)
{
    bool offered = false;
    QImage copy;
    if (clipboard && clipboard->hasImage()) {
        offered = true;
        copy = CopyOfImage(qvariant_cast<QImage>(clipboard->imageData()));
    }
    // Another program's clipboard reports an image for any image format Qt
    // could decode, so an image that can't be had may still come with BMP
    // bytes (a packed DIB, which Qt does not read) that our reader takes.
    if (copy.isNull() && clipboard && clipboard->hasFormat(BmpMimeType)) {
        offered = true;
        copy = ImageFromBmpBytes(clipboard->data(BmpMimeType));
    }

    if (offered && copy.isNull()) {
        Prompter.Message(Owner, tr("Unable to copy image from clipboard."),
                                    QStringLiteral("Pikora"), platform::MsgIcon::Error);
        return false;  // the game there is stays
    }
    Rules.NotPlaying = true;
    if (offered)
        SetPicture(copy);
    else
        DropPicture();
    Rules.Unscramble();
    Rules.LayOutPicture();
    return true;
}

} // namespace app
