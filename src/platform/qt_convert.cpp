#include "platform/qt_convert.h"

#include <QFontMetrics>

namespace platform {

QFont FontFromLogFont(const TLogFont& lf)
{
    QFont font(QString::fromStdString(lf.lfFaceName));
    // A negative height asks for the character height, a positive one for the
    // cell height; Qt's pixel size is closest to the cell height.
    int height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (height > 0)
        font.setPixelSize(height);
    font.setWeight(lf.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.lfItalic);
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    if (lf.lfWidth > 0 && height > 0) {
        int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            int stretch = lf.lfWidth * 100 / natural;
            font.setStretch(qBound(1, stretch, 4000));
        }
    }
    return font;
}

TLogFont LogFontFromFont(const QFont& font)
{
    TLogFont lf;
    lf.lfFaceName = font.family().toStdString();
    lf.lfHeight = font.pixelSize() > 0 ? font.pixelSize() : 0;
    lf.lfWeight = font.weight() >= QFont::DemiBold ? 700 : 400;
    lf.lfItalic = font.italic();
    lf.lfUnderline = font.underline();
    lf.lfStrikeOut = font.strikeOut();
    return lf;
}

} // namespace platform
