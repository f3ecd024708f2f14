#include "app/recent_menu_items.h"

#include <QAction>
#include <QMenu>

namespace app {

void RecentMenuItems::AppendSeparator() { Menu()->addSeparator(); }

void RecentMenuItems::AppendItem(int command, const QString& text)
{
    QAction* action = ActionOf(command);
    SetItemText(command, text);
    Menu()->addAction(action);
    action->setEnabled(true);
}

// "&1 " and the path; an "&" inside the path is shown, not taken as a key.
void RecentMenuItems::SetItemText(int command, const QString& text)
{
    if (QAction* action = ActionOf(command))
        action->setText(text.left(3) + QString(text.mid(3)).replace('&', "&&"));
}

} // namespace app
