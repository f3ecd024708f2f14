/*
 * Holds the frame's commands as data, one row each with number, menu, texts, keys, glyph, handler
 * and condition, beside the lists of menus and toolbar buttons. The rows are built at the first
 * call of CommandTable() and then stay where they are, so that FindCommand() can keep an index of
 * pointers into them. CommandActions walks the rows in order to make the actions and fill the
 * menus, so their order here is the order on screen. Handlers and conditions get the frame as an
 * argument, so the table itself holds no window's state. InstallShortcutNames() stands apart: it
 * needs the application object and changes how one key is written.
 */
#include "app/command_table.h"

#include "app/assist_commands.h"
#include "app/board_options.h"
#include "app/frame_bars.h"
#include "app/help_menu.h"
#include "app/main_window.h"
#include "app/player_extras.h"
#include "engine/types.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>
#include <map>

namespace app {

namespace {

using M = CommandMenu;

// The menus in the order of the menu bar. A row whose last value is true is a submenu of View:
// CommandActions::BuildMenus leaves it out at first and makes it when it meets the first command
// row that names it, so Toolbar lands between View's separator and Status bar. A menu named by a
// command row must be listed here, or menus.at() throws there; only RecentFiles is passed over.
// The macro marks a title for translation but leaves the English literal, which is translated when
// the menu is made.
constexpr MenuRow Menus[] = {
    {M::Game, QT_TRANSLATE_NOOP("CommandTable", "&Game"), false},
    {M::Pieces, QT_TRANSLATE_NOOP("CommandTable", "&Pieces"), false},
    {M::Type, QT_TRANSLATE_NOOP("CommandTable", "&Type"), false},
    {M::View, QT_TRANSLATE_NOOP("CommandTable", "&View"), false},
    {M::Toolbar, QT_TRANSLATE_NOOP("CommandTable", "&Toolbar"), true},
    {M::Options, QT_TRANSLATE_NOOP("CommandTable", "&Options"), false},
    {M::Help, QT_TRANSLATE_NOOP("CommandTable", "&Help"), false},
};

// Command numbers in button order, with 0 between groups, as 0 is the number of no command.
// CommandActions::ButtonAction copies the icon of the menu item's action, so a command added here
// needs a Glyph in its row, or its button has no icon to copy.
constexpr int ToolBar[] = {
    CM_SCRAMBLE, CM_OPENIMAGE, 0, CM_LOADGAME, CM_SAVEGAME, 0, CM_BESTTIMES, 0, CM_CUSTOMPIECES, 0,
    CM_SLIDING,  CM_JIGSAW,    0, CM_ALPHABET, CM_NUMERIC,  0, CM_SHOWFALSE, CM_THUMBNAIL, 0, CM_HELP, CM_EXIT,
};

QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// Qt looks up the shown name of every key in the context "QShortcut". It
// stays an empty translator, so installing it retranslates nothing.
class ShortcutNames final : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Called for text looked up through the application in whatever context, not just for key
    // names, so it must answer for its one key and pass on the rest.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both context and source must match: the same word in another context keeps its own
        // translation. With this, Zoom in's shortcut reads Ctrl+PgDn.
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(source, "PgDown") == 0)
            return QStringLiteral("PgDn");
        // A null string means "not known here", and Qt goes on to the other translators and at
        // last to the source text. An empty string that is not null would end the search and leave
        // the text blank.
        return QString();
    }
};

} // namespace

