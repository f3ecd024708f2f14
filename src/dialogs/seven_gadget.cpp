// The seven-segment clock gadget. Segments are filled polygons and the colon
// dots rectangles, both drawn through the GDI-style layer without an outline
// pen, so every digit lands on the pixels the segment corners give.
#include "dialogs/seven_gadget.h"

#include "platform/painter.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPaintEvent>
#include <cstdio>
#include <cstring>

// Shows a time as six digits and reports the same time to assistive tools. The owner writes Hours,
// Minutes and Seconds and then calls Invalidate, which schedules the paint and, when accessibility
// is active, sends change events. paintEvent draws the border and hands the rectangle inside it to
// Paint, which picks the lit segments from this table. The accessibility object keeps no copy of
// the time but reads the gadget's members when asked, so they must be written before Invalidate is
// called.
const bool TSevenGadget::DigitSegments[10][7] = {
    {1, 1, 1, 1, 1, 1, 0},  // 0
    {0, 1, 1, 0, 0, 0, 0},  // 1
    {1, 0, 1, 1, 0, 1, 1},  // 2
    {1, 1, 1, 1, 0, 0, 1},  // 3
    {0, 1, 1, 0, 1, 0, 1},  // 4
    {1, 1, 0, 1, 1, 0, 1},  // 5
    {1, 1, 0, 1, 1, 1, 1},  // 6
    {1, 1, 1, 0, 0, 0, 0},  // 7
    {1, 1, 1, 1, 1, 1, 1},  // 8
    {1, 1, 1, 1, 1, 0, 1},  // 9
};

namespace {

// The clock to AT-SPI: a text whose name and value change every second.
// A label, as AT-SPI has no role Qt maps its Clock to (it says "unknown",
// which screen readers pass over).
class ClockAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ClockAccessible(TSevenGadget* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the class has two bases: a bare this turned into void* would
        // point at the start of the object, not at its QAccessibleValueInterface part, and calls
        // through it would go astray.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Clock()->AccessibleClockName();
        if (t == QAccessible::Value)
            return Clock()->TimeText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override
    {
        return Clock()->Hours * 3600 + Clock()->Minutes * 60 + Clock()->Seconds;
    }
    void setCurrentValue(const QVariant&) override {}  // the game sets the time
    QVariant maximumValue() const override { return 99 * 3600 + 59 * 60 + 59; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TSevenGadget* Clock() const { return static_cast<const TSevenGadget*>(widget()); }
};

// Qt offers an installed factory the class names of an object, from its own class up through its
// bases. Returning null for other keys leaves the remaining widgets to Qt's own handling, and
// comparing the key first is what makes the static_cast valid.
QAccessibleInterface* ClockAccessibleFor(const QString& key, QObject* object)
{
    if (key == QLatin1String(TSevenGadget::staticMetaObject.className()) && object)
        return new ClockAccessible(static_cast<TSevenGadget*>(object));
    return nullptr;
}

} // namespace

TSevenGadget::TSevenGadget(int id, Border border, int seconds, QWidget* parent)
    : QWidget(parent), Id(id), BorderStyle(border)
{
    Hours = seconds / 3600;
    Minutes = (seconds % 3600) / 60;
    Seconds = seconds % 60;
    setFixedSize(GetDesiredSize());
    // Every paint covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ClockAccessibleFor);
        return true;
    }();
    (void)factoryInstalled;
}

QString TSevenGadget::TimeText() const { return QString::asprintf("%d:%02d:%02d", Hours, Minutes, Seconds); }

QString TSevenGadget::AccessibleClockName() const { return tr("Elapsed time %1").arg(TimeText()); }

void TSevenGadget::Invalidate()
{
    update();
    const int seconds = Hours * 3600 + Minutes * 60 + Seconds;
    // AnnouncedSeconds changes only when the events are sent. It starts at -1, so 0:00:00 is
    // announced too, and a time set while accessibility was inactive is still announced by the
    // first call after it becomes active.
    if (seconds == AnnouncedSeconds || !QAccessible::isActive())
        return;
    AnnouncedSeconds = seconds;
    QAccessibleValueChangeEvent value(this, seconds);
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

TSevenGadget::~TSevenGadget() = default;

void TSevenGadget::SetBorderStyle(Border style)
{
    BorderStyle = style;
    update();
}

// A band of 2 turns the 96 x 28 widget into a 92 x 24 rectangle at (2, 2). The bands must match
// the rings PaintBorder draws: a larger inset would leave pixels unpainted in an opaque widget,
// and a smaller one would let Paint cover the border.
QRect TSevenGadget::GetInnerRect() const
{
    int band = 0;
    switch (BorderStyle) {
    case Border::None: band = 0; break;
    case Border::Plain:
    case Border::Raised:
    case Border::Recessed: band = 1; break;
    case Border::Embossed: band = 2; break;
    }
    return rect().adjusted(band, band, -band, -band);
}

void TSevenGadget::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    PaintBorder(dc);
    Paint(dc, GetInnerRect());
}

