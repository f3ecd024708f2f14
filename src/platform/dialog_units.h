// The small dialogs (Set Empty Space, About, Best Times) keep a fixed
// arrangement, measured in dialog units of "MS Sans Serif" 8 point. Their
// units are fixed to that font's base units at 96 dpi, 6 x 13 pixels, and
// rounded as MapDialogRect rounds them, rather than derived from whatever
// font the desktop offers: the preview's pixel margins and the texts' room
// are sized for those pixels. The dialogs set a font of that size to go
// with them.
#pragma once

#include <QFont>
#include <QWidget>

namespace platform {

constexpr int DialogX(int units) { return (units * 6 + 2) / 4; }
constexpr int DialogY(int units) { return (units * 13 + 4) / 8; }

inline void PlaceInDialogUnits(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(DialogX(x), DialogY(y), DialogX(width), DialogY(height));
}

// An 8 point face at 96 dpi is 11 pixels high; its cell of about 13 pixels
// is what the vertical unit is made of.
inline QFont DialogFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(11);
    return font;
}

} // namespace platform
