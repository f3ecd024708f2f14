/*
 * Shapes label texts once into glyph runs kept by key, and draws from those runs afterwards. Kept
 * looks a label up, Keep measures, shapes and stores it, and Draw paints the runs or hands the
 * text to TextOut when there are none. The store holds for one font and one device resolution, and
 * a change of either empties it.
 */
#include "view/label_glyphs.h"

#include "platform/painter.h"
#include "platform/qt_convert.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>
#include <cmath>

namespace view {

namespace {

// Glyph positions are whole 64ths of a pixel on both ways of drawing; moved
// by whole pixels they stay exact, so both round alike. A scale would
// round them in a different order.
bool MovedByWholePixels(const QTransform& t)
{
    // An offset of (10, 3) passes; (10.5, 3) or any scale or rotation does not.
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

} // namespace

// The pointer leads into Labels, so a later change of font or resolution, or a Clear, ends its
// life.
const LabelGlyphs::Label* LabelGlyphs::Kept(const QPainter& painter, quint32 key)
{
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    if (dpi != HeldDpi || !(painter.font() == HeldFont)) {
        Labels.clear();
        HeldFont = painter.font();
        HeldDpi = dpi;
        return nullptr;
    }
    const auto it = Labels.constFind(key);
    return it == Labels.cend() ? nullptr : &*it;
}

// Call Kept with the same painter first: only Kept notes the font and resolution and drops labels
// made for others.
const LabelGlyphs::Label& LabelGlyphs::Keep(const QPainter& painter, quint32 key, const QString& text)
{
    Label label;
    label.Text = text;
    const QFontMetrics metrics = painter.fontMetrics();
    label.Extent = QSize(metrics.horizontalAdvance(text), metrics.height());
    label.Ascent = metrics.ascent();
    // drawText draws the lines of an underlined or struck-out font its own
    // way, and lays right-to-left text out from the other end.
    const QFont& font = painter.font();
    if (!text.isEmpty() && !font.underline() && !font.strikeOut() && !font.overline()
        && painter.layoutDirection() != Qt::RightToLeft && !text.isRightToLeft()) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setNumColumns(int(text.size()));
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        // Runs are kept only if the single line took the whole text; otherwise the label has none
        // and Draw uses TextOut.
        if (line.isValid() && line.textLength() == text.size()) {
            const qreal baseline = line.ascent();
            for (QGlyphRun run : layout.glyphRuns()) {
                QList<QPointF> positions = run.positions();
                // Makes heights relative to the baseline, where Draw puts its origin: with y 10
                // and an ascent of 12, a glyph at 0 sits at 22.
                for (QPointF& p : positions)
                    p.ry() -= baseline;
                run.setPositions(positions);
                label.Runs.append(run);
            }
            // Laid out otherwise than drawText measured it: left to drawText.
            if (std::lround(line.horizontalAdvance()) != label.Extent.width())
                label.Runs.clear();
        }
    }
    return *Labels.insert(key, std::move(label));
}

void LabelGlyphs::Draw(platform::Painter& dc, const Label& label, int x, int y, std::uint32_t color)
{
    QPainter& painter = dc.Qt();
    if (label.Runs.isEmpty() || !MovedByWholePixels(painter.deviceTransform())) {
        dc.SetTextColor(color);
        dc.TextOut(x, y, label.Text);
        return;
    }
    painter.setPen(platform::ColorFromColorRef(color));
    const QPointF origin(x, y + label.Ascent);
    for (const QGlyphRun& run : label.Runs)
        painter.drawGlyphRun(origin, run);
}

qsizetype LabelGlyphs::Shaped() const
{
    qsizetype n = 0;
    for (const Label& label : Labels)
        n += label.Runs.isEmpty() ? 0 : 1;
    return n;
}

const LabelGlyphs::Label& LabelGlyphs::Measure(const QPainter& painter, const QString& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // One label is reused for every call, so the returned reference holds the new text after the
    // next Measure.
    Unkept.Text = text;
    Unkept.Extent = QSize(metrics.horizontalAdvance(text), metrics.height());
    Unkept.Ascent = metrics.ascent();
    return Unkept;
}

void LabelGlyphs::SetEnabled(bool on)
{
    On = on;
    Clear();
}

void LabelGlyphs::Clear()
{
    Labels.clear();
    HeldFont = QFont();
    HeldDpi = 0;
}

} // namespace view
