// Which file names are pictures, and which reader each one goes to: the
// rule of the open dialog's filters, the recent files list, the command
// line and drag and drop alike.
#pragma once

#include <QString>
#include <QStringList>

namespace pictures {

enum class PictureKind {
    None,  // not a picture name
    Bmp,   // our own BMP reader
    Jpeg,  // our own JPEG reader on libjpeg
    ByQt,  // PNG, GIF, WebP or TIFF through Qt's image readers
};

// Decided by the text from the last "." of the whole path, in any letter
// case: ".BMP", ".JPG" or ".JPEG", or one of ".PNG", ".GIF", ".WEBP", ".TIF",
// ".TIFF". So "photo.jpe" is no picture, nor is a name whose only dot is in
// a folder.
PictureKind PictureKindOf(const QString& path);
inline bool IsPictureName(const QString& path) { return PictureKindOf(path) != PictureKind::None; }

// The name patterns of the formats Qt reads for us ("*.PNG" ...), in the
// order the open dialog lists them.
QStringList QtPicturePatterns();

// The Qt image format name for a ByQt picture name ("png", "gif", "webp",
// "tiff"); empty for any other name.
QByteArray QtImageFormatOf(const QString& path);

} // namespace pictures
