// The tile labels shaped once. Measuring and drawing a label through
// QPainter::drawText shapes its text anew every time, and a tile's label is
// drawn up to four times (the 3D passes) at every repaint; shaping was most
// of what painting a letter board cost. A label is shaped here once per font
// and drawn from its glyph runs at the very positions drawText would give
// them, so the pixels are the same. Where that cannot be promised (a font
// with lines over or through the text, right-to-left text, a painter that
// scales or moves by part of a pixel), the label is drawn by drawText as
// before.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>

class QPainter;

namespace platform {
class Painter;
}

namespace view {

class LabelGlyphs {
public:
    struct Label {
        QString Text;
        QSize Extent;  // what platform::Painter::GetTextExtent gives
        int Ascent = 0;
        // Positions from the pen's start on the baseline; empty when the
        // label is drawn by drawText.
        QList<QGlyphRun> Runs;
    };

    // The label under `key` in the painter's present font, shaped from
    // text() when it is not kept yet. Everything kept is forgotten when the
    // font (or the resolution it is resolved for) is not the last one's.
    // Off, the label is only measured, for drawText, and valid until the
    // next call.
    template <typename MakeText>
    const Label& Find(const QPainter& painter, quint32 key, MakeText&& text)
    {
        if (!On)
            return Measure(painter, text());
        if (const Label* kept = Kept(painter, key))
            return *kept;
        return Keep(painter, key, text());
    }
    // As platform::Painter::TextOut would draw it: the text's cell with its
    // top-left at (x, y), in the painter's font and the given colour.
    static void Draw(platform::Painter& dc, const Label& label, int x, int y, std::uint32_t color);

    // Off forgets everything kept.
    void SetEnabled(bool on);
    void Clear();
    qsizetype Size() const { return Labels.size(); }
    // How many of them are drawn from glyph runs.
    qsizetype Shaped() const;

private:
    const Label* Kept(const QPainter& painter, quint32 key);
    const Label& Keep(const QPainter& painter, quint32 key, const QString& text);
    const Label& Measure(const QPainter& painter, const QString& text);

    QHash<quint32, Label> Labels;
    QFont HeldFont;
    int HeldDpi = 0;
    Label Unkept;
    bool On = true;
};

} // namespace view
