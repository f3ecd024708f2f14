// A number pane of the status bar ("Moves: 12"): a label whose text changes
// with every move, so it is shaped once per text and drawn from that layout,
// and paints its own background so that nothing beneath it is repainted.
#pragma once

#include <QLabel>
#include <QTextLayout>

namespace app {

class PaneLabel final : public QLabel {
public:
    explicit PaneLabel(QWidget* parent = nullptr);

    // Shows text. The same text is left alone; a new one repaints the pane
    // and lays out nothing, unless it is wider than any shown since the font
    // last changed: then the pane is checked against its size hint and, if
    // the text has outgrown it, widened once with room to spare.
    void Show(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether the layout draws exactly what QLabel would for this state.
    bool CanDrawShaped() const;
    void Shape(const QFont& painted);
    void UpdateOpaque();

    QTextLayout Shaped;
    bool ShapedValid = false;
    // The widest text checked against the pane's size since the font changed.
    qreal FittedWidth = -1;
};

} // namespace app
