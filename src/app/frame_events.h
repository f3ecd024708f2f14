// The frame's application-wide key and focus filter. Keys and clicks in any
// of the game's windows (the frame and its floating bars) reach Solve first,
// which they stop; then the arrows and, for a jigsaw game, Space and Enter
// go to the board wherever the keyboard is in those windows, as long as no
// menu, popup or modal dialog has it. The frame and its bars count as one
// window: moving between them neither pauses nor resumes the clock.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace view {
class TPuzzle;
}

namespace app {

class SolvePlayer;

class FrameEvents : public QObject {
    Q_OBJECT
public:
    // isBar: whether a window is one of the frame's floating bars;
    // activeChanged: the game's windows as a whole became active or not.
    FrameEvents(QWidget& frame, view::TPuzzle& board, SolvePlayer& solve, std::function<bool(const QWidget*)> isBar,
                std::function<void(bool)> activeChanged);

    // The frame's own activation (its event()), and that of a bar, which
    // this filter sees.
    void FrameActivated(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InGameWindow(QObject* watched) const;
    void SetActive(bool active);

    QWidget& Frame;
    view::TPuzzle& Board;
    SolvePlayer& Solve;
    std::function<bool(const QWidget*)> IsBar;
    std::function<void(bool)> ActiveChanged;
    bool Active = true;  // as shown; the first activation changes nothing
};

} // namespace app
