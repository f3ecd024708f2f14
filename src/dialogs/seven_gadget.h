// TSevenGadget: the game clock of the "Timer" bar, six seven-segment digits
// (hours, minutes, seconds) with a colon that lights in even seconds. It
// keeps no time itself; the frame writes the three time members and calls
// Invalidate.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>

class QPainter;

class TSevenGadget : public QWidget {
    Q_OBJECT

public:
    // The gadget border styles; each but None takes a band of pixels off
    // the inner rectangle (1, or 2 for Embossed).
    enum class Border { None, Plain, Raised, Recessed, Embossed };

    TSevenGadget(int id = 0, Border border = Border::None, int seconds = 0, QWidget* parent = nullptr);
    ~TSevenGadget() override;

    int GetId() const { return Id; }
    Border GetBorderStyle() const { return BorderStyle; }
    void SetBorderStyle(Border style);

    // 96 x 28 whatever the border.
    QSize GetDesiredSize() const { return QSize(96, 28); }
    // The gadget's rectangle less its border: QRect(L, T, R - L, B - T).
    QRect GetInnerRect() const;
    // Schedules a repaint (the paint draws every pixel, so nothing is erased)
    // and tells an assistive tool of the new time.
    void Invalidate();

    // The time shown, "1:02:03", and what a screen reader calls the clock:
    // "Elapsed time 1:02:03". Its accessible value is the time in seconds.
    QString TimeText() const;
    QString AccessibleClockName() const;

    // Draws the digits and colons inside `inner`, L, T, R, B being
    // inner.left(), inner.top(), inner.left() + inner.width(),
    // inner.top() + inner.height(). Draws no border.
    void Paint(QPainter& painter, const QRect& inner) const;

    QSize sizeHint() const override { return GetDesiredSize(); }
    QSize minimumSizeHint() const override { return GetDesiredSize(); }

    // Segment flags per digit, in drawing order: top, lower right, upper
    // right, bottom, upper left, lower left, middle.
    static const bool DigitSegments[10][7];

    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Thickness = 3;
    int Gap = 2;
    int CellMargin = 3;
    int VMargin = 2;
    std::uint32_t BackColor = 0x000000;  // colours as 0x00BBGGRR
    std::uint32_t OnColor = 0x0000FF;
    std::uint32_t OffColor = 0x404040;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBorder(QPainter& dc) const;

    int Id = 0;
    Border BorderStyle = Border::None;
    int AnnouncedSeconds = -1;
};
