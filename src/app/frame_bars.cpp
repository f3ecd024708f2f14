#include "app/frame_bars.h"

#include "app/command_table.h"

#include <QAction>
#include <QBoxLayout>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace app {

namespace {

// What a docked bar has instead of a caption: a toolbar handle to take it
// by, at the start of the bar (its left end at the top, its top at the left
// edge). The mouse events go on to the dock widget, which does the dragging.
class BarGrip final : public QWidget {
public:
    explicit BarGrip(QDockWidget* bar) : QWidget(bar), Bar(bar)
    {
        setObjectName("grip");
        setCursor(Qt::SizeAllCursor);
    }
    QSize sizeHint() const override { return {8, 8}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        if (Bar->features() & QDockWidget::DockWidgetVerticalTitleBar)
            option.state |= QStyle::State_Horizontal;  // the bar runs across, its handle up and down
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
    }

private:
    QDockWidget* Bar;
};

} // namespace

FrameBars::FrameBars(QMainWindow& frame, const std::function<QAction*(int)>& toolbarAction, QWidget* clock)
    : QObject(&frame), Frame(frame), Clock(clock)
{
    BuildToolBar(toolbarAction);
    BuildTimerBar();
    BuildStatusBar();
}

bool FrameBars::IsBar(const QWidget* widget) const { return widget && (widget == ToolBarDock || widget == TimerDock); }

bool FrameBars::eventFilter(QObject* watched, QEvent* e)
{
    // A floating bar is a window of its own, so its hints do not reach the
    // frame by themselves.
    if (e->type() == QEvent::StatusTip && (ToolBarDock->isFloating() || TimerDock->isFloating())) {
        Frame.statusBar()->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QObject::eventFilter(watched, e);
}

void FrameBars::Update(const StatusPanes& panes)
{
    if (MessageText->text() != panes.Message)
        MessageText->setText(panes.Message);
    PiecesText->Show(tr("Puzzle pieces: %1 x %2").arg(panes.Rows).arg(panes.Columns));
    IncorrectText->Show(tr("Incorrect pieces: %1").arg(panes.Incorrect));
    MovesText->Show(tr("Moves: %1").arg(panes.Moves));
}

void FrameBars::BuildToolBar(const std::function<QAction*(int)>& toolbarAction)
{
    ToolBarDock = new QDockWidget(tr("Pikora"), &Frame);
    ToolBarDock->setObjectName("ToolBar");
    ToolBarInner = new QWidget(ToolBarDock);
    ToolBarLayout = new QBoxLayout(QBoxLayout::LeftToRight, ToolBarInner);
    ToolBarLayout->setContentsMargins(2, 2, 2, 2);
    ToolBarLayout->setSpacing(0);

    for (const int id : ToolBarCommands()) {
        if (id == 0) {
            auto* gap = new QWidget(ToolBarInner);
            gap->setFixedSize(6, 6);
            gap->setObjectName("separator");
            ToolBarLayout->addWidget(gap);
            continue;
        }
        QAction* action = toolbarAction(id);
        auto* button = new QToolButton(ToolBarInner);
        button->setDefaultAction(action);
        button->setObjectName(QString("button%1").arg(id));
        button->setAutoRaise(true);
        button->setIconSize(QSize(24, 24));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        ToolBarLayout->addWidget(button);
    }
    ToolBarLayout->addStretch(1);
    ToolBarInner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ToolBarDock->setWidget(ToolBarInner);
    ToolBarDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    ToolBarDock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::LeftDockWidgetArea);
    connect(ToolBarDock, &QDockWidget::topLevelChanged, this,
            [this](bool floating) { UpdateTitle(ToolBarDock, floating); });
    connect(ToolBarDock, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
        SetOrientation(area == Qt::LeftDockWidgetArea ? Qt::Vertical : Qt::Horizontal);
        UpdateTitle(ToolBarDock, ToolBarDock->isFloating());
    });
    ToolBarDock->installEventFilter(this);
    UpdateTitle(ToolBarDock, false);
}

