// The main frame of Pikora. Construction builds the menus, the two dockable
// bars and the status bar; SetupWindow restores the state a start shows.
// The game clock runs on the injected tick source, so the arithmetic is
// unsigned 32-bit and survives the wrap of the counter.
#include "app/main_window.h"

#include "app/app_riro.h"
#include "app/commands.h"
#include "dialogs/empty_dialog.h"
#include "dialogs/help_viewer.h"
#include "pictures/thumbnail.h"
#include "engine/puzzle.h"
#include "engine/random_source.h"
#include "engine/types.h"
#include "platform/prompts.h"
#include "platform/tick_source.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace app {

namespace {

const QString ClipboardName = QStringLiteral("[clipboard]");

// Keeps the wait cursor up for the lifetime of a read or a rebuild.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The commands whose handlers the frame has; every other one stays disabled.
bool IsHandled(int id)
{
    switch (id) {
    case CM_SCRAMBLE:
    case CM_UNSCRAMBLE:
    case CM_OPENIMAGE:
    case CM_SLIDING:
    case CM_JIGSAW:
    case CM_ALPHABET:
    case CM_NUMERIC:
    case CM_EXIT:
    case CM_RECENT1:
    case CM_RECENT1 + 1:
    case CM_RECENT1 + 2:
    case CM_RECENT4:
    case CM_PASTE:
    case CM_LOADGAME:
    case CM_SAVEGAME:
    case CM_BESTTIMES:
    case CM_CUSTOMPIECES:
    case CM_SETEMPTY:
    case CM_NORMAL:
    case CM_FITIN:
    case CM_ZOOMOUT:
    case CM_ZOOMIN:
    case CM_TOOLBARLEFT:
    case CM_TOOLBARTOP:
    case CM_TOOLBARFLOAT:
    case CM_STATUSBAR:
    case CM_SHOWFALSE:
    case CM_THUMBNAIL:
    case CM_SETFONT:
    case CM_PIECESCOLOR:
    case CM_BACKCOLOR:
    case CM_3DEFFECT:
    case CM_GRID:
    case CM_SOUND:
    case CM_HELP:
    case CM_WEBSITE:
    case CM_ABOUT:
        return true;
    default:
        return id >= CM_SIZE3 && id <= CM_SIZE15;
    }
}

} // namespace

TMyWindow::TMyWindow(QWidget* parent, const QString& title, TFrameSeams seams)
    : QMainWindow(parent),
      Ticks(seams.Ticks),
      Random(seams.Random),
      ProgramDir(seams.ProgramDirectory),
      BoardLink(std::move(seams.Board)),
      BestTimes(std::move(seams.BestTimes)),
      ClockFace(std::move(seams.Clock)),
      Sound(std::move(seams.Sound)),
      OpenDialog(std::move(seams.OpenPictureDialog)),
      OpenUrl(std::move(seams.OpenUrl)),
      HelpContents(std::move(seams.HelpContents))
{
    InitFrameResources();
    if (!Ticks) {
        OwnTicks = std::make_unique<platform::SteadyTickSource>();
        Ticks = OwnTicks.get();
    }
    if (!Random) {
        OwnRandom = std::make_unique<engine::ClockSeededRandom>();
        Random = OwnRandom.get();
    }
    if (!BoardLink)
        BoardLink = MakeBoard();
    if (!BestTimes)
        BestTimes = MakeBestTimes(ProgramDir);
    if (!ClockFace)
        ClockFace = MakeClockFace();
    if (!Sound)
        Sound = MakeSoundPlayer();

    setWindowTitle(title);
    // No maximize box: the frame always fills the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (QFile::exists(":/icons/pikora.svg"))
        setWindowIcon(QIcon(":/icons/pikora.svg"));
    setDockOptions(QMainWindow::AnimatedDocks);

    BoardLink->SetRandomSource(Random);
    BoardLink->OnPieceMoved = [this] { PieceMoved(); };
    BoardLink->OnPuzzleSolved = [this] { PuzzleSolved(); };
    BoardLink->OnSound = [this](int resource) {
        if (BoardLink->SoundOn())
            Sound->PlayResource(resource);
    };
    setCentralWidget(BoardLink->Widget());

    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildTimerBar();
    BuildStatusBar();

    if (QScreen* screen = QApplication::primaryScreen())
        setGeometry(QRect(QPoint(0, 0), screen->size()));

    ClockTimer.setInterval(250);
    connect(&ClockTimer, &QTimer::timeout, this, &TMyWindow::ClockTick);
    // The Paste button follows what the clipboard offers.
    if (QClipboard* clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TMyWindow::EnableCommands);
    qApp->installEventFilter(this);
}

