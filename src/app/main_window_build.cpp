// Building the frame: the actions, menus and toolbar from the command
// table, the "Timer" bar, the bars' docking, and the status bar.
#include "app/command_table.h"
#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace app {

QAction* TMyWindow::MakeAction(int id)
{
    const CommandRow* row = FindCommand(id);
    if (!row)
        return nullptr;
    const auto text = [](const char* source) {
        return source ? QCoreApplication::translate(CommandContext, source) : QString();
    };
    QString hint = text(row->Hint);
    if (row->HintCount)
        hint = hint.arg(row->HintCount);
    auto* action = new QAction(text(row->Text), this);
    action->setData(id);
    action->setObjectName(QString::number(id));
    action->setStatusTip(hint);
    action->setToolTip(hint);
    action->setShortcuts(row->Keys);
    action->setCheckable(row->Checkable);
    action->setEnabled(false);
    const QString glyph = QString(":/glyphs/%1.svg").arg(row->Glyph);
    if (row->Glyph && QFile::exists(glyph)) {
        action->setIcon(QIcon(glyph));
        action->setIconVisibleInMenu(false);  // the glyphs belong to the toolbar only
    }
    connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    Actions[id] = action;
    addAction(action);  // accelerators work wherever the focus is in the frame
    return action;
}

QAction* TMyWindow::Action(int id) const
{
    auto it = Actions.find(id);
    return it == Actions.end() ? nullptr : it->second;
}

void TMyWindow::BuildActions()
{
    // The recent files' items come when the list has them.
    for (const CommandRow& row : CommandTable())
        if (row.Id != 0 && row.Menu != CommandMenu::RecentFiles)
            MakeAction(row.Id);
    Action(CM_STATUSBAR)->setChecked(true);
    // Each pair shows at most one item down, even while a handler still runs
    // (the Jigsaw command's picture dialog); the handlers set the marks.
    for (const auto& pair : {std::pair{CM_SLIDING, CM_JIGSAW}, std::pair{CM_ALPHABET, CM_NUMERIC}}) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(Action(pair.first));
        group->addAction(Action(pair.second));
    }
}

void TMyWindow::BuildMenus()
{
    std::map<CommandMenu, QMenu*> menus;
    auto make = [this, &menus](CommandMenu which, QMenu* parent) {
        for (const MenuRow& m : CommandMenus()) {
            if (m.Menu != which)
                continue;
            const QString title = QCoreApplication::translate(CommandContext, m.Title);
            QMenu* menu = parent ? parent->addMenu(title) : menuBar()->addMenu(title);
            connect(menu, &QMenu::aboutToShow, this, &TMyWindow::EnableCommands);
            menus[which] = menu;
        }
    };
    for (const MenuRow& m : CommandMenus())
        if (!m.InView)
            make(m.Menu, nullptr);
    for (const CommandRow& row : CommandTable()) {
        if (row.Menu == CommandMenu::RecentFiles)
            continue;
        // A submenu stands where its first item would.
        if (!menus.count(row.Menu))
            make(row.Menu, menus.at(CommandMenu::View));
        QMenu* menu = menus.at(row.Menu);
        if (row.Id == 0)
            menu->addSeparator();
        else
            menu->addAction(Action(row.Id));
    }
    // The recent files are appended to the Game menu, behind a separator of their own.
    GameMenuPtr = menus.at(CommandMenu::Game);
    PiecesMenu = menus.at(CommandMenu::Pieces);
    TypeMenu = menus.at(CommandMenu::Type);
}

void TMyWindow::BuildToolBar()
{
    ToolBarDock = new QDockWidget("Pikora", this);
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
        QAction* action = Action(id);
        if (id == CM_CUSTOMPIECES)
            action = CommandButtonAction(action);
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
            [this](bool floating) { UpdateBarTitle(ToolBarDock, floating); });
    connect(ToolBarDock, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
        SetBarOrientation(area == Qt::LeftDockWidgetArea ? Qt::Vertical : Qt::Horizontal);
        UpdateBarTitle(ToolBarDock, ToolBarDock->isFloating());
    });
    ToolBarDock->installEventFilter(this);
    UpdateBarTitle(ToolBarDock, false);
}

