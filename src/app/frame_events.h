// The frame's application-wide key and focus filter. Keys and clicks in any
// of the game's windows (the frame, its floating bars and the thumbnail)
// reach Solve first, which they stop; then the arrows and, for a jigsaw
// game, Space and Enter go to the board wherever the keyboard is in those
// windows, as long as no menu, popup or modal dialog has it. The game's
// windows count as one: moving between them neither pauses nor resumes the
// clock, which a compositor that hands the thumbnail the focus (Wayland)
// would otherwise stop.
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
    // isOwn: whether a window is one of the game's own besides the frame
    // (a floating bar, the thumbnail);
    // activeChanged: the game's windows as a whole became active or not.
    FrameEvents(QWidget& frame, view::TPuzzle& board, SolvePlayer& solve, std::function<bool(const QWidget*)> isOwn,
                std::function<void(bool)> activeChanged);

    // The frame's own activation (its event()), and that of its other
    // windows, which this filter sees.
    void FrameActivated(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InGameWindow(QObject* watched) const;
    void SetActive(bool active);

    QWidget& Frame;
    view::TPuzzle& Board;
    SolvePlayer& Solve;
    std::function<bool(const QWidget*)> IsOwn;
    std::function<void(bool)> ActiveChanged;
    bool Active = true;  // as shown; the first activation changes nothing
};

} // namespace app
