// The frame's actions and menus, made from the command table: one action
// per command, its shortcuts working wherever the focus is in the frame,
// the menu bar in the table's order, and the toolbar buttons' own actions.
#pragma once

#include <QObject>
#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QMenu;

namespace app {

class CommandActions : public QObject {
    Q_OBJECT
public:
    // run: what a triggered action does with its command number;
    // menuShown: runs as any menu opens (the frame's enabling).
    CommandActions(QMainWindow& frame, std::function<void(int)> run, std::function<void()> menuShown);

    // Every command's action, then the menus that show them.
    void Build();
    // The action of a command; null before it is made or for a number that is none.
    QAction* Action(int id) const;
    // The action of a command, made from its row on first use.
    QAction* Make(int id);
    // The menu item checks itself for a board of no listed size, but its
    // button only runs the command: it gets an action of its own that
    // follows the item's texts and enabling, never its check mark.
    QAction* ButtonAction(QAction* item);
    QMenu* GameMenu() const { return Game; }
    const std::map<int, QAction*>& All() const { return Actions; }

private:
    void BuildMenus();

    QMainWindow& Frame;
    std::function<void(int)> Run;
    std::function<void()> MenuShown;
    std::map<int, QAction*> Actions;
    QMenu* Game = nullptr;
};

} // namespace app
