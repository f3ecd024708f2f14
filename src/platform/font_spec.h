// A plain description of a font in the shape of a Windows LOGFONT: the label
// font of the tiles is kept, changed and stored in this form.
#pragma once

#include <string>

namespace platform {

struct FontSpec {
    int lfHeight = 0;      // character height in pixels (0: default)
    int lfWidth = 0;       // average character width in pixels (0: default)
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 400;    // 400 normal, 700 bold
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = 1;     // DEFAULT_CHARSET
    int lfOutPrecision = 0;
    int lfClipPrecision = 0;
    int lfQuality = 0;
    int lfPitchAndFamily = 0;
    std::string lfFaceName = "Arial";
    bool operator==(const FontSpec&) const = default;
};

} // namespace platform