// A friend of the frame: the handlers and conditions are its members.
std::vector<CommandRow> MakeCommandRows()
{
    using F = TMyWindow;
    // The picture commands want a picture to work on, the tile commands tiles.
    const auto hasPicture = [](const F& f) { return f.PictureNameValue.has_value(); };
    // Not the opposite of hasPicture: that one asks whether the game has a picture name, this one
    // what kind of game the board holds. After a paste that found no picture, a name and tiles can
    // be there together, and then both conditions hold.
    const auto tiles = [](const F& f) { return f.Rules().GameKind != engine::Picture; };
    // Help is for a game in progress.
    const auto playing = [](const F& f) { return !f.Rules().NotPlaying && !f.Extras().Paused(); };

    // Within a menu the items appear in row order. A row with only a Menu keeps the number 0 and
    // becomes a separator. Designated initializers must follow the order in which CommandRow
    // declares its members, and those left out take their defaults. Where Keys has several
    // entries, the first is the primary shortcut that the menu shows: Scramble shows F2, though
    // Ctrl+N works too. The lambdas may use the frame's private members because they stand inside
    // its friend function.
    std::vector<CommandRow> rows = {
        {.Id = CM_SCRAMBLE, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Scramble"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Scramble the puzzle"), .Keys = {QKeySequence(Qt::Key_F2), Ctrl(Qt::Key_N)},
         .Glyph = 31, .Run = &F::CmScramble},
        {.Id = CM_UNSCRAMBLE, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Unscramble"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Unscramble the puzzle"), .Run = &F::RestartPicture},
        {.Menu = M::Game},
        // Help for the player; their access keys clash with no other item of the Game menu.
        {.Id = CM_UNDO, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "Un&do"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Take back the last move"), .Keys = {Ctrl(Qt::Key_Z)},
         .Run = [](F& f) { f.Rules().Undo(); }, .Enabled = [](const F& f) { return f.Rules().CanUndo() && !f.Extras().Paused(); }},
        {.Id = CM_REDO, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Redo"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Make the move taken back again"),
         .Keys = {Ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, .Run = [](F& f) { f.Rules().Redo(); },
         .Enabled = [](const F& f) { return f.Rules().CanRedo() && !f.Extras().Paused(); }},
        {.Id = CM_HINT, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Hint"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Show which piece to move next"), .Keys = {Ctrl(Qt::Key_H)},
         .Run = [](F& f) { f.Assists->Hint(); }, .Enabled = playing},
        {.Id = CM_SOLVE, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "Sol&ve"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Let Pikora solve the puzzle; any key or click stops it"),
         .Run = [](F& f) { f.Assists->Solve(); }, .Enabled = playing},
        // P and the Pause key also go on; "&Pause" would take the P of Paste.
        {.Id = CM_PAUSE, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "Pause &game"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Pause the game"),
         .Keys = {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}, .Checkable = true, .Run = [](F& f) { f.Extra->TogglePause(); },
         .Enabled = [](const F& f) { return f.Extras().Paused() || !f.Rules().NotPlaying; }},
        {.Menu = M::Game},
        {.Id = CM_OPENIMAGE, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Open image..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture"),
         .Keys = {Ctrl(Qt::Key_O)}, .Glyph = 33, .Run = &F::CmOpenImage},
        {.Id = CM_PASTE, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Paste from clipboard"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Paste an image from clipboard"), .Keys = {Ctrl(Qt::Key_V)},
         .Run = &F::CmPaste, .Enabled = &F::ClipboardOffersPicture},
        {.Menu = M::Game},
        {.Id = CM_LOADGAME, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Load game..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Load a saved game from hard disk"), .Keys = {Ctrl(Qt::Key_L)},
         .Glyph = 44, .Run = &F::CmLoadGame},
        {.Id = CM_SAVEGAME, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "S&ave game..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Save the current game"), .Keys = {Ctrl(Qt::Key_S)},
         .Glyph = 45, .Run = &F::CmSaveGame,
         .Enabled = [](const F& f) { return !f.IsClipboardPicture() && !f.Rules().NotPlaying; }},
        {.Menu = M::Game},
        // A paste that found no picture leaves the tiles on the board but the
        // clipboard's name on the game: no list belongs to it.
        {.Id = CM_BESTTIMES, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Best times..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Display Best Times dialog box"), .Glyph = 39,
         .Run = &F::CmBestTimes,
         .Enabled = [](const F& f) { return !f.IsClipboardPicture() && f.BestTimesList().has_value(); }},
        {.Id = CM_STATISTICS, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "S&tatistics..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Show the statistics of the games played"),
         .Run = [](F& f) { f.Extra->ShowStatistics(); }},
        {.Menu = M::Game},
        {.Id = CM_EXIT, .Menu = M::Game, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Exit"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Exit from this program"),
         .Keys = {QKeySequence(Qt::ALT | Qt::Key_F4), Ctrl(Qt::Key_Q)}, .Glyph = 43, .Run = [](F& f) { f.close(); }},
    };

    // One text for each size from 3 to 15, thirteen in all, found by the distance of the command
    // number from CM_SIZE3. Each has its own access key in the Pieces menu: the digit for 3 to 9,
    // 1 for 10 x 10, and the letters A to E for 11 to 15. Another item of that menu must keep
    // clear of these.
    static const char* const sizeTexts[] = {
        QT_TRANSLATE_NOOP("CommandTable", "&3 x 3 (9 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&4 x 4 (16 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&5 x 5 (25 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&6 x 6 (36 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&7 x 7 (49 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&8 x 8 (64 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&9 x 9 (81 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&10 x 10 (100 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&A  11 x 11 (121 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&B  12 x 12 (144 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&C  13 x 13 (169 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&D  14 x 14 (196 pieces)"),
        QT_TRANSLATE_NOOP("CommandTable", "&E  15 x 15 (225 pieces)"),
    };
    // Relies on the size commands having consecutive numbers in the order of sizeTexts. A number
    // added to the range needs its text at the same place in the array, as the index is not
    // checked.
    for (int id = CM_SIZE3; id <= CM_SIZE15; ++id) {
        // The side of the board comes from the number by SizeOfCommand, the text by the index
        // below, and the two must agree: CM_SIZE3 + 7 picks the text "10 x 10", so n has to be 10
        // there.
        const int n = SizeOfCommand(id);
        // All sizes share one hint to translate, and CommandActions::Make puts HintCount in for
        // %1: with n = 10 it reads "Create a puzzle with 100 pieces". The handler captures n by
        // value because it runs long after this loop has ended.
        rows.push_back({.Id = id, .Menu = M::Pieces, .Text = sizeTexts[id - CM_SIZE3],
                        .Hint = QT_TRANSLATE_NOOP("CommandTable", "Create a puzzle with %1 pieces"),
                        .HintCount = n * n, .Checkable = true, .Run = [n](F& f) { f.CmSize(n); }});
    }

    // Appended after the sizes, so Custom pieces follows 15 x 15 in the Pieces menu. Rows of
    // different menus may alternate, as each goes to the end of its own menu: the View rows go on
    // after the three of the Toolbar submenu.
    rows.insert(rows.end(), {
        {.Id = CM_CUSTOMPIECES, .Menu = M::Pieces, .Text = QT_TRANSLATE_NOOP("CommandTable", "Custom &pieces..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Change the number of pieces"), .Glyph = 42, .Checkable = true,
         .Run = &F::CmCustomPieces},
        {.Menu = M::Pieces},
        {.Id = CM_SETEMPTY, .Menu = M::Pieces, .Text = QT_TRANSLATE_NOOP("CommandTable", "Set empty &space..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Set the position of the empty space"), .Run = &F::CmSetEmpty,
         .Enabled = [](const F& f) { return f.Rules().PuzzleType == engine::Sliding; }},

        {.Id = CM_SLIDING, .Menu = M::Type, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Sliding puzzle"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Play with sliding puzzle"), .Glyph = 49, .Checkable = true,
         .Run = &F::CmSliding},
        {.Id = CM_JIGSAW, .Menu = M::Type, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Jigsaw puzzle"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Play with jigsaw puzzle"), .Glyph = 50, .Checkable = true,
         .Run = &F::CmJigsaw},
        {.Menu = M::Type},
        {.Id = CM_ALPHABET, .Menu = M::Type, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Alphabet puzzle"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Play with alphabet puzzle"), .Glyph = 46, .Checkable = true,
         .Run = [](F& f) { f.StartTileGame(engine::Alphabet); }},
        {.Id = CM_NUMERIC, .Menu = M::Type, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Numeric puzzle"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Play with numeric puzzle"), .Glyph = 47, .Checkable = true,
         .Run = [](F& f) { f.StartTileGame(engine::Numeric); }},

        {.Id = CM_NORMAL, .Menu = M::View, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Normal"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Resize the image to normal size"), .Run = &F::CmNormal,
         .Enabled = hasPicture},
        {.Id = CM_FITIN, .Menu = M::View, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Fit in window"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Resize the image so that it fits in the window"),
         .Checkable = true, .Run = &F::ToggleFitIn,
         .Enabled = [](const F& f) { return f.Rules().GameKind == engine::Picture; }},
        {.Id = CM_ZOOMOUT, .Menu = M::View, .Text = QT_TRANSLATE_NOOP("CommandTable", "Zoom &out"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Zoom out the image"), .Keys = {Ctrl(Qt::Key_PageUp)},
         .Run = [](F& f) { f.CmZoom(-1); }, .Enabled = hasPicture},
        {.Id = CM_ZOOMIN, .Menu = M::View, .Text = QT_TRANSLATE_NOOP("CommandTable", "Zoom &in"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Zoom in the image"), .Keys = {Ctrl(Qt::Key_PageDown)},
         .Run = [](F& f) { f.CmZoom(+1); }, .Enabled = hasPicture},
        {.Menu = M::View},
        {.Id = CM_TOOLBARLEFT, .Menu = M::Toolbar, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Left"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Toolbar is displayed at the left of the window"),
         .Run = [](F& f) { f.BarsOwn->DockLeft(); }},
        {.Id = CM_TOOLBARTOP, .Menu = M::Toolbar, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Top"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Toolbar is displayed at the top of the window"),
         .Run = [](F& f) { f.BarsOwn->DockTop(); }},
        {.Id = CM_TOOLBARFLOAT, .Menu = M::Toolbar, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Floating"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Toolbar is displayed in a floating window"),
         .Run = [](F& f) { f.BarsOwn->Float(); }},
        {.Id = CM_STATUSBAR, .Menu = M::View, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Status bar"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Show or hide status bar"), .Checkable = true,
         .Run = &F::CmStatusBar},
        {.Id = CM_HIDECLOCK, .Menu = M::View, .Text = QT_TRANSLATE_NOOP("CommandTable", "Hide the &clock"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Hide the Timer bar's clock; it still runs"), .Checkable = true,
         .Run = [](F& f) { f.Extra->SetClockHidden(f.Extra->ClockShown()); }},

        {.Id = CM_SHOWFALSE, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "Show f&alse pieces"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Mark or unmark the misplaced pieces"), .Glyph = 36,
         .Checkable = true, .Run = [](F& f) { f.Options->ToggleShowFalse(); }, .Enabled = hasPicture},
        {.Id = CM_THUMBNAIL, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "Show &thumbnail"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Show or hide a window showing the whole image"), .Glyph = 37,
         .Checkable = true, .Run = &F::ToggleThumbnail, .Enabled = hasPicture},
        {.Menu = M::Options},
        {.Id = CM_SETFONT, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "Set &font..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Set the font of alphabet or numeric puzzle"),
         .Run = [](F& f) { f.Options->ChooseFont(); }, .Enabled = tiles},
        {.Id = CM_PIECESCOLOR, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "Set &pieces color..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Set the color of pieces of alphabet or numeric puzzle"),
         .Run = [](F& f) { f.Options->ChoosePiecesColor(); }, .Enabled = tiles},
        {.Menu = M::Options},
        {.Id = CM_BACKCOLOR, .Menu = M::Options,
         .Text = QT_TRANSLATE_NOOP("CommandTable", "Set &background color..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Set the color of client window"), .Run = [](F& f) { f.Options->ChooseBackColor(); }},
        {.Id = CM_3DEFFECT, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "Add &3D effect"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Add or remove 3 dimension effect on each piece"),
         .Checkable = true, .Run = [](F& f) { f.Options->Toggle3DEffect(); }},
        {.Id = CM_GRID, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "Show &grid"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Show or hide the grid"), .Checkable = true,
         .Run = [](F& f) { f.Options->ToggleGrid(); }},
        {.Id = CM_SOUND, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Sound on"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Turn on or turn off the sound effect"), .Checkable = true,
         .Run = [](F& f) { f.Options->ToggleSound(); }},
        {.Id = CM_ANIMATE, .Menu = M::Options, .Text = QT_TRANSLATE_NOOP("CommandTable", "Animate &moves"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Let the pieces glide into place"), .Checkable = true,
         .Run = [](F& f) { f.Extra->SetAnimateMoves(!f.Extra->MovesAnimated()); }},

        {.Id = CM_HELP, .Menu = M::Help, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Help contents"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Display the contents of the help file"),
         .Keys = {QKeySequence(Qt::Key_F1)}, .Glyph = 32, .Run = [](F& f) { f.Helps->ShowContents(); }},
        {.Menu = M::Help},
        {.Id = CM_WEBSITE, .Menu = M::Help, .Text = QT_TRANSLATE_NOOP("CommandTable", "&Pikora Web site"),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Visit Pikora Web site"), .Run = [](F& f) { f.Helps->ShowWebSite(); }},
        {.Menu = M::Help},
        {.Id = CM_ABOUT, .Menu = M::Help, .Text = QT_TRANSLATE_NOOP("CommandTable", "&About..."),
         .Hint = QT_TRANSLATE_NOOP("CommandTable", "Display some information about this program"),
         .Run = [](F& f) { f.Helps->ShowAbout(); }},
    });

    // Their texts are the paths, set by the recent-files list.
    for (int slot = 0; slot <= CM_RECENT4 - CM_RECENT1; ++slot)
        rows.push_back({.Id = CM_RECENT1 + slot, .Menu = M::RecentFiles, .Run = [slot](F& f) { f.CmRecent(slot); }});
    // The recent-file rows are there for FindCommand() and their handlers. CommandActions::Build
    // and BuildMenus both skip them, so their place at the end decides nothing on screen, and
    // their actions come from a later call of Make().
    return rows;
}

