// Building the frame: the actions with their texts, hints and shortcuts,
// the menus, the toolbar and "Timer" bar with their docking, and the
// status bar.
#include "app/commands.h"
#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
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

QAction* TMyWindow::MakeAction(int id, const QString& text, const QString& hint, bool checkable)
{
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setObjectName(QString::number(id));
    action->setStatusTip(hint);
    action->setToolTip(hint);
    action->setCheckable(checkable);
    action->setEnabled(false);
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
    MakeAction(CM_SCRAMBLE, "&Scramble\tF2", "Scramble the puzzle")->setShortcut(Qt::Key_F2);
    MakeAction(CM_UNSCRAMBLE, "&Unscramble", "Unscramble the puzzle");
    MakeAction(CM_OPENIMAGE, "&Open image...\tCtrl+O", "Open a BMP or JPEG file from a disk")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MakeAction(CM_PASTE, "&Paste from clipboard\tCtrl+V", "Paste an image from clipboard")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    MakeAction(CM_LOADGAME, "&Load game...\tCtrl+L", "Load a saved game from hard disk")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    MakeAction(CM_SAVEGAME, "S&ave game...\tCtrl+S", "Save the current game")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MakeAction(CM_BESTTIMES, "&Best times...", "Display Best Times dialog box");
    MakeAction(CM_EXIT, "&Exit\tAlt+F4", "Exit from this program")
        ->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Help for the player; their access keys clash with no other item of the Game menu.
    MakeAction(CM_UNDO, "Un&do\tCtrl+Z", "Take back the last move")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MakeAction(CM_REDO, "&Redo\tCtrl+Y", "Make the move taken back again")
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    MakeAction(CM_HINT, "&Hint\tCtrl+H", "Show which piece to move next")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    MakeAction(CM_SOLVE, "Sol&ve", "Let Pikora solve the puzzle; any key or click stops it");

    static const char* const sizeTexts[] = {
        "&3 x 3 (9 pieces)",        "&4 x 4 (16 pieces)",       "&5 x 5 (25 pieces)",
        "&6 x 6 (36 pieces)",       "&7 x 7 (49 pieces)",       "&8 x 8 (64 pieces)",
        "&9 x 9 (81 pieces)",       "&10 x 10 (100 pieces)",    "&A  11 x 11 (121 pieces)",
        "&B  12 x 12 (144 pieces)", "&C  13 x 13 (169 pieces)", "&D  14 x 14 (196 pieces)",
        "&E  15 x 15 (225 pieces)",
    };
    for (int id = CM_SIZE3; id <= CM_SIZE15; ++id) {
        const int n = SizeOfCommand(id);
        MakeAction(id, sizeTexts[id - CM_SIZE3], QString("Create a puzzle with %1 pieces").arg(n * n), true);
    }
    MakeAction(CM_CUSTOMPIECES, "Custom &pieces...", "Change the number of pieces", true);
    MakeAction(CM_SETEMPTY, "Set empty &space...", "Set the position of the empty space");

    MakeAction(CM_SLIDING, "&Sliding puzzle", "Play with sliding puzzle", true);
    MakeAction(CM_JIGSAW, "&Jigsaw puzzle", "Play with jigsaw puzzle", true);
    MakeAction(CM_ALPHABET, "&Alphabet puzzle", "Play with alphabet puzzle", true);
    MakeAction(CM_NUMERIC, "&Numeric puzzle", "Play with numeric puzzle", true);
    // Each pair shows at most one item down, even while a handler still runs
    // (the Jigsaw command's picture dialog); the handlers set the marks.
    for (const auto& pair : {std::pair{CM_SLIDING, CM_JIGSAW}, std::pair{CM_ALPHABET, CM_NUMERIC}}) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(Action(pair.first));
        group->addAction(Action(pair.second));
    }

    MakeAction(CM_NORMAL, "&Normal", "Resize the image to normal size");
    MakeAction(CM_FITIN, "&Fit in window", "Resize the image so that it fits in the window", true);
    MakeAction(CM_ZOOMOUT, "Zoom &out\tCtrl+PgUp", "Zoom out the image")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    MakeAction(CM_ZOOMIN, "Zoom &in\tCtrl+PgDn", "Zoom in the image")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    MakeAction(CM_TOOLBARLEFT, "&Left", "Toolbar is displayed at the left of the window");
    MakeAction(CM_TOOLBARTOP, "&Top", "Toolbar is displayed at the top of the window");
    MakeAction(CM_TOOLBARFLOAT, "&Floating", "Toolbar is displayed in a floating window");
    MakeAction(CM_STATUSBAR, "&Status bar", "Show or hide status bar", true)->setChecked(true);

    MakeAction(CM_SHOWFALSE, "Show f&alse pieces", "Mark or unmark the misplaced pieces", true);
    MakeAction(CM_THUMBNAIL, "Show &thumbnail", "Show or hide a window showing the whole image", true);
    MakeAction(CM_SETFONT, "Set &font...", "Set the font of alphabet or numeric puzzle");
    MakeAction(CM_PIECESCOLOR, "Set &pieces color...", "Set the color of pieces of alphabet or numeric puzzle");
    MakeAction(CM_BACKCOLOR, "Set &background color...", "Set the color of client window");
    MakeAction(CM_3DEFFECT, "Add &3D effect", "Add or remove 3 dimension effect on each piece", true);
    MakeAction(CM_GRID, "Show &grid", "Show or hide the grid", true);
    MakeAction(CM_SOUND, "&Sound on", "Turn on or turn off the sound effect", true);

    MakeAction(CM_HELP, "&Help contents\tF1", "Display the contents of the help file")->setShortcut(Qt::Key_F1);
    MakeAction(CM_WEBSITE, "&Pikora Web site", "Visit Pikora Web site");
    MakeAction(CM_ABOUT, "&About...", "Display some information about this program");
}

