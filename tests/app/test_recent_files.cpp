// The recent-files list against a recorded menu and real settings files.
#include "app/commands.h"
#include "app/recent_files.h"
#include "platform/profile.h"
#include "support/files.h"

#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

using namespace app;

namespace {

// The list written into a settings file as the frame does at exit.
void SaveTo(const RecentFileList& list, const QString& path)
{
    // Loading the file first keeps what it already holds: Store puts the list into the loaded
    // profile and Save writes the whole profile back. Starting from an empty profile would lose
    // the other sections, such as the [PIKORA] one that saveWritesFilledSlotsOnly expects to find
    // afterwards.
    platform::Profile ini = platform::Profile::Load(path);
    list.Store(ini);
    QVERIFY(ini.Save(path));
}

// The end of the "&Game" menu as the list built it: "-" for a separator,
// "<command> <text>" for an item.
class RecordedMenu : public IRecentMenu {
public:
    // Command 0 marks the separator, and Shown turns it back into "-". Items keep the order of the
    // calls, so a test sees the order in which the list appended them and not just what the menu
    // holds.
    void AppendSeparator() override { Items.emplace_back(0, QString()); }
    void AppendItem(int command, const QString& text) override { Items.emplace_back(command, text); }
    void SetItemText(int command, const QString& text) override
    {
        // The matches are counted so that renaming an item the menu does not have, or has twice,
        // fails the test. A failing QCOMPARE returns from this method only, so the calling test
        // runs on but is still marked as failed.
        int found = 0;
        for (auto& item : Items)
            if (item.first == command) {
                item.second = text;
                ++found;
            }
        QCOMPARE(found, 1);
    }
    QStringList Shown() const
    {
        QStringList shown;
        for (const auto& [command, text] : Items)
            shown << (command == 0 ? QStringLiteral("-") : QString::number(command) + ' ' + text);
        return shown;
    }

private:
    std::vector<std::pair<int, QString>> Items;
};

// The slot texts, "" for an empty slot.
QStringList Texts(const RecentFileList& list)
{
    QStringList texts;
    for (int slot = 0; slot < RecentFileList::Slots; ++slot)
        texts << list.Text(slot).value_or(QString());
    return texts;
}

// Texts for paths in slot order; "" leaves the slot empty.
QStringList Numbered(const QStringList& paths)
{
    QStringList texts;
    // The number comes from the position, so a gap does not renumber what follows: {"/a", "",
    // "/c"} gives "&1 /a", "" and "&3 /c". The path is joined on after arg() has run, so a "%1"
    // inside a path stays as it is.
    for (int slot = 0; slot < paths.size(); ++slot)
        texts << (paths[slot].isEmpty() ? QString() : QStringLiteral("&%1 ").arg(slot + 1) + paths[slot]);
    return texts;
}

// The menu for those texts when every item came into being in slot order.
QStringList MenuOf(const QStringList& texts)
{
    // The command also follows the slot and not the place in the menu: with slot 1 empty, slot 2
    // still has CM_RECENT1 + 2, which is 11952. The separator is added last and only when there is
    // an item, so an empty list gives an empty menu.
    QStringList shown;
    for (int slot = 0; slot < texts.size(); ++slot)
        if (!texts[slot].isEmpty())
            shown << QString::number(CM_RECENT1 + slot) + ' ' + texts[slot];
    if (!shown.isEmpty())
        shown.prepend(QStringLiteral("-"));
    return shown;
}

} // namespace

