// The command table the frame is built from: every command is one row with
// a number of its own, a handler and a place; no key runs two commands;
// the toolbar and the glyphs agree; and the frame has exactly the actions
// its rows name.
#include "app/command_table.h"
#include "app/main_window.h"
#include "fake_frame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <algorithm>

using frame_test::Rig;
using namespace app;

// Walks the command table row by row and holds it against what is built from it: the lookup by
// number, the toolbar list and the menus of a running frame. The comparisons go both ways where
// they can, so a button or menu item without a row fails as well as a row without its button or
// item. Number 0 marks a row or toolbar entry that is no command.
class TestCommandTable : public QObject {
    Q_OBJECT

private slots:
    void everyRowIsOneCommand();
    void noKeyRunsTwoCommands();
    void toolbarButtonsAreTheRowsWithGlyphs();
    void frameHasAnActionPerRow();
    void unknownNumberRunsNothing();
};

void TestCommandTable::everyRowIsOneCommand()
{
    QSet<int> seen;
    for (const CommandRow& row : CommandTable()) {
        if (row.Id == 0) {
            QVERIFY(!row.Text && !row.Run && !row.Enabled && row.Keys.isEmpty());
            continue;
        }
        const QByteArray id = QByteArray::number(row.Id);
        QVERIFY2(!seen.contains(row.Id), id);
        seen << row.Id;
        QVERIFY2(bool(row.Run), id);
        // Compares addresses, not contents: the lookup must return this very row, so the table has
        // to be one lasting object and not a copy made per call.
        QCOMPARE(FindCommand(row.Id), &row);
        // The recent files' texts are the paths; every other item has its own.
        QCOMPARE(row.Text == nullptr, row.Menu == CommandMenu::RecentFiles);
        if (row.Text) {
            // Qt menus show what follows a tab as the shortcut; here the keys come from Keys
            // alone.
            QVERIFY2(!QByteArray(row.Text).contains('\t'), row.Text);
            QVERIFY2(row.Hint && *row.Hint, id);
        }
    }
    QCOMPARE(FindCommand(0), nullptr);
}

void TestCommandTable::noKeyRunsTwoCommands()
{
    QMap<QKeySequence, int> owner;
    for (const CommandRow& row : CommandTable())
        for (const QKeySequence& key : row.Keys) {
            QVERIFY2(!owner.contains(key), qPrintable(key.toString()));
            owner[key] = row.Id;
        }
    QCOMPARE(owner.value(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)), int(CM_REDO));
}

void TestCommandTable::toolbarButtonsAreTheRowsWithGlyphs()
{
    QSet<int> buttons;
    for (int id : ToolBarCommands())
        if (id != 0) {
            const CommandRow* row = FindCommand(id);
            QVERIFY2(row && row->Glyph != 0, qPrintable(QString::number(id)));
            buttons << id;
        }
    // The reverse check: a glyph on a row missing from the toolbar fails too, and so does one on a
    // row numbered 0, since buttons holds no 0.
    for (const CommandRow& row : CommandTable())
        QCOMPARE(row.Glyph != 0, buttons.contains(row.Id));
}

void TestCommandTable::frameHasAnActionPerRow()
{
    Rig rig;
    QSet<int> inMenus;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                collect(a->menu());
            else if (!a->isSeparator())
                inMenus << a->data().toInt();
        }
    };
    for (QAction* menu : rig.Frame->menuBar()->actions())
        collect(menu->menu());
    for (const CommandRow& row : CommandTable()) {
        if (row.Id == 0)
            continue;
        const QByteArray id = QByteArray::number(row.Id);
        QAction* a = rig.Frame->Action(row.Id);
        if (row.Menu == CommandMenu::RecentFiles) {
            QVERIFY2(!a, id);  // no recent files yet
            continue;
        }
        QVERIFY2(a && inMenus.contains(row.Id), id);
        QCOMPARE(a->text(), QString::fromUtf8(row.Text));
        QCOMPARE(a->shortcuts(), row.Keys);
        QCOMPARE(a->isCheckable(), row.Checkable);
        // Each row strikes its number off, so what remains at the end is a menu item without a
        // row. An item with no number set reads as 0 and would remain too.
        inMenus.remove(row.Id);
    }
    QVERIFY(inMenus.isEmpty());
}

void TestCommandTable::unknownNumberRunsNothing()
{
    Rig rig;
    // Scrambling first sets the clock running, so there is a state the unknown number could
    // disturb.
    rig.Frame->Command(CM_SCRAMBLE);
    QVERIFY(rig.Frame->ClockRunning());
    rig.Frame->Command(12345);
    QVERIFY(rig.Frame->ClockRunning());
}

QTEST_MAIN(TestCommandTable)
#include "test_command_table.moc"