// The span refers to an array that lives as long as the program, so callers may keep it.
std::span<const MenuRow> CommandMenus() { return Menus; }

// The one table, shared by all callers. Nothing changes it after it is built, so references and
// pointers to its rows stay valid while the program runs.
const std::vector<CommandRow>& CommandTable()
{
    // Built at the first call rather than at program start, so it does not depend on the order in
    // which static objects of different source files are set up. The language makes this first
    // call safe between threads as well.
    static const std::vector<CommandRow> rows = MakeCommandRows();
    return rows;
}

// Finds a command's row by its number; null for 0 and for a number with no row.
// CommandActions::Make relies on that null to refuse a number that is no command.
const CommandRow* FindCommand(int id)
{
    // The index is made once, at the first lookup. Its lambda calls CommandTable(), so the rows
    // are complete before pointers to them are taken, and at exit they are destroyed after the
    // index.
    static const std::map<int, const CommandRow*> byId = [] {
        std::map<int, const CommandRow*> map;
        // row has to be a reference, as the index keeps its address; the address of a copy would
        // be dead after each turn. The separators all have the number 0 and are left out, and if
        // two rows shared a number, the later one would be found.
        for (const CommandRow& row : CommandTable())
            if (row.Id != 0)
                map[row.Id] = &row;
        return map;
    }();
    // Uses find() and not operator[], which the const map does not offer and which would add an
    // entry for each unknown number.
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

std::span<const int> ToolBarCommands() { return ToolBar; }

// To be called once the application object exists. Further calls change nothing while the
// translator is alive.
void InstallShortcutNames()
{
    // The translator is a child of the application and is deleted with it. QPointer then turns
    // null by itself, so a second application in the same process, as tests may create, gets a
    // translator of its own; a plain pointer would still look installed.
    static QPointer<ShortcutNames> installed;  // gone with the application that owned it
    // Without an application there is neither an owner nor a place to install to. Nothing is
    // remembered in that case, so a later call can still succeed.
    if (installed || !QCoreApplication::instance())
        return;
    installed = new ShortcutNames(QCoreApplication::instance());
    // Qt answers false for a translator with no loaded messages although it does add it to its
    // list, so the result says nothing about success here. Translators installed later are asked
    // before this one.
    QCoreApplication::installTranslator(installed);
}

} // namespace app
