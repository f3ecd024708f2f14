// The settings file "pikora.ini" as a value: the board, the options and the
// picture of the last run. Read mends what no command could have written
// (a kind or type out of range, tiles that do not slide); the frame applies
// the value to its game and builds one from it to write.
#pragma once

#include "platform/font_description.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {
class Profile;
}

namespace app {

struct Settings {
    int Kind = 1;  // engine::Alphabet
    int Type = 1;  // engine::Sliding
    // FILE: the picture of a picture game; an empty value is written for one
    // that cannot come back, none removes the key.
    std::optional<QString> File;
    int Columns = 3, Rows = 3;
    // The empty cell's home as stored: -1 (missing) means the corner.
    int EmptyX = -1, EmptyY = -1;
    bool Effect3D = false, ShowFalse = false, Sound = true, FitIn = false, Grid = true;
    // Beside the written keys: ANIMATE (pieces glide, on unless turned off)
    // and HIDECLOCK (the Timer bar shows no clock).
    bool Animate = true, HideClock = false;
    std::uint32_t PiecesColor = 0xC0C0C0, FontColor = 0xFF0000, Background = 0x808040;
    // Face, weight and style of the label font.
    platform::FontDescription Font;
    // WINDOW: the frame's normal (un-maximised) geometry, "x,y,w,h"; none
    // at a first start, or for a value that is no geometry.
    std::optional<QRect> Window;
    // An http or https page for the Web site command; empty: the manual.
    QString WebSite;

    static Settings Read(const platform::Profile& ini);
    // Every key of the value; WEBSITE and the recent files are left as they are.
    void Write(platform::Profile& ini) const;
    bool operator==(const Settings&) const = default;
};

} // namespace app