void TMyWindow::BuildTimerBar()
{
    TimerDock = new QDockWidget("Timer", this);
    TimerDock->setObjectName("TimerBar");
    auto* inner = new QWidget(TimerDock);
    auto* layout = new QHBoxLayout(inner);
    layout->setContentsMargins(2, 2, 2, 2);
    QWidget* clock = ClockFace->Widget();
    clock->setParent(inner);
    layout->addWidget(clock);
    inner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    TimerDock->setWidget(inner);
    TimerDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    TimerDock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::LeftDockWidgetArea);
    connect(TimerDock, &QDockWidget::topLevelChanged, this,
            [this](bool floating) { UpdateBarTitle(TimerDock, floating); });
    connect(TimerDock, &QDockWidget::dockLocationChanged, this,
            [this](Qt::DockWidgetArea) { UpdateBarTitle(TimerDock, TimerDock->isFloating()); });
    TimerDock->installEventFilter(this);
    UpdateBarTitle(TimerDock, false);
    ClockFace->SetTime(0, 0, 0);
}

void TMyWindow::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    MessageText = new QLabel(" ", bar);
    MessageText->setTextFormat(Qt::PlainText);  // the picture's path may hold "<" and "&"
    // A long picture path is cut at the right rather than widening the frame.
    MessageText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(MessageText, 1);
    PiecesText = new QLabel(bar);
    IncorrectText = new QLabel(bar);
    MovesText = new QLabel(bar);
    for (QLabel* label : {PiecesText, IncorrectText, MovesText}) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 10);
        bar->addPermanentWidget(label);
    }
}

// The menu item checks itself for a board of no listed size, but its
// button only runs the command: it gets an action of its own that follows
// the item's texts and enabling, never its check mark.
QAction* TMyWindow::CommandButtonAction(QAction* item)
{
    auto* button = new QAction(item->icon(), item->text(), this);
    button->setStatusTip(item->statusTip());
    button->setToolTip(item->toolTip());
    button->setData(item->data());
    button->setEnabled(item->isEnabled());
    connect(item, &QAction::changed, button, [item, button] { button->setEnabled(item->isEnabled()); });
    connect(button, &QAction::triggered, item, [this, item] { Command(item->data().toInt()); });
    return button;
}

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

// A docked bar shows a handle but no caption; a floating one shows its
// caption and is at least wide enough for it.
void TMyWindow::UpdateBarTitle(QDockWidget* bar, bool floating)
{
    QWidget* old = bar->titleBarWidget();
    const bool across = !floating && dockWidgetArea(bar) != Qt::LeftDockWidgetArea;
    bar->setFeatures(across ? bar->features() | QDockWidget::DockWidgetVerticalTitleBar
                            : bar->features() & ~QDockWidget::DockWidgetVerticalTitleBar);
    if (floating) {
        bar->setTitleBarWidget(nullptr);
        const int captionWidth = bar->fontMetrics().horizontalAdvance(bar->windowTitle()) + 48;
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

void TMyWindow::SetBarOrientation(Qt::Orientation orientation)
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

void TMyWindow::DockToolbarTop()
{
    ToolBarDock->setFloating(false);
    TimerDock->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, ToolBarDock);
    addDockWidget(Qt::TopDockWidgetArea, TimerDock);
    splitDockWidget(ToolBarDock, TimerDock, Qt::Horizontal);
    SetBarOrientation(Qt::Horizontal);
}

void TMyWindow::DockToolbarLeft()
{
    const int w = ClockFace->Widget()->sizeHint().width();
    const QRect r = frameGeometry();
    ToolBarDock->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, ToolBarDock, Qt::Vertical);
    SetBarOrientation(Qt::Vertical);
    TimerDock->setFloating(true);
    TimerDock->move(r.right() + 1 - w - 20, 50);
}

void TMyWindow::FloatBars()
{
    // The frame's top right corner with the client origin (below the menu)
    // added once more: the bars hang a little inside the right edge.
    const QRect r = frameGeometry();
    const QPoint clientOrigin = mapToGlobal(QPoint(0, menuBar()->height()));
    const QPoint p = QPoint(r.right() + 1, r.top()) + clientOrigin;
    // Horizontal before it floats: letting go sizes each bar to its contents.
    SetBarOrientation(Qt::Horizontal);
    ToolBarDock->setFloating(true);
    TimerDock->setFloating(true);
    const QSize t = ToolBarDock->size();
    const QSize c = TimerDock->size();
    ToolBarDock->move(p.x() - t.width() - 20, p.y() + c.height() + 22);
    TimerDock->move(p.x() - c.width() - 20, p.y());
}

} // namespace app
