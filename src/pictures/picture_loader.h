// Opening a picture file for the board: read it (BMP, JPEG or a format Qt
// reads), refuse what the board cannot show, and hand back the bitmap and
// palette, reporting every failure to the player in the program's own words.
#pragma once

#include "engine/types.h"
#include "pictures/held_size.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace platform {
class IPrompts;
}

namespace pictures {

struct LoadedPicture {
    QImage Bitmap;                         // Format_RGB32
    std::vector<engine::TColor> Palette;   // empty: no colour table
    // The picture's own size, upright. The bitmap's size, unless the picture
    // was held reduced under a bound: then the bitmap is smaller, its sides
    // about this size times the same factor (each rounded up).
    QSize FullSize;
};

// "Unable to open " + the name (cut to its first 50 characters) + ".",
// in a "Pikora" error box, through prompts, owned by owner.
void ReportUnableToOpen(platform::IPrompts& prompts, QWidget* owner, const QString& name);

// Reads the picture file and makes the board's bitmap and palette from it.
// On failure the player has been told why (through prompts, owned by
// owner, as is the JPEG library's word on a damaged file) and nothing is
// returned. The
// picture is decoded once, straight into the bitmap. Under a bound (the
// largest size the board can show, held_size.h) a picture more than twice
// as large as that is decoded straight to a reduced size; without one, or
// for any smaller picture, it is held exactly as it is.
std::optional<LoadedPicture> LoadPicture(platform::IPrompts& prompts, QWidget* owner, const QString& name,
                                         const HeldBound& bound = {});

} // namespace pictures
