// The one table of picture name extensions and their readers.
#include "pictures/picture_names.h"

#include <QByteArray>

#include <array>

namespace pictures {

namespace {

struct Extension {
    const char* Suffix;  // with its dot, upper case
    PictureKind Kind;
    // Empty for the kinds that are not read by Qt.
    const char* QtFormat;
};

constexpr std::array<Extension, 8> Extensions{{
    {".BMP", PictureKind::Bmp, ""},
    {".JPG", PictureKind::Jpeg, ""},
    // Cameras and web pages name JPEG files both ways.
    {".JPEG", PictureKind::Jpeg, ""},
    {".PNG", PictureKind::ByQt, "png"},
    {".GIF", PictureKind::ByQt, "gif"},
    {".WEBP", PictureKind::ByQt, "webp"},
    {".TIF", PictureKind::ByQt, "tiff"},
    {".TIFF", PictureKind::ByQt, "tiff"},
}};

const Extension* ExtensionOf(const QString& path)
{
    // The last dot counts, so "a.b.png" gives ".png". A dot in a folder name, as in
    // "my.pics/photo", gives ".pics/photo", which matches no row.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return nullptr;
    const QStringView extension = QStringView(path).mid(dot);
    // The whole extension is compared, so ".TIF" does not match a ".TIFF" file and each spelling
    // needs its own row. The pointer returned is into the constant table and stays good.
    for (const Extension& e : Extensions)
        if (extension.compare(QLatin1String(e.Suffix), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

} // namespace

PictureKind PictureKindOf(const QString& path)
{
    const Extension* e = ExtensionOf(path);
    return e ? e->Kind : PictureKind::None;
}

QStringList QtPicturePatterns()
{
    QStringList patterns;
    // BMP and JPEG are left out; the patterns come in table order and upper case, such as "*.PNG".
    for (const Extension& e : Extensions)
        if (e.Kind == PictureKind::ByQt)
            patterns << QLatin1Char('*') + QLatin1String(e.Suffix);
    return patterns;
}

QByteArray QtImageFormatOf(const QString& path)
{
    const Extension* e = ExtensionOf(path);
    // Empty for BMP, JPEG and unknown extensions alike.
    return e && e->Kind == PictureKind::ByQt ? QByteArray(e->QtFormat) : QByteArray();
}

} // namespace pictures
