// The frame's bars: the dockable toolbar and "Timer" bar (docked at the top
// or the left with a grip, or floating with their caption) and the status
// bar's panes behind one update call.
#pragma once

#include "app/pane_label.h"

#include <QObject>
#include <QString>
#include <functional>

class QBoxLayout;
class QDockWidget;
class QMainWindow;
class QAction;
class QWidget;

namespace app {

// What the status bar shows.
struct StatusPanes {
    QString Message;  // the picture's name, or a blank
    int Rows = 0, Columns = 0;
    int Incorrect = 0;
    int Moves = 0;
};

class FrameBars : public QObject {
    Q_OBJECT
public:
    // toolbarAction: the action of each toolbar command number; clock: the
    // clock face, which goes into the Timer bar.
    FrameBars(QMainWindow& frame, const std::function<QAction*(int)>& toolbarAction, QWidget* clock);

    void DockTop();
    // Docked at the left, the Timer bar floating at the frame's top right.
    void DockLeft();
    void Float();
    bool IsBar(const QWidget* widget) const;

    void Update(const StatusPanes& panes);

    QDockWidget* ToolBar() const { return ToolBarDock; }
    QDockWidget* TimerBar() const { return TimerDock; }
    QLabel* MessageLabel() const { return MessageText; }
    QLabel* PiecesLabel() const { return PiecesText; }
    QLabel* IncorrectLabel() const { return IncorrectText; }
    QLabel* MovesLabel() const { return MovesText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar(const std::function<QAction*(int)>& toolbarAction);
    void BuildTimerBar();
    void BuildStatusBar();
    void SetOrientation(Qt::Orientation orientation);
    void UpdateTitle(QDockWidget* bar, bool floating);

    QMainWindow& Frame;
    QWidget* Clock;
    QDockWidget* ToolBarDock = nullptr;
    QDockWidget* TimerDock = nullptr;
    QWidget* ToolBarInner = nullptr;
    QBoxLayout* ToolBarLayout = nullptr;
    QLabel* MessageText = nullptr;
    PaneLabel* PiecesText = nullptr;
    PaneLabel* IncorrectText = nullptr;
    PaneLabel* MovesText = nullptr;
};

} // namespace app
