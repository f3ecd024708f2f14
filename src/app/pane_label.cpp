#include "app/pane_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <algorithm>
#include <cstring>

namespace app {

PaneLabel::PaneLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Shaped.setCacheEnabled(true);
    UpdateOpaque();
}

void PaneLabel::Show(const QString& shown)
{
    if (text() == shown)
        return;
    setText(shown);
    Shape(font());
    const qreal width = Shaped.lineCount() ? Shaped.lineAt(0).naturalTextWidth() : 0;
    if (width <= FittedWidth)
        return;  // no wider than a text that fitted: the size hint can only be smaller
    FittedWidth = width;
    const QSize wanted = sizeHint();
    if (wanted.width() <= maximumWidth() && wanted.height() == maximumHeight())
        return;
    const int room = fontMetrics().horizontalAdvance(QLatin1Char('0')) * 3;
    setFixedSize(std::max(wanted.width() + room, minimumWidth()), wanted.height());
}

void PaneLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        FittedWidth = -1;
        ShapedValid = false;
        break;
    case QEvent::PaletteChange:
        UpdateOpaque();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void PaneLabel::UpdateOpaque()
{
    // What lies beneath a pane is the window's plain background (the status
    // bar draws only around its items), so a pane that fills itself with the
    // same solid colour looks the same and spares the status bar a repaint.
    // A gradient or a texture would be placed differently: such a pane
    // stays transparent.
    const QBrush brush = palette().brush(backgroundRole());
    setAutoFillBackground(brush.style() == Qt::SolidPattern && brush.isOpaque()
                          && brush == window()->palette().brush(QPalette::Window));
}

// The layout of one line that QPainter::drawText(rect, flags, text) makes
// for a label's plain text, left to right.
void PaneLabel::Shape(const QFont& painted)
{
    Shaped.clearLayout();
    Shaped.setText(text());
    Shaped.setFont(painted);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    Shaped.setTextOption(option);
    Shaped.beginLayout();
    QTextLine line = Shaped.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    Shaped.endLayout();
    ShapedValid = true;
}

bool PaneLabel::CanDrawShaped() const
{
    // Only the styles whose drawItemText is the common one: a style of its
    // own may draw a label's text differently.
    const char* styleName = style()->metaObject()->className();
    if (std::strcmp(styleName, "QFusionStyle") != 0 && std::strcmp(styleName, "QWindowsStyle") != 0)
        return false;
    if (textFormat() != Qt::PlainText || wordWrap() || buddy() || !isEnabled() || !pixmap().isNull()
        || !picture().isNull() || movie())
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    if (alignment() & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignAbsolute))
        return false;
    const QFont f = font();
    if (f.underline() || f.overline() || f.strikeOut())
        return false;
    const QString& t = text();
    if (t.isRightToLeft())
        return false;
    // Characters the text drawing turns into something else: line breaks,
    // tabs and the separator of length variants.
    return std::none_of(t.begin(), t.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator;
    });
}

void PaneLabel::paintEvent(QPaintEvent* event)
{
    if (!CanDrawShaped()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // A new text repaints only the inside of the frame (QLabel::setText
    // updates the contents rectangle), which the frame does not reach.
    if (!contentsRect().contains(event->region().boundingRect()))
        drawFrame(&painter);
    if (text().isEmpty())
        return;
    // Outside Show the text or font may have changed under the layout.
    if (!ShapedValid || Shaped.text() != text() || Shaped.font() != painter.font())
        Shape(painter.font());

    // Where QLabel puts its text: inside the margin, indented by half an
    // "x" when framed.
    QRect cr = contentsRect();
    const int m = margin();
    cr.adjust(m, m, -m, -m);
    int indented = indent();
    if (indented < 0 && frameWidth())
        indented = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    const Qt::Alignment align = alignment();
    if (indented > 0) {
        cr.setLeft(cr.left() + indented);
        if (align & Qt::AlignTop)
            cr.setTop(cr.top() + indented);
        if (align & Qt::AlignBottom)
            cr.setBottom(cr.bottom() - indented);
    }
    const QRectF r(cr);
    const QTextLine line = Shaped.lineAt(0);
    const qreal height = line.ascent() + line.descent();
    qreal yoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    const QPen saved = painter.pen();
    painter.setPen(QPen(palette().brush(foregroundRole()), saved.widthF()));
    if (!r.contains(QRectF(r.x(), r.y() + yoff, line.naturalTextWidth(), height)))
        painter.setClipRect(r, Qt::IntersectClip);
    line.draw(&painter, QPointF(r.x(), r.y() + yoff));
}

} // namespace app
