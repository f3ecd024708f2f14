// Every command of the frame, one row each: its number, the menu its item
// stands in, its text, shortcuts, status-bar hint, toolbar glyph, check
// mark, what it runs and when it is on. The frame builds its actions,
// menus and toolbar from these rows, enables every action by its row and
// runs a command by looking its row up; nothing else lists the commands.
#pragma once

#include "app/commands.h"

#include <QKeySequence>
#include <QList>
#include <functional>
#include <span>
#include <vector>

namespace app {

class TMyWindow;

// The context of the texts below, for translations.
inline constexpr char CommandContext[] = "CommandTable";

// The menus, in the order the menu bar shows them. Toolbar is a submenu of
// View; RecentFiles are the items the recent-files list appends to the
// Game menu itself, so they are made only when it does.
enum class CommandMenu { Game, Pieces, Type, View, Toolbar, Options, Help, RecentFiles };

struct MenuRow {
    CommandMenu Menu;
    const char* Title;  // source text in CommandContext
    bool InView;        // a submenu of View, where its first item stands; else on the menu bar
};

struct CommandRow {
    int Id = 0;  // 0: a separator in Menu
    CommandMenu Menu = CommandMenu::Game;
    // Source texts in CommandContext; "&" marks the access key. The
    // shortcut is no part of the text: the menu shows it beside the text.
    const char* Text = nullptr;
    const char* Hint = nullptr;
    int HintCount = 0;         // what "%1" in the hint stands for; 0: none
    QList<QKeySequence> Keys = {};  // the first is the one the menu shows
    int Glyph = 0;             // toolbar button ":/glyphs/<Glyph>.svg"; 0: none
    bool Checkable = false;
    std::function<void(TMyWindow&)> Run = {};
    std::function<bool(const TMyWindow&)> Enabled = {};  // empty: always on
};

// The menus, menu-bar order first.
std::span<const MenuRow> CommandMenus();
// Every row, in the order of the items in their menus.
const std::vector<CommandRow>& CommandTable();
// The row of a command; null for a number that is no command.
const CommandRow* FindCommand(int id);
// The toolbar's buttons from left (or top) on, by command; 0 is a gap.
std::span<const int> ToolBarCommands();

// The menus show a shortcut by Qt's name for its keys, except Page Down,
// which they have always called "PgDn" beside "PgUp". Once per application,
// before the first menu shows.
void InstallShortcutNames();

} // namespace app