TMyWindow::~TMyWindow()
{
    qApp->removeEventFilter(this);
    ClockTimer.stop();
    if (SetUp)
        SaveSettings();
    // The board widget belongs to the window tree; only the link goes here.
    BoardLink->OnPieceMoved = nullptr;
    BoardLink->OnPuzzleSolved = nullptr;
    BoardLink->OnSound = nullptr;
}

// ---- Building the frame ----------------------------------------------------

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
    MakeAction(CM_PASTE, "&Paste from clipboard", "Paste an image from clipboard");
    MakeAction(CM_LOADGAME, "&Load game...\tCtrl+L", "Load a saved game from hard disk")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    MakeAction(CM_SAVEGAME, "S&ave game...\tCtrl+S", "Save the current game")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MakeAction(CM_BESTTIMES, "&Best times...", "Display Best Times dialog box");
    MakeAction(CM_EXIT, "&Exit\tAlt+F4", "Exit from this program")
        ->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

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
    add(GameMenuPtr, {CM_SCRAMBLE, CM_UNSCRAMBLE, 0, CM_OPENIMAGE, CM_PASTE, 0, CM_LOADGAME, CM_SAVEGAME, 0,
                      CM_BESTTIMES, 0, CM_EXIT});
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
    for (QLabel* label : {PiecesText, IncorrectText}) {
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

// ---- Start-up and closing -------------------------------------------------

void TMyWindow::SetupWindow()
{
    if (SetUp)
        return;
    SetUp = true;
    // A folder that cannot be made is no error: best-times writes then fail quietly.
    QDir().mkpath(ProgramDir.isEmpty() ? QStringLiteral("Scores") : ProgramDir + "Scores");
    BestTimes->Migrate(this, SettingsPath());
    RestoreSettings();
    EnableCommands();
}

bool TMyWindow::CanClose()
{
    return platform::Prompts().Message(this, "Do you really want to to exit Pikora?", "Pikora",
                                       platform::MsgIcon::Question, platform::MsgButtons::YesNo)
           == platform::MsgAnswer::Yes;
}

void TMyWindow::closeEvent(QCloseEvent* event)
{
    if (!CanClose()) {
        event->ignore();
        return;
    }
    ClockTimer.stop();
    // The thumbnail and the manual go with the frame, so the run ends here.
    if (ThumbnailWindow)
        ToggleThumbnail();
    if (Help)
        Help->close();
    event->accept();
}

// The frame and its floating bars count as one window: moving between them
// neither pauses nor resumes the clock.
void TMyWindow::SetActive(bool active)
{
    if (active == FrameActive)
        return;
    FrameActive = active;
    if (active)
        FocusGained();
    else
        FocusLost();
}

bool TMyWindow::IsBar(const QWidget* widget) const { return widget && (widget == ToolBarDock || widget == TimerDock); }

bool TMyWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        SetActive(true);
    else if (e->type() == QEvent::WindowDeactivate)
        SetActive(IsBar(QApplication::activeWindow()));
    return QMainWindow::event(e);
}

