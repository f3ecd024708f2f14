// A plain description of a font in the shape of a Windows LOGFONT: the label
// font of the tiles is kept, changed and stored in this form.
#pragma once

#include <string>

namespace platform {

struct FontDescription {
    int lfHeight = 0;      // character height in pixels (0: default)
    int lfWidth = 0;       // average character width in pixels (0: default)
    int lfWeight = 400;    // 400 normal, 700 bold
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    std::string lfFaceName = "Arial";
    bool operator==(const FontDescription&) const = default;
};

} // namespace platform
