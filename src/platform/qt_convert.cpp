// Conversions between the program's Windows-shaped values (COLORREF, LOGFONT)
// and Qt's types.
#include "platform/qt_convert.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int CellHeight(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

// Qt's pixel size is the em (character) height; a positive LOGFONT height is
// the cell height (ascent + descent). Find the largest em whose cell fits.
int PixelSizeForCellHeight(const QFont& font, int cellHeight)
{
    int px = cellHeight;
    const int h = CellHeight(font, px);
    if (h > 0)
        px = std::max(1, int(std::lround(double(cellHeight) * px / h)));
    while (px > 1 && CellHeight(font, px) > cellHeight)
        --px;
    while (CellHeight(font, px + 1) <= cellHeight)
        ++px;
    return px;
}

} // namespace

QFont FontFromLogFont(const FontDescription& lf)
{
    QFont font(QString::fromStdString(lf.lfFaceName));
    font.setStyleStrategy(QFont::NoAntialias);
    if (lf.lfWeight > 0)
        font.setWeight(QFont::Weight(std::clamp(lf.lfWeight, 100, 900)));
    font.setItalic(lf.lfItalic);
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    // A negative height asks for the character height, a positive one for
    // the cell height; 0 leaves the default size.
    if (lf.lfHeight < 0)
        font.setPixelSize(-lf.lfHeight);
    else if (lf.lfHeight > 0)
        font.setPixelSize(PixelSizeForCellHeight(font, lf.lfHeight));
    if (lf.lfWidth > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(int(std::lround(lf.lfWidth * 100.0 / natural)), 1, 4000));
    }
    return font;
}

FontDescription LogFontFromFont(const QFont& font)
{
    FontDescription lf;
    lf.lfFaceName = font.family().toStdString();
    // The pixel size is the character height, which a LOGFONT writes negative.
    lf.lfHeight = font.pixelSize() > 0 ? -font.pixelSize() : 0;
    lf.lfWeight = int(font.weight());
    lf.lfItalic = font.italic();
    lf.lfUnderline = font.underline();
    lf.lfStrikeOut = font.strikeOut();
    return lf;
}

} // namespace platform
