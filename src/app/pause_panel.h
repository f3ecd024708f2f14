// The panel that covers the board while the player has paused the game: a
// plain face and one line of text, sized to the board and following it. A
// click on it asks to go on; the frame owns what pausing means (the clock,
// the moves, the thumbnail).
#pragma once

#include <QLabel>
#include <functional>

namespace app {

class PausePanel : public QLabel {
    Q_OBJECT
public:
    // Shown over `board`, a child of the board's parent; `goOn` runs on a click.
    PausePanel(QWidget& board, std::function<void()> goOn);

    // Covers the board now, or takes the cover away.
    void Cover(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget& Board;
    std::function<void()> GoOn;
};

} // namespace app
