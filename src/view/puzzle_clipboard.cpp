// Pasting a picture from the clipboard: the image the clipboard offers, or
// else its image/bmp bytes read by our own DIB reader. The board keeps a copy
// of its own, because the frame empties the clipboard right after the paste.
#include "pictures/dib_convert.h"
#include "pictures/enhanced_dib.h"
#include "platform/prompts.h"
#include "view/puzzle.h"

#include <QMimeData>

namespace view {

namespace {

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

bool TPuzzle::PastePicture(const QMimeData* clipboard)
{
    NotPlaying = true;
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
        platform::Prompts().Message(this, QStringLiteral("Unable to copy image from clipboard."),
                                    QStringLiteral("Pikora"), platform::MsgIcon::Error);
        RedrawPieces();
        InvalidateBoard(false);
        return false;
    }
    if (offered)
        SetPicture(copy);
    Unscramble();
    LayOutPicture();
    return true;
}

} // namespace view