void TMyWindow::BuildMenus()
{
    auto add = [this](QMenu* menu, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(Action(id));
        }
        connect(menu, &QMenu::aboutToShow, this, &TMyWindow::EnableCommands);
    };
    QMenuBar* bar = menuBar();
    GameMenuPtr = bar->addMenu("&Game");
    add(GameMenuPtr, {CM_SCRAMBLE, CM_UNSCRAMBLE, 0, CM_UNDO, CM_REDO, CM_HINT, CM_SOLVE, 0, CM_OPENIMAGE, CM_PASTE, 0,
                      CM_LOADGAME, CM_SAVEGAME, 0, CM_BESTTIMES, 0, CM_EXIT});
    // The recent files are appended here, behind a separator of their own.

    PiecesMenu = bar->addMenu("&Pieces");
    for (int id = CM_SIZE3; id <= CM_SIZE15; ++id)
        PiecesMenu->addAction(Action(id));
    add(PiecesMenu, {CM_CUSTOMPIECES, 0, CM_SETEMPTY});

    TypeMenu = bar->addMenu("&Type");
    add(TypeMenu, {CM_SLIDING, CM_JIGSAW, 0, CM_ALPHABET, CM_NUMERIC});

    QMenu* view = bar->addMenu("&View");
    add(view, {CM_NORMAL, CM_FITIN, CM_ZOOMOUT, CM_ZOOMIN, 0});
    QMenu* toolbar = view->addMenu("&Toolbar");
    add(toolbar, {CM_TOOLBARLEFT, CM_TOOLBARTOP, CM_TOOLBARFLOAT});
    view->addAction(Action(CM_STATUSBAR));

    QMenu* options = bar->addMenu("&Options");
    add(options, {CM_SHOWFALSE, CM_THUMBNAIL, 0, CM_SETFONT, CM_PIECESCOLOR, 0, CM_BACKCOLOR, CM_3DEFFECT,
                  CM_GRID, CM_SOUND});

    QMenu* help = bar->addMenu("&Help");
    add(help, {CM_HELP, 0, CM_WEBSITE, 0, CM_ABOUT});
}

void TMyWindow::BuildToolBar()
{
    ToolBarDock = new QDockWidget("Pikora", this);
    ToolBarDock->setObjectName("ToolBar");
    ToolBarInner = new QWidget(ToolBarDock);
    ToolBarLayout = new QBoxLayout(QBoxLayout::LeftToRight, ToolBarInner);
    ToolBarLayout->setContentsMargins(2, 2, 2, 2);
    ToolBarLayout->setSpacing(0);

    struct Gadget {
        int Glyph;    // 0: a separator
        int Command;
    };
    static const Gadget gadgets[] = {
        {31, CM_SCRAMBLE},  {33, CM_OPENIMAGE}, {0, 0},           {44, CM_LOADGAME},  {45, CM_SAVEGAME},
        {0, 0},             {39, CM_BESTTIMES}, {0, 0},           {42, CM_CUSTOMPIECES}, {0, 0},
        {49, CM_SLIDING},   {50, CM_JIGSAW},    {0, 0},           {46, CM_ALPHABET},  {47, CM_NUMERIC},
        {0, 0},             {36, CM_SHOWFALSE}, {37, CM_THUMBNAIL}, {0, 0},           {32, CM_HELP},
        {43, CM_EXIT},
    };
    for (const Gadget& g : gadgets) {
        if (g.Glyph == 0) {
            auto* gap = new QWidget(ToolBarInner);
            gap->setFixedSize(6, 6);
            gap->setObjectName("separator");
            ToolBarLayout->addWidget(gap);
            continue;
        }
        QAction* action = Action(g.Command);
        const QString glyph = QString(":/glyphs/%1.svg").arg(g.Glyph);
        if (QFile::exists(glyph)) {
            action->setIcon(QIcon(glyph));
            action->setIconVisibleInMenu(false);  // the glyphs belong to the toolbar only
        }
        if (g.Command == CM_CUSTOMPIECES)
            action = CommandButtonAction(action);
        auto* button = new QToolButton(ToolBarInner);
        button->setDefaultAction(action);
        button->setObjectName(QString("button%1").arg(g.Command));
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