bool TMyWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::StatusTip && (watched == ToolBarDock || watched == TimerDock)) {
        // A floating bar is a window of its own, so its hints do not reach the
        // frame by themselves.
        if (ToolBarDock->isFloating() || TimerDock->isFloating()) {
            statusBar()->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
            return true;
        }
    }
    if (watched->isWidgetType() && IsBar(static_cast<QWidget*>(watched))) {
        if (e->type() == QEvent::WindowActivate)
            SetActive(true);
        else if (e->type() == QEvent::WindowDeactivate)
            SetActive(QApplication::activeWindow() == this || IsBar(QApplication::activeWindow()));
    }
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The menu bar in keyboard mode (after Alt or F10) walks its menus
        // with the arrows.
        if (IsArrowKey(key->key()) && widget && !qobject_cast<QMenuBar*>(widget)
            && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            QWidget* top = widget->window();
            if (top == this || top == ToolBarDock || top == TimerDock) {
                if (BoardLink->HandleKey(key->key()))
                    return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---- Command enabling and dispatch -----------------------------------------

void TMyWindow::EnableCommands()
{
    for (auto& [id, action] : Actions)
        action->setEnabled(IsEnabled(id));
}

bool TMyWindow::IsEnabled(int id) const
{
    switch (id) {
    case CM_PASTE:
        return ClipboardOffersPicture();
    case CM_SAVEGAME:
        return !IsClipboardPicture() && !BoardLink->NotPlaying();
    case CM_BESTTIMES:
        // A paste that found no picture leaves the tiles on the board but
        // the clipboard's name on the game: no list belongs to it.
        return !IsClipboardPicture() && BestTimesList().has_value();
    case CM_SETEMPTY:
        return BoardLink->PuzzleType() == engine::Sliding;
    // The picture commands want a picture to work on, the tile commands tiles.
    case CM_NORMAL:
    case CM_ZOOMOUT:
    case CM_ZOOMIN:
    case CM_SHOWFALSE:
    case CM_THUMBNAIL:
        return PictureNameValue.has_value();
    case CM_FITIN:
        return BoardLink->GameKind() == engine::Picture;
    case CM_SETFONT:
    case CM_PIECESCOLOR:
        return BoardLink->GameKind() != engine::Picture;
    default:
        return IsHandled(id);
    }
}

bool TMyWindow::ClipboardOffersPicture() const
{
    const QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && (data->hasImage() || data->hasFormat("image/bmp"));
}

bool TMyWindow::IsClipboardPicture() const { return PictureNameValue && *PictureNameValue == ClipboardName; }

// The best-times list of the board: by tile kind, else the picture's path.
// A picture game without a name (a pasted picture, or a start whose picture
// could not be named) has no list, and the command stays off rather than
// show a list of nothing.
std::optional<QString> TMyWindow::BestTimesList() const
{
    switch (BoardLink->GameKind()) {
    case engine::Alphabet:
        return QStringLiteral("Alphabet");
    case engine::Numeric:
        return QStringLiteral("Numeric");
    default:
        if (!PictureNameValue || IsClipboardPicture())
            return std::nullopt;
        return PictureNameValue;
    }
}

void TMyWindow::Command(int id)
{
    switch (id) {
    case CM_SCRAMBLE: CmScramble(); break;
    case CM_UNSCRAMBLE: RestartPicture(); break;
    case CM_OPENIMAGE: CmOpenImage(); break;
    case CM_SLIDING: CmSliding(); break;
    case CM_JIGSAW: CmJigsaw(); break;
    case CM_ALPHABET: StartTileGame(engine::Alphabet); break;
    case CM_NUMERIC: StartTileGame(engine::Numeric); break;
    case CM_EXIT: close(); break;
    case CM_PASTE: CmPaste(); break;
    case CM_LOADGAME: CmLoadGame(); break;
    case CM_SAVEGAME: CmSaveGame(); break;
    case CM_BESTTIMES: CmBestTimes(); break;
    case CM_CUSTOMPIECES: CmCustomPieces(); break;
    case CM_SETEMPTY: CmSetEmpty(); break;
    case CM_NORMAL: CmNormal(); break;
    case CM_FITIN: ToggleFitIn(); break;
    case CM_ZOOMIN: CmZoom(+1); break;
    case CM_ZOOMOUT: CmZoom(-1); break;
    case CM_TOOLBARTOP: DockToolbarTop(); break;
    case CM_TOOLBARLEFT: DockToolbarLeft(); break;
    case CM_TOOLBARFLOAT: FloatBars(); break;
    case CM_STATUSBAR: CmStatusBar(); break;
    case CM_SHOWFALSE: CmShowFalse(); break;
    case CM_THUMBNAIL: ToggleThumbnail(); break;
    case CM_SETFONT: CmSetFont(); break;
    case CM_PIECESCOLOR: CmPiecesColor(); break;
    case CM_BACKCOLOR: CmBackColor(); break;
    case CM_3DEFFECT: Cm3DEffect(); break;
    case CM_GRID: CmGrid(); break;
    case CM_SOUND: CmSound(); break;
    case CM_HELP: CmHelp(); break;
    case CM_WEBSITE: CmWebSite(); break;
    case CM_ABOUT: CmAbout(); break;
    default:
        if (id >= CM_SIZE3 && id <= CM_SIZE15)
            CmSize(SizeOfCommand(id));
        else if (id >= CM_RECENT1 && id <= CM_RECENT4)
            CmRecent(id - CM_RECENT1);
        break;
    }
    EnableCommands();
}

// ---- Clock and status bar --------------------------------------------------

void TMyWindow::StartClock() { ClockTimer.start(); }
void TMyWindow::StopClock() { ClockTimer.stop(); }

void TMyWindow::SetClockFromSeconds(std::uint32_t s)
{
    ClockFace->SetTime(int(s / 3600), int((s % 3600) / 60), int(s % 60));
}

void TMyWindow::ResetClock()
{
    SetClockFromSeconds(0);
    // Without this a new game could start at a second equal to the last
    // shown one of the game before and skip its first repaint.
    ShownSecond = 0;
    ClockFace->Invalidate();
}

void TMyWindow::ClockTick()
{
    const std::uint32_t elapsed = std::uint32_t(Ticks->Ticks() - ClockStart) / 1000u;
    if (std::int32_t(elapsed) == ShownSecond)
        return;
    SetClockFromSeconds(elapsed);
    ClockFace->Invalidate();
    ShownSecond = std::int32_t(elapsed);
}

void TMyWindow::FocusLost()
{
    if (BoardLink->NotPlaying() || ClockPaused)
        return;
    FocusLostTick = Ticks->Ticks();
    ClockPaused = true;
    StopClock();
}

void TMyWindow::FocusGained()
{
    if (BoardLink->NotPlaying())
        return;
    if (ClockPaused) {
        ClockStart += Ticks->Ticks() - FocusLostTick;
        ClockPaused = false;
    }
    StartClock();
}

void TMyWindow::RefreshStatus()
{
    MessageText->setText(PictureNameValue ? *PictureNameValue : QStringLiteral(" "));
    PiecesText->setText(QString("Puzzle pieces: %1 x %2").arg(BoardLink->PiecesY()).arg(BoardLink->PiecesX()));
    IncorrectText->setText(QString("Incorrect pieces: %1").arg(BoardLink->CountMisplaced()));
}

void TMyWindow::PieceMoved() { RefreshStatus(); }

QString TMyWindow::CongratulationsText(int h, int m, int s)
{
    QString text = "Congratulations. You solved the puzzle in ";
    if (h != 0)
        text += QString::asprintf(h == 1 ? "%2d hour " : "%2d hours ", h);
    if (m != 0)
        text += QString::asprintf(m == 1 ? "%2d minute " : "%2d minutes ", m);
    if (s != 0)
        text += QString::asprintf(s == 1 ? "%2d second." : "%2d seconds.", s);
    return text;
}

void TMyWindow::PuzzleSolved()
{
    if (BoardLink->SoundOn())
        Sound->PlayNamed("SystemStart");
    StopClock();
    ClockPaused = false;
    EnableCommands();  // a game is no longer in progress: nothing to save
    const int h = ClockFace->Hours(), m = ClockFace->Minutes(), s = ClockFace->Seconds();
    const int kind = BoardLink->GameKind();
    const int type = BoardLink->PuzzleType();
    QString list;
    if (kind == engine::Alphabet)
        list = "Alphabet";
    else if (kind == engine::Numeric)
        list = "Numeric";
    else if (PictureNameValue)
        list = *PictureNameValue;
    const bool consulted =
        !(kind == engine::Picture && (!PictureNameValue || *PictureNameValue == ClipboardName));
    const int columns = BoardLink->PiecesX(), rows = BoardLink->PiecesY();
    if (consulted && BestTimes->IsNewBest(list, type, columns, rows, h, m, s)) {
        auto name = platform::Prompts().AskText(this, "Pikora", " You have the best times. Please enter your name:",
                                                NameBuffer, 28);
        if (name) {
            NameBuffer = name->left(28);
            BestTimes->AddBestTime(list, type, columns, rows, h, m, s, NameBuffer);
            BestTimes->ShowDialog(this, list, type);
        }
        return;
    }
    platform::Prompts().Message(this, CongratulationsText(h, m, s), "Pikora", platform::MsgIcon::Information);
}

// ---- Game commands ---------------------------------------------------------

QString TMyWindow::FolderOf(const QString& name)
{
    const int slash = name.lastIndexOf('/');
    return slash < 0 ? QString() : name.left(slash);
}

bool TMyWindow::OpenPictureFile(const QString* name)
{
    const std::optional<QString> path = name ? std::optional<QString>(*name) : std::nullopt;
    bool ok;
    {
        WaitCursor wait;
        StopClock();
        ok = BoardLink->OpenPicture(path ? &*path : nullptr, true);
        RefreshThumbnail();
    }
    if (ok) {
        ResetClock();
        RefreshStatus();
        if (path && *path != ClipboardName)
            RecentFiles.AddRecentFile(*path);
    } else {
        StartTileGame(engine::Alphabet);  // the board has told the user why
    }
    RefreshTypeChecks();
    return ok;
}

void TMyWindow::StartTileGame(int kind)
{
    WaitCursor wait;
    ResetClock();
    StopClock();
    ClockPaused = false;
    PictureNameValue.reset();
    GameFileNameValue.reset();
    if (ThumbnailWindow)
        ToggleThumbnail();  // tiles have no picture to show
    const int oldKind = BoardLink->GameKind();
    BoardLink->SetGameKind(kind);
    BoardLink->SetPuzzleType(engine::Sliding);
    BoardLink->OpenPicture(nullptr, true);
    if (oldKind == engine::Picture) {
        BoardLink->Zoom(0);
        BoardLink->SizeBoard();
    }
    StopClock();
    ResetClock();
    RefreshStatus();
    RefreshTypeChecks();
}

void TMyWindow::RestartPicture()
{
    const std::optional<QString> name = PictureNameValue;
    OpenPictureFile(name ? &*name : nullptr);
    StopClock();
    ClockPaused = false;
}

void TMyWindow::RefreshSizeChecks()
{
    for (int id = CM_SIZE3; id <= CM_SIZE15; ++id)
        Action(id)->setChecked(false);
    Action(CM_CUSTOMPIECES)->setChecked(false);
    const int x = BoardLink->PiecesX(), y = BoardLink->PiecesY();
    if (x == y && x <= 15 && x >= 3)
        Action(CommandOfSize(x))->setChecked(true);
    else
        Action(CM_CUSTOMPIECES)->setChecked(true);
}

void TMyWindow::RefreshTypeChecks()
{
    for (int id : {CM_ALPHABET, CM_NUMERIC, CM_JIGSAW, CM_SLIDING})
        Action(id)->setChecked(false);
    if (BoardLink->PuzzleType() == engine::Sliding)
        Action(CM_SLIDING)->setChecked(true);
    else
        Action(CM_JIGSAW)->setChecked(true);
    if (BoardLink->GameKind() == engine::Alphabet)
        Action(CM_ALPHABET)->setChecked(true);
    else if (BoardLink->GameKind() == engine::Numeric)
        Action(CM_NUMERIC)->setChecked(true);
}

void TMyWindow::CmScramble()
{
    BoardLink->Scramble();
    BoardLink->RedrawPieces();
    ClockStart = Ticks->Ticks();
    StartClock();
    ResetClock();
    RefreshStatus();
    ClockStart = Ticks->Ticks();
    ClockPaused = false;
    StartClock();
}

std::optional<QString> TMyWindow::RunOpenPicture(const QString& folder)
{
    if (OpenDialog)
        return OpenDialog(this, "Open Image", folder);
    return RunOpenPictureDialog(this, "Open Image", folder);
}

void TMyWindow::CmOpenImage()
{
    QString folder;
    if (PictureNameValue && *PictureNameValue != ClipboardName)
        folder = FolderOf(*PictureNameValue);
    const std::optional<QString> path = RunOpenPicture(folder);
    if (!path)
        return;
    PictureNameValue.reset();
    GameFileNameValue.reset();
    if (OpenPictureFile(&*path)) {
        PictureNameValue = *path;
        BoardLink->Zoom(0);
        BoardLink->SizeBoard();
        RefreshStatus();
    }
    RefreshTypeChecks();
}

void TMyWindow::CmSize(int n)
{
    WaitCursor wait;
    StopClock();
    ResetClock();
    ClockPaused = false;
    BoardLink->SetPieces(n, n);
    BoardLink->Zoom(0);
    BoardLink->SizeBoard();
    RefreshSizeChecks();
    RefreshStatus();
}

void TMyWindow::CmSliding()
{
    Action(CM_SLIDING)->setChecked(true);
    Action(CM_JIGSAW)->setChecked(false);
    {
        WaitCursor wait;
        BoardLink->SetPuzzleType(engine::Sliding);
        BoardLink->OpenPicture(nullptr, true);
        BoardLink->Zoom(0);
        BoardLink->SizeBoard();
    }
    StopClock();
    ResetClock();
    ClockPaused = false;
    RefreshStatus();
    RefreshTypeChecks();
}

void TMyWindow::CmJigsaw()
{
    if (BoardLink->GameKind() != engine::Picture) {
        const std::optional<QString> path = RunOpenPicture(QString());
        if (!path) {
            RefreshTypeChecks();
            return;
        }
        PictureNameValue.reset();
        GameFileNameValue.reset();
        if (!OpenPictureFile(&*path))
            return;
        PictureNameValue = *path;
        BoardLink->Zoom(0);
        BoardLink->SizeBoard();
    }
    StopClock();
    ResetClock();
    ClockPaused = false;
    {
        WaitCursor wait;
        BoardLink->SetPuzzleType(engine::Jigsaw);
    }
    BoardLink->Repaint(false);
    RefreshStatus();
    RefreshTypeChecks();
}

// ---- Saved games, the clipboard and the board set-up ------------------------

namespace {

const QStringList SavedGameFilters = {QStringLiteral("Pikora files (*.PKR)")};

} // namespace

void TMyWindow::CmPaste()
{
    StopClock();
    ResetClock();
    ClockPaused = false;
    PictureNameValue.reset();
    GameFileNameValue.reset();
    bool ok;
    {
        WaitCursor wait;
        QClipboard* clipboard = QApplication::clipboard();
        ok = BoardLink->PastePicture(clipboard ? clipboard->mimeData() : nullptr);
        // The picture is taken away from the clipboard, not copied.
        if (clipboard)
            clipboard->clear();
    }
    RefreshThumbnail();
    ResetClock();
    if (ok) {
        PictureNameValue = ClipboardName;
        BoardLink->Zoom(0);
        BoardLink->SizeBoard();
        RefreshStatus();
        RefreshTypeChecks();
    }
}

void TMyWindow::CmLoadGame()
{
    QString folder;
    if (PictureNameValue && !IsClipboardPicture())
        folder = FolderOf(*PictureNameValue);
    const std::optional<QString> path = platform::Prompts().OpenFileName(this, "Load Game", SavedGameFilters, folder);
    if (path)
        LoadGameFile(*path);
}

// The game goes on from the time it was saved at.
void TMyWindow::LoadGameFile(const QString& path)
{
    WaitCursor wait;
    StopClock();
    ClockPaused = false;
    int seconds = 0;
    PictureNameValue = BoardLink->LoadGame(path, seconds);
    GameFileNameValue = path;
    RecentFiles.AddRecentFile(path);
    BoardLink->Zoom(0);
    BoardLink->SizeBoard();
    // A game that could not be read leaves a reset board: a clock running
    // on it, or showing a time it never played, would only mislead.
    if (BoardLink->NotPlaying()) {
        ResetClock();
    } else {
        // A game in progress always has a running clock; a time below zero
        // is damage and starts it from nothing.
        seconds = std::max(seconds, 0);
        SetClockFromSeconds(std::uint32_t(seconds));
        ShownSecond = seconds;
        ClockStart = Ticks->Ticks() - std::uint32_t(seconds) * 1000u;
        StartClock();
    }
    RefreshSizeChecks();
    RefreshTypeChecks();
    RefreshThumbnail();
    ClockFace->Invalidate();
    RefreshStatus();
}

QString TMyWindow::ProposedSaveName(const std::optional<QString>& gameFile, const std::optional<QString>& picture,
                                    int gameKind)
{
    if (gameFile)
        return *gameFile;
    if (picture) {
        const int dot = picture->lastIndexOf('.');
        return (dot < 0 ? *picture : picture->left(dot)) + ".PKR";
    }
    if (gameKind == engine::Alphabet)
        return QStringLiteral("Alphabet.PKR");
    if (gameKind == engine::Numeric)
        return QStringLiteral("Numeric.PKR");
    return QString();
}

void TMyWindow::CmSaveGame()
{
    QString folder;
    if (PictureNameValue && !IsClipboardPicture())
        folder = FolderOf(*PictureNameValue);
    else if (GameFileNameValue)
        folder = FolderOf(*GameFileNameValue);
    QString initial = ProposedSaveName(GameFileNameValue, PictureNameValue, BoardLink->GameKind());
    if (!folder.isEmpty() && !initial.isEmpty() && !QDir::isAbsolutePath(initial))
        initial = folder + "/" + initial;
    else if (initial.isEmpty())
        initial = folder;
    const std::optional<QString> path =
        platform::Prompts().SaveFileName(this, "Save Game", SavedGameFilters, initial, "PKR");
    if (!path)
        return;
    const int seconds = ClockFace->Hours() * 3600 + ClockFace->Minutes() * 60 + ClockFace->Seconds();
    const std::optional<QString> picture = PictureNameValue;
    BoardLink->SaveGame(*path, picture ? &*picture : nullptr, seconds);
    RecentFiles.AddRecentFile(*path);  // a failed write has been reported; the name stays all the same
    GameFileNameValue = *path;
}

// ---- Recent files --------------------------------------------------------

void TMyWindow::AppendSeparator() { GameMenuPtr->addSeparator(); }

void TMyWindow::AppendItem(int command, const QString& text)
{
    QAction* action = Action(command);
    if (!action)
        action = MakeAction(command, QString(), QString());
    SetItemText(command, text);
    GameMenuPtr->addAction(action);
    action->setEnabled(true);
}

// "&1 " and the path; an "&" inside the path is shown, not taken as a key.
void TMyWindow::SetItemText(int command, const QString& text)
{
    if (QAction* action = Action(command))
        action->setText(text.left(3) + QString(text.mid(3)).replace('&', "&&"));
}

void TMyWindow::CmRecent(int slot)
{
    const std::optional<QString> path = RecentFiles.Path(slot);
    if (!path)
        return;
    if (!TRecentFiles::IsPicturePath(*path)) {
        LoadGameFile(*path);
        return;
    }
    PictureNameValue = *path;
    GameFileNameValue.reset();
    if (OpenPictureFile(&*path)) {  // which moves the entry to the top
        BoardLink->Zoom(0);
        BoardLink->SizeBoard();
    }
}

void TMyWindow::CmBestTimes()
{
    const std::optional<QString> list = BestTimesList();
    if (list)
        BestTimes->ShowDialog(this, *list, BoardLink->PuzzleType());
}

void TMyWindow::CmCustomPieces()
{
    dialogs::TEmptyDialog dialog(this, BoardLink->PiecesX(), BoardLink->PiecesY(), engine::MaxPieces,
                                 engine::MaxPieces, BoardLink->Bitmap(), dialogs::TEmptyDialog::SetPieceCount);
    if (platform::Prompts().Exec(dialog) != QDialog::Accepted) {
        RefreshSizeChecks();  // the menu item has flipped its own check mark
        return;
    }
    WaitCursor wait;
    StopClock();
    ResetClock();
    ClockPaused = false;
    BoardLink->SetPieces(dialog.ColumnIndex + engine::MinPieces, dialog.RowIndex + engine::MinPieces);
    BoardLink->Zoom(0);
    BoardLink->SizeBoard();
    RefreshStatus();
    RefreshSizeChecks();
}

void TMyWindow::CmSetEmpty()
{
    const int columns = BoardLink->PiecesX(), rows = BoardLink->PiecesY();
    dialogs::TEmptyDialog dialog(this, BoardLink->EmptyX(), BoardLink->EmptyY(), columns, rows, BoardLink->Bitmap(),
                                 dialogs::TEmptyDialog::SetEmptySpace);
    if (platform::Prompts().Exec(dialog) != QDialog::Accepted)
        return;
    const auto within = [](int index, int count) { return index < 0 || index >= count ? count - 1 : index; };
    BoardLink->SetEmptyHome(within(dialog.ColumnIndex, columns), within(dialog.RowIndex, rows));
    RestartPicture();
}

} // namespace app