void TSevenGadget::PaintBorder(QPainter& dc) const
{
    const QRect all = rect();
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // One band: top and left edges in `topLeft`, bottom and right in `bottomRight`.
    auto band = [&dc](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        dc.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        dc.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        dc.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        dc.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    };
    switch (BorderStyle) {
    case Border::None: break;
    case Border::Plain: band(all, palette().color(QPalette::WindowText), palette().color(QPalette::WindowText)); break;
    case Border::Raised: band(all, light, dark); break;
    case Border::Recessed: band(all, dark, light); break;
    case Border::Embossed:
        band(all, dark, light);
        band(all.adjusted(1, 1, -1, -1), light, dark);
        break;
    }
}

void TSevenGadget::Paint(QPainter& painter, const QRect& inner) const
{
    const int L = inner.left(), T = inner.top();
    const int R = L + inner.width(), B = T + inner.height();

    painter.save();
    platform::Painter dc(painter);
    dc.FillRect(L, T, R, B, BackColor);

    // From 100 hours on only the last six characters fit.
    char text[48];
    std::snprintf(text, sizeof text, "%02d%02d%02d", Hours, Minutes, Seconds);
    // Each field prints at least two characters, so the text has six or more and the subtraction
    // stays inside the buffer. 100:02:03 gives "1000203", of which "000203" is shown.
    const char* digits = text + std::strlen(text) - 6;

    // Without a border L = 0 and R = 96, so s = (96 - 3) / 6 = 15 and the first digit spans 1 to
    // 14. Each colon pushes the digits after it CellMargin - 1 = 2 pixels further, so the sixth
    // spans 80 to 93 and still fits.
    const int s = (R - L - CellMargin) / 6;
    int l = L + CellMargin / 2;
    const int t = T + VMargin;
    int r = L + s - CellMargin / 2;
    const int b = B - VMargin;
    const int g = Gap, h = Gap / 2, w = Thickness, u = Thickness / 2;
    const int mid = (t + b) / 2;

    for (int k = 1; k <= 6; ++k) {
        const char c = digits[k - 1];
        // A character that is no digit (a minus sign) shows every segment dark.
        static const bool dark[7] = {};
        const bool* lit = c >= '0' && c <= '9' ? DigitSegments[c - '0'] : dark;

        // The rows follow the first six columns of DigitSegments, so the two orders must change
        // together. Each shape has its long side on the cell's outer edge and its short side w
        // further in, while g and h hold neighbouring segments apart.
        const QPoint segments[6][4] = {
            {{l + g, t}, {l + w + g, t + w}, {r - w - g, t + w}, {r - g, t}},
            {{r, b - g}, {r - w, b - w - g}, {r - w, mid + w + h}, {r, mid + h}},
            {{r, mid - h}, {r - w, mid - w - h}, {r - w, t + w + g}, {r, t + g}},
            {{l + g, b}, {l + w + g, b - w}, {r - w - g, b - w}, {r - g, b}},
            {{l, t + g}, {l + w, t + w + g}, {l + w, mid - w - h}, {l, mid - h}},
            {{l, mid + h}, {l + w, mid + w + h}, {l + w, b - w - g}, {l, b - g}},
        };
        for (int i = 0; i < 6; ++i) {
            dc.SelectBrush(lit[i] ? OnColor : OffColor);
            dc.Polygon(segments[i]);
        }
        const QPoint middle[6] = {{l + g, mid}, {l + g + u, mid - u}, {r - g - u, mid - u},
                                  {r - g, mid}, {r - g - u, mid + u}, {l + g + u, mid + u}};
        dc.SelectBrush(lit[6] ? OnColor : OffColor);
        dc.Polygon(middle);

        if (k == 2 || k == 4) {
            dc.SelectBrush(Seconds % 2 == 0 ? OnColor : OffColor);
            // After the second digit of an unbordered clock r = 29, so the dots run from x1 = 30
            // to x2 = 33, between that digit and the next, which starts at 33.
            const int x1 = r + (2 * CellMargin - w) / 2, x2 = r + (2 * CellMargin + w) / 2;
            dc.Rectangle(x1, mid - w - VMargin, x2, mid - VMargin);
            dc.Rectangle(x1, mid + VMargin, x2, mid + w + VMargin);
            l += s + CellMargin - 1;
            r += s + CellMargin - 1;
        } else {
            l += s;
            r += s;
        }
    }
    painter.restore();
}
