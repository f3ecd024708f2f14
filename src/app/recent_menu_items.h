// The recent files' items at the end of the "&Game" menu, made and named as
// the recent-files list asks.
#pragma once

#include "app/recent_files.h"

#include <functional>

class QAction;
class QMenu;

namespace app {

class RecentMenuItems final : public IRecentMenu {
public:
    // menu: the "&Game" menu once it is built; action: a command's action,
    // made on first use.
    RecentMenuItems(std::function<QMenu*()> menu, std::function<QAction*(int)> action)
        : Menu(std::move(menu)), ActionOf(std::move(action))
    {
    }

    void AppendSeparator() override;
    void AppendItem(int command, const QString& text) override;
    void SetItemText(int command, const QString& text) override;

private:
    std::function<QMenu*()> Menu;
    std::function<QAction*(int)> ActionOf;
};

} // namespace app
