// Conversions between the program's Windows-shaped values (COLORREF, LOGFONT)
// and Qt's types.
#pragma once

#include "platform/font_description.h"

#include <QColor>
#include <QFont>
#include <cstdint>

namespace platform {

inline QColor ColorFromColorRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline std::uint32_t ColorRefFromColor(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

// An aliased QFont of the face and weight of the description. A positive
// lfHeight is the cell height (ascent + descent), a negative one the character
// height, as with GDI; the font is stretched so that its average character
// width comes close to lfWidth when that is set. LogFontFromFont gives the
// character height (negative lfHeight) of a font with a pixel size.
QFont FontFromLogFont(const FontDescription& lf);
FontDescription LogFontFromFont(const QFont& font);

} // namespace platform
