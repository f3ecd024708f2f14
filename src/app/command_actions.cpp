#include "app/command_actions.h"

#include "app/command_table.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>

namespace app {

CommandActions::CommandActions(QMainWindow& frame, std::function<void(int)> run, std::function<void()> menuShown)
    : QObject(&frame), Frame(frame), Run(std::move(run)), MenuShown(std::move(menuShown))
{
}

void CommandActions::Build()
{
    // The recent files' items come when the list has them.
    for (const CommandRow& row : CommandTable())
        if (row.Id != 0 && row.Menu != CommandMenu::RecentFiles)
            Make(row.Id);
    Action(CM_STATUSBAR)->setChecked(true);
    // Each pair shows at most one item down, even while a handler still runs
    // (the Jigsaw command's picture dialog); the handlers set the marks.
    for (const auto& pair : {std::pair{CM_SLIDING, CM_JIGSAW}, std::pair{CM_ALPHABET, CM_NUMERIC}}) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(Action(pair.first));
        group->addAction(Action(pair.second));
    }
    BuildMenus();
}

QAction* CommandActions::Make(int id)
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
    auto* action = new QAction(text(row->Text), &Frame);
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
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    Actions[id] = action;
    Frame.addAction(action);  // accelerators work wherever the focus is in the frame
    return action;
}

QAction* CommandActions::Action(int id) const
{
    auto it = Actions.find(id);
    return it == Actions.end() ? nullptr : it->second;
}

void CommandActions::BuildMenus()
{
    std::map<CommandMenu, QMenu*> menus;
    auto make = [this, &menus](CommandMenu which, QMenu* parent) {
        for (const MenuRow& m : CommandMenus()) {
            if (m.Menu != which)
                continue;
            const QString title = QCoreApplication::translate(CommandContext, m.Title);
            QMenu* menu = parent ? parent->addMenu(title) : Frame.menuBar()->addMenu(title);
            connect(menu, &QMenu::aboutToShow, this, [this] { MenuShown(); });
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
    Game = menus.at(CommandMenu::Game);
}

QAction* CommandActions::ButtonAction(QAction* item)
{
    auto* button = new QAction(item->icon(), item->text(), &Frame);
    button->setStatusTip(item->statusTip());
    button->setToolTip(item->toolTip());
    button->setData(item->data());
    button->setEnabled(item->isEnabled());
    connect(item, &QAction::changed, button, [item, button] { button->setEnabled(item->isEnabled()); });
    connect(button, &QAction::triggered, item, [this, item] { Run(item->data().toInt()); });
    return button;
}

} // namespace app