// Tests compare the slots and the recorded menu side by side, since the list must keep both in
// step. The temporary folder is shared by the tests of this object, so they use different file
// names or remove the file first.
class TestRecentFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Dir;
    QString File(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

private slots:
    void fivePicturesLeaveTheLastFour()
    {
        RecordedMenu menu;
        RecentFileList list(menu);
        list.AddRecentFile("/p/1.bmp");
        QCOMPARE(menu.Shown(), QStringList({"-", "11950 &1 /p/1.bmp"}));
        // The first call created the separator and item 11950. These four add items until the
        // slots are full and then only change texts: the fifth picture moves the others down and
        // "/p/1.bmp" drops out. Path counts slots from 0 and gives the bare path, so Path(2) is
        // the entry shown as "&3".
        for (const char* path : {"/p/2.bmp", "/p/3.jpg", "/p/4.bmp", "/p/5.bmp"})
            list.AddRecentFile(path);
        const QStringList expected = Numbered({"/p/5.bmp", "/p/4.bmp", "/p/3.jpg", "/p/2.bmp"});
        QCOMPARE(Texts(list), expected);
        QCOMPARE(menu.Shown(), MenuOf(expected));
        QCOMPARE(list.Path(2), std::optional<QString>("/p/3.jpg"));
    }

    void addToFullList_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("paths");
        // The list starts as d, c, b, a, newest first. Adding b again takes it out of slot 3,
        // moves d and c down by one and leaves a alone in slot 4, so nothing is lost. A path not
        // yet in the list moves all four down and a drops out.
        QTest::newRow("entry 3 to the top") << "/p/b.bmp" << QStringList{"/p/b.bmp", "/p/d.bmp", "/p/c.bmp", "/p/a.bmp"};
        // Letter case makes another file here.
        QTest::newRow("other case is another file")
            << "/p/B.bmp" << QStringList{"/p/B.bmp", "/p/d.bmp", "/p/c.bmp", "/p/b.bmp"};
        QTest::newRow("entry 4 to the top") << "/p/a.bmp" << QStringList{"/p/a.bmp", "/p/d.bmp", "/p/c.bmp", "/p/b.bmp"};
        QTest::newRow("entry 1 stays") << "/p/d.bmp" << QStringList{"/p/d.bmp", "/p/c.bmp", "/p/b.bmp", "/p/a.bmp"};
        QTest::newRow("entry 1 in capitals goes on top of it")
            << "/p/D.bmp" << QStringList{"/p/D.bmp", "/p/d.bmp", "/p/c.bmp", "/p/b.bmp"};
        QTest::newRow("new one pushes 4 out") << "/p/e.PKR" << QStringList{"/p/e.PKR", "/p/d.bmp", "/p/c.bmp", "/p/b.bmp"};
    }
    void addToFullList()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, paths);
        RecordedMenu menu;
        RecentFileList list(menu);
        for (const char* p : {"/p/a.bmp", "/p/b.bmp", "/p/c.bmp", "/p/d.bmp"})
            list.AddRecentFile(p);
        list.AddRecentFile(path);
        QCOMPARE(Texts(list), Numbered(paths));
        QCOMPARE(menu.Shown(), MenuOf(Numbered(paths)));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("ini");  // null: no file at all
        QTest::addColumn<QStringList>("paths");
        // Four empty strings mean no entry and, through MenuOf, no separator either.
        const QStringList none{"", "", "", ""};
        QTest::newRow("no file") << QByteArray() << none;
        QTest::newRow("no MRUL") << QByteArray("[PIKORA]\nTYPE=3\n") << none;
        QTest::newRow("all four") << QByteArray("[MRUL]\n1=/p/a.bmp\n2=/p/b.PKR\n3=/p/c.jpg\n4=/p/d\n")
                                  << QStringList{"/p/a.bmp", "/p/b.PKR", "/p/c.jpg", "/p/d"};
        QTest::newRow("2 missing") << QByteArray("[MRUL]\n1=/p/a.bmp\n3=/p/c.PKR\n4=/p/d.jpg\n")
                                   << QStringList{"/p/a.bmp", "", "/p/c.PKR", "/p/d.jpg"};
        QTest::newRow("3 empty") << QByteArray("[MRUL]\n1=/p/a.bmp\n2=/p/b.bmp\n3=\n4=/p/d.bmp\n")
                                 << QStringList{"/p/a.bmp", "/p/b.bmp", "", "/p/d.bmp"};
        // An empty slot 1 means there is no list, even though 2 and 3 have paths; a gap further
        // down leaves just that slot empty. In the next row a value of blanks counts as empty too.
        QTest::newRow("1 missing") << QByteArray("[MRUL]\n2=/p/b.bmp\n3=/p/c.bmp\n") << none;
        QTest::newRow("1 blank") << QByteArray("[MRUL]\n1=  \n2=/p/b.bmp\n") << none;
    }
    void load()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, paths);
        const QString path = File("load.ini");
        // The rows share one file name, so the file of the row before has to go, or "no file"
        // would read it. isNull and not isEmpty decides whether a file is written, as the null
        // array stands for a missing file.
        QFile::remove(path);
        if (!ini.isNull())
            testing_support::Put(path, ini);
        RecordedMenu menu;
        RecentFileList list(menu);
        list.Load(platform::Profile::Load(path));
        QCOMPARE(Texts(list), Numbered(paths));
        QCOMPARE(menu.Shown(), MenuOf(Numbered(paths)));
    }

    // An empty slot has nothing to pass down: the slot below it keeps its
    // entry, and the empty slot's item is appended behind the others.
    void addAfterLoadWithEmptySlot()
    {
        const QString path = File("hole.ini");
        testing_support::Put(path, "[MRUL]\n1=/p/a.bmp\n3=/p/c.bmp\n4=/p/d.bmp\n");
        RecordedMenu menu;
        RecentFileList list(menu);
        list.Load(platform::Profile::Load(path));
        list.AddRecentFile("/p/e.bmp");
        // From a, empty, c, d: c goes down to slot 4 and d drops out, the empty slot 2 passes
        // nothing so slot 3 keeps c, a goes to slot 2 and e takes slot 1. That leaves c twice.
        // MenuOf does not fit here, because item 11951 is created last.
        QCOMPARE(Texts(list), Numbered({"/p/e.bmp", "/p/a.bmp", "/p/c.bmp", "/p/c.bmp"}));
        QCOMPARE(menu.Shown(), QStringList({"-", "11950 &1 /p/e.bmp", "11952 &3 /p/c.bmp", "11953 &4 /p/c.bmp",
                                            "11951 &2 /p/a.bmp"}));
    }

    void saveWritesFilledSlotsOnly()
    {
        const QString from = File("from.ini");
        const QString to = File("to.ini");
        testing_support::Put(from, "[MRUL]\n1=/p/a.bmp\n3=/p/c.PKR\n4=/p/d.jpg\n");
        testing_support::Put(to, "[PIKORA]\nTYPE=3\n");
        RecordedMenu menu;
        RecentFileList list(menu);
        list.Load(platform::Profile::Load(from));
        SaveTo(list, to);

        const platform::Profile saved = platform::Profile::Load(to);
        // Slot 2 is empty and gets no key at all, not an empty one. The reload below must
        // therefore find the same gap again and build the same menu.
        QCOMPARE(saved.Keys("MRUL"), QStringList({"1", "3", "4"}));
        QCOMPARE(saved.String("MRUL", "3", "", 254), QString("/p/c.PKR"));
        QCOMPARE(saved.Int("PIKORA", "TYPE", 0), 3);

        RecordedMenu again;
        RecentFileList reloaded(again);
        reloaded.Load(platform::Profile::Load(to));
        QCOMPARE(Texts(reloaded), Texts(list));
        QCOMPARE(again.Shown(), menu.Shown());
    }

    void longPathWrittenWholeReadCut()
    {
        // The path has 1 + 295 + 4 = 300 characters. The file holds them all, as the read with a
        // limit of 1000 shows, but Load keeps the first 253, so the reloaded entry has lost its
        // ".bmp".
        const QString path = '/' + QString(295, 'x') + ".bmp";
        const QString ini = File("long.ini");
        RecordedMenu menu;
        RecentFileList list(menu);
        list.AddRecentFile(path);
        SaveTo(list, ini);
        QCOMPARE(platform::Profile::Load(ini).String("MRUL", "1", "", 1000), path);

        RecordedMenu again;
        RecentFileList reloaded(again);
        reloaded.Load(platform::Profile::Load(ini));
        QCOMPARE(reloaded.Path(0), std::optional<QString>(path.left(253)));
        QCOMPARE(again.Shown(), QStringList({"-", "11950 &1 " + path.left(253)}));
    }

    void isPicturePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("picture");
        QTest::newRow("bmp") << "/p/a.bmp" << true;
        QTest::newRow("JPG") << "/p/A.JPG" << true;
        QTest::newRow("Jpg") << "/p/c.Jpg" << true;
        QTest::newRow("jpeg is a picture too") << "/p/b.jpeg" << true;
        QTest::newRow("saved game") << "/p/game.PKR" << false;
        // Only a dot in the last part of the path starts an extension; the one in the folder name
        // does not count. The letter case of the extension makes no difference.
        QTest::newRow("dot in a folder") << "/p/dir.jpg/file" << false;
        QTest::newRow("no dot") << "/p/file" << false;
    }
    void isPicturePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, picture);
        QCOMPARE(RecentFileList::IsPicturePath(path), picture);
    }
};

// No widget is created here, because the menu is a recorder behind IRecentMenu, so a core
// application without a display is enough.
QTEST_GUILESS_MAIN(TestRecentFiles)
#include "test_recent_files.moc"