void FrameBars::BuildTimerBar()
{
    TimerDock = new QDockWidget(tr("Timer"), &Frame);
    TimerDock->setObjectName("TimerBar");
    auto* inner = new QWidget(TimerDock);
    auto* layout = new QHBoxLayout(inner);
    layout->setContentsMargins(2, 2, 2, 2);
    Clock->setParent(inner);
    layout->addWidget(Clock);
    inner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    TimerDock->setWidget(inner);
    TimerDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    TimerDock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::LeftDockWidgetArea);
    connect(TimerDock, &QDockWidget::topLevelChanged, this,
            [this](bool floating) { UpdateTitle(TimerDock, floating); });
    connect(TimerDock, &QDockWidget::dockLocationChanged, this,
            [this](Qt::DockWidgetArea) { UpdateTitle(TimerDock, TimerDock->isFloating()); });
    TimerDock->installEventFilter(this);
    UpdateTitle(TimerDock, false);
}

void FrameBars::BuildStatusBar()
{
    QStatusBar* bar = Frame.statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    MessageText = new QLabel(" ", bar);
    MessageText->setTextFormat(Qt::PlainText);  // the picture's path may hold "<" and "&"
    // A long picture path is cut at the right rather than widening the frame.
    MessageText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(MessageText, 1);
    PiecesText = new PaneLabel(bar);
    IncorrectText = new PaneLabel(bar);
    MovesText = new PaneLabel(bar);
    for (PaneLabel* label : {PiecesText, IncorrectText, MovesText}) {
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 10);
        bar->addPermanentWidget(label);
    }
}

void FrameBars::UpdateTitle(QDockWidget* bar, bool floating)
{
    QWidget* old = bar->titleBarWidget();
    const bool across = !floating && Frame.dockWidgetArea(bar) != Qt::LeftDockWidgetArea;
    bar->setFeatures(across ? bar->features() | QDockWidget::DockWidgetVerticalTitleBar
                            : bar->features() & ~QDockWidget::DockWidgetVerticalTitleBar);
    if (floating) {
        bar->setTitleBarWidget(nullptr);
        // Under Wayland the window's own decoration, drawn by Qt, puts an
        // icon and three buttons beside the caption: without room for them
        // "Timer" showed as nothing at all.
        const int decoration = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? 120 : 0;
        const int captionWidth = bar->fontMetrics().horizontalAdvance(bar->windowTitle()) + 48 + decoration;
        bar->setMinimumWidth(captionWidth);
        // Let go from the top, a bar would keep the width of the whole frame
        // and run off the screen; it floats at the size its contents ask for.
        bar->resize(bar->sizeHint());
    } else {
        bar->setTitleBarWidget(new BarGrip(bar));
        bar->setMinimumWidth(0);
    }
    delete old;
}

void FrameBars::SetOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        ToolBarLayout->setDirection(QBoxLayout::TopToBottom);
        ToolBarInner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        for (QWidget* gap : ToolBarInner->findChildren<QWidget*>("separator"))
            gap->setFixedSize(6, 6);
    } else {
        ToolBarLayout->setDirection(QBoxLayout::LeftToRight);
        ToolBarInner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void FrameBars::DockTop()
{
    ToolBarDock->setFloating(false);
    TimerDock->setFloating(false);
    Frame.addDockWidget(Qt::TopDockWidgetArea, ToolBarDock);
    Frame.addDockWidget(Qt::TopDockWidgetArea, TimerDock);
    Frame.splitDockWidget(ToolBarDock, TimerDock, Qt::Horizontal);
    SetOrientation(Qt::Horizontal);
}

void FrameBars::DockLeft()
{
    const int w = Clock->sizeHint().width();
    const QRect r = Frame.frameGeometry();
    ToolBarDock->setFloating(false);
    Frame.addDockWidget(Qt::LeftDockWidgetArea, ToolBarDock, Qt::Vertical);
    SetOrientation(Qt::Vertical);
    TimerDock->setFloating(true);
    TimerDock->move(r.right() + 1 - w - 20, 50);
}

void FrameBars::Float()
{
    // The frame's top right corner with the client origin (below the menu)
    // added once more: the bars hang a little inside the right edge.
    const QRect r = Frame.frameGeometry();
    const QPoint clientOrigin = Frame.mapToGlobal(QPoint(0, Frame.menuBar()->height()));
    const QPoint p = QPoint(r.right() + 1, r.top()) + clientOrigin;
    // Horizontal before it floats: letting go sizes each bar to its contents.
    SetOrientation(Qt::Horizontal);
    ToolBarDock->setFloating(true);
    TimerDock->setFloating(true);
    const QSize t = ToolBarDock->size();
    const QSize c = TimerDock->size();
    ToolBarDock->move(p.x() - t.width() - 20, p.y() + c.height() + 22);
    TimerDock->move(p.x() - c.width() - 20, p.y());
}

} // namespace app
