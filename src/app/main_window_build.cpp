// Building the frame: the actions and menus from the command table; the
// bars are FrameBars'.
#include "app/command_table.h"
#include "app/main_window.h"
#include "app/frame_bars.h"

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

} // namespace app
