// The picture-file half of opening a picture: everything between dropping
// the old picture and laying the board out on the new one.
#include "pictures/picture_loader.h"

#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "platform/prompts.h"

#include <QCoreApplication>

namespace pictures {

void ReportUnableToOpen(platform::IPrompts& prompts, QWidget* owner, const QString& name)
{
    prompts.Message(owner, QCoreApplication::translate("Pictures", "Unable to open %1.").arg(name.left(50)),
                    QStringLiteral("Pikora"), platform::MsgIcon::Error);
}

std::optional<LoadedPicture> LoadPicture(platform::IPrompts& prompts, QWidget* owner, const QString& name,
                                         const HeldBound& bound)
{
    LoadedPicture picture;
    {
        // Read in screen form: the DIB's pixels are the bitmap itself.
        TEnhancedDib dib;
        if (!dib.ReadPictureFile(name, DibForm::Screen, bound, {&prompts, owner})) {
            ReportUnableToOpen(prompts, owner, name);
            return std::nullopt;
        }
        if (dib.Header.biCompression == BI_RLE8 || dib.Header.biCompression == BI_RLE4) {
            prompts.Message(owner, QCoreApplication::translate("Pictures", "This program does NOT support compressed BMP file."),
                            QStringLiteral("Pikora"), platform::MsgIcon::Error);
            return std::nullopt;
        }
        picture.Palette = DibPalette(dib);
        picture.Bitmap = DibToImage(dib);
        picture.FullSize = dib.FullSize.isValid() ? dib.FullSize : picture.Bitmap.size();
        // The DIB goes here and leaves the pixels to the bitmap alone.
    }
    if (picture.Bitmap.isNull()) {
        ReportUnableToOpen(prompts, owner, name);
        return std::nullopt;
    }
    return picture;
}

} // namespace pictures
