// The game's pictures and saved games: the readers and the file format live
// in pictures/, the game only installs what they produce. A pasted picture
// is the clipboard's image, or else its image/bmp bytes read by our own DIB
// reader; the game keeps a copy of its own, because the frame empties the
// clipboard right after the paste.
#include "app/game.h"
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_loader.h"
#include "platform/prompts.h"

#include <QMimeData>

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
    Rules.NotPlaying = true;
    if (name && *name != ClipboardName) {
        // The old picture goes before the new file is read, so a failure
        // leaves the board without a picture rather than with a stale one.
        DropPicture();
        auto picture = pictures::LoadPicture(Owner, *name);
        if (!picture) {
            Rules.RedrawPieces();
            InvalidateBoard(false);
            return false;
        }
        SetPicture(picture->Bitmap, std::move(picture->Palette));
    }
    if (layOut) {
        Rules.Unscramble();
        Rules.LayOutPicture();
        Rules.RedrawPieces();
    }
    return true;
}

void Game::ReportUnableToOpen(const QString& name) const { pictures::ReportUnableToOpen(Owner, name); }

pictures::LoadedGame Game::LoadGame(const QString& path, const pictures::PictureFinder& finder)
{
    pictures::LoadedGame game = pictures::LoadGame(Rules, Owner, path, *this, finder);
    Rules.History.Clear();  // a loaded game has no past and counts from 0
    return game;
}

bool Game::SaveGame(const QString& path, const QString* pictureName, int elapsedSeconds) const
{
    return pictures::SaveGame(Rules, Owner, path, pictureName, elapsedSeconds);
}

bool Game::PastePicture(const QMimeData* clipboard)
{
    Rules.NotPlaying = true;
    DropPicture();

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
        platform::Prompts().Message(Owner, tr("Unable to copy image from clipboard."),
                                    QStringLiteral("Pikora"), platform::MsgIcon::Error);
        Rules.RedrawPieces();
        InvalidateBoard(false);
        return false;
    }
    if (offered)
        SetPicture(copy);
    Rules.Unscramble();
    Rules.LayOutPicture();
    return true;
}

} // namespace app
