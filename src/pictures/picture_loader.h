// Opening a picture file for the board: read it (BMP, JPEG or a format Qt
// reads), refuse what the board cannot show, and hand back the bitmap and
// palette, reporting every failure to the player in the program's own words.
#pragma once

#include "engine/types.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace pictures {

struct LoadedPicture {
    QImage Bitmap;                         // Format_RGB32
    std::vector<engine::TColor> Palette;   // empty: no colour table
};

// "Unable to open " + the name (cut to its first 50 characters) + ".",
// in a "Pikora" error box.
void ReportUnableToOpen(QWidget* owner, const QString& name);

// Reads the picture file and makes the board's bitmap and palette from it.
// On failure the player has been told why and nothing is returned. The
// picture is decoded once, straight into the bitmap.
std::optional<LoadedPicture> LoadPicture(QWidget* owner, const QString& name);

} // namespace pictures
