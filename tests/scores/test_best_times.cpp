// The best-times store against real files in a temporary program folder:
// file naming, the value forms and their parsers, the display row, new-best
// decisions and what they write, damaged lists, and interrupted writes.
#include "engine/types.h"
#include "platform/profile.h"
#include "scores/best_dialog.h"
#include "scores/best_times.h"
#include "support/files.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace scores;

using testing_support::Get;
using testing_support::Put;

// Runs the best-times store and its text parsers on real files, without executing the dialog. The
// file tests put raw bytes at ScoresPath(), call TBestDialog's methods, then compare rows or the
// whole file, so key order, blank lines and line ends count too. A stored value such as " 4~
// 5~Ann~754" becomes a tabbed display row through ReadEntry, and ShortEntryFromRow turns such a
// row back into a value. Tests share no files: init() makes a new folder before each test function
// and each data row.
class TestBestTimes : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous folder with its files, so a list written by
        // one data row can't change the next row's result.
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        // The closing slash is needed: paths are made by plain joining, as in program + "Scores".
        program = dir->path() + '/';
        // The store doesn't make this folder itself, as missingFolderLosesTheRecordQuietly shows;
        // without it no test could find a written list.
        QVERIFY(QDir(program).mkdir("Scores"));
    }

    // The expected name is "Times" or "Timej", then the first character after the last slash, if
    // any. Pictures with the same initial thus share a file and are told apart by the section,
    // which is the full list name.
    void fileNaming_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("alphabet sliding") << "Alphabet" << int(engine::Sliding) << "Scores/Times.ini";
        QTest::newRow("numeric jigsaw") << "Numeric" << int(engine::Jigsaw) << "Scores/Timej.ini";
        QTest::newRow("picture jigsaw") << "/pics/flower.jpg" << int(engine::Jigsaw) << "Scores/Timejf.ini";
        QTest::newRow("case kept") << "/pics/Flower.jpg" << int(engine::Sliding) << "Scores/TimesF.ini";
        QTest::newRow("last separator counts") << "/a/b.c/x/9.bmp" << int(engine::Sliding) << "Scores/Times9.ini";
        QTest::newRow("nothing after the separator") << "/pics/" << int(engine::Sliding) << "Scores/Times.ini";
        QTest::newRow("backslash is no separator here") << "C:\\Pics\\flower.jpg" << int(engine::Sliding)
                                                        << "Scores/Times.ini";
        // Only the Sliding value picks the "s" names; 0 stands here for a type that isn't sliding.
        QTest::newRow("any other type is jigsaw") << "/p/q.bmp" << 0 << "Scores/Timejq.ini";
    }
    void fileNaming()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        QFETCH(QString, file);
        testing_support::ScriptedPrompts prompts;
        // The list name and type given here fix the path; the null parent and the unused prompts
        // only satisfy the constructor.
        TBestDialog store(nullptr, prompts, list, std::uint8_t(type), program);
        QCOMPARE(store.ScoresPath(), program + file);
        QVERIFY(!QFile::exists(store.ScoresPath()));  // the constructor touches no file
    }

    void times_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00";
        QTest::newRow("minutes") << 754 << "00:12:34";
        QTest::newRow("hours") << 3 * 3600 + 59 * 60 + 59 << "03:59:59";
        // Hours are padded to two digits but not limited to them: 100 * 3600 + 5 = 360005.
        QTest::newRow("100 hours take three digits") << 360005 << "100:00:05";
    }
    void times()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // Both directions use the same pair, so a change to one of the two functions that breaks
        // the round trip fails here.
        QCOMPARE(FormatTime(seconds), text);
        QCOMPARE(ParseTime(text), seconds);
    }

    void oddTimeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("hours only") << "2" << 7200;
        // The text after a single colon counts twice, as minutes and as seconds: 1 hour, 2 minutes
        // and 2 seconds make 3722.
        QTest::newRow("one colon is minutes and seconds") << "1:2" << 3600 + 120 + 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a time") << "Ann" << 0;
        QTest::newRow("negative reads as 0") << "-5:00:00" << 0;
        // The result is held at the top of the int range instead of wrapping to a negative time,
        // which would beat real ones.
        QTest::newRow("huge clamps") << "99999999999999:00:00" << INT_MAX;
        // Eight characters of time and seven blanks fill the 15, so the second part, ":7", is not
        // read and the seconds stay 0.
        QTest::newRow("only 15 characters read") << "00:00:00       :7" << 0;
    }
    void oddTimeTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(ParseTime(text), seconds);
    }

    // Rows come first in the text. A part that can't be read gives 0, and a size with a 0 in it is
    // what later marks a row as not fit to be saved.
    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("display row") << " 4 x  5 (20 pieces)\tAnn\t00:12:34" << 4 << 5;
        QTest::newRow("two digits") << "20 x 20 (400 pieces)" << 20 << 20;
        QTest::newRow("columns end at a non-digit") << " 9x10 (90 pieces)" << 9 << 10;
        QTest::newRow("no x") << "12~13" << 12 << 0;
        QTest::newRow("no digit after x") << " 3 x" << 3 << 0;
        QTest::newRow("nothing") << "" << 0 << 0;
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const BoardSize size = ParseSize(text);
        QCOMPARE(size.rows, rows);
        QCOMPARE(size.columns, columns);
    }

    // The arguments are columns, then rows, but the text has rows first: 5 columns and 4 rows give
    // " 4~ 5". Swapping them would file a time under the wrong board.
    void buildEntry() { QCOMPARE(BuildEntry(5, 4, "Ann", "754"), QString(" 4~ 5 (20 pieces)~Ann~754")); }

    // Key "0" of a stored list and the display row ReadEntry makes of it.
    void readEntry_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("row");
        QTest::newRow("full form") << QByteArray("0= 4~ 5 (20 pieces)~Ann~754") << true
                                   << " 4 x  5 (20 pieces)\tAnn\t00:12:34";
        QTest::newRow("short form") << QByteArray("0= 4~ 5~Ann~754") << true << " 4 x  5 (20 pieces)\tAnn\t00:12:34";
        QTest::newRow("leading blank restored") << QByteArray("0= 9~10 (90 pieces)~Bo~5") << true
                                                << " 9 x 10 (90 pieces)\tBo\t00:00:05";
        QTest::newRow("two-digit rows") << QByteArray("0=12~20~Cy~360005") << true
                                        << "12 x 20 (240 pieces)\tCy\t100:00:05";
        // An empty name keeps its place between two tabs, so the time stays in the third column.
        QTest::newRow("empty name") << QByteArray("0= 3~ 3~~9") << true << " 3 x  3 (9 pieces)\t\t00:00:09";
        // The first two separators and the last one divide the value; those between belong to the
        // name.
        QTest::newRow("tilde in the name") << QByteArray("0= 3~ 3~A~B~9") << true
                                           << " 3 x  3 (9 pieces)\tA~B\t00:00:09";
        // A missing key and a value under four characters both report no entry, and this is what
        // ends a list when it is read from key 0 upwards.
        QTest::newRow("missing key") << QByteArray("1= 3~ 3~A~9") << false << "";
        QTest::newRow("shorter than 4") << QByteArray("0=abc") << false << "";
        // Values with too few separators still count as entries, so they don't hide the ones after
        // them. They give rows without a usable size, which shortForm_data shows being dropped on
        // the way back.
        QTest::newRow("no separators") << QByteArray("0=no separators at all") << true << "00:00:00";
        QTest::newRow("one separator") << QByteArray("0=4~5 x") << true << "00 x  0 (0 pieces)";
        QTest::newRow("two separators") << QByteArray("0= 4~ 5~754") << true << "00 x  0 (0 pieces)";
        // The row count is shown as stored, the columns are cut to two digits, and the pieces come
        // from 99 * 99 = 9801. The time is clamped to INT_MAX seconds, which is 596523 hours, 14
        // minutes and 7 seconds.
        QTest::newRow("huge numbers")
            << QByteArray("0=99999999999~99999999999~x~99999999999999999999") << true
            << "99999999999 x 99 (9801 pieces)\tx\t596523:14:07";
        QTest::newRow("negative time") << QByteArray("0= 3~ 3~A~-60") << true << " 3 x  3 (9 pieces)\tA\t00:00:00";
        // The size and its tab take 19 characters, the name 75 and the next tab 1, so only three
        // characters of the time fit and the row ends at 98.
        QTest::newRow("long row cut to the buffer")
            << "0= 3~ 3 (9 pieces)~" + QByteArray(75, 'n') + "~9" << true
            << " 3 x  3 (9 pieces)\t" + QString(75, 'n') + "\t00:";
        // The long value loses its last separator with its time, so it reads like the
        // two-separator value above.
        QTest::newRow("value cut before its time")
            << "0= 3~ 3~" + QByteArray(200, 'n') + "~9" << true << "00 x  0 (0 pieces)";
    }
    void readEntry()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, found);
        QFETCH(QString, row);
        testing_support::ScriptedPrompts prompts;
        TBestDialog store(nullptr, prompts, "Alphabet", engine::Sliding, program);
        Put(store.ScoresPath(), "[Alphabet]\r\n" + line + "\r\n");
        QString got;
        QCOMPARE(store.ReadEntry(0, got), found);
        if (found)
            QCOMPARE(got, row);
        // Checked for missing entries as well, since the row must fit its buffer whatever the file
        // holds.
        QVERIFY(got.size() <= RowBufferSize - 1);
    }

    // IsNewBest for a time, then AddBestTime with it, from a given list.
    void newBest_data()
    {
        QTest::addColumn<QByteArray>("before");  // lines of section "Alphabet"; "<missing>": no file
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("best");
        QTest::addColumn<QByteArray>("after");  // the whole file afterwards
        const QByteArray none = "<missing>";
        const QByteArray ann = "[Alphabet]\r\n0= 4~ 4 (16 pieces)~Ann~70\r\n";
        QTest::newRow("no file") << none << 4 << 4 << 70 << true << ann;
        QTest::newRow("equal time") << ann << 4 << 4 << 70 << false << ann;
        QTest::newRow("longer time") << ann << 4 << 4 << 71 << false << ann;
        QTest::newRow("better time overwrites")
            << ann << 4 << 4 << 69 << true << QByteArray("[Alphabet]\r\n0= 4~ 4 (16 pieces)~Bo~69\r\n");
        // A stored time of 0 counts as no time at all; otherwise nothing could ever replace it, as
        // a new time must be strictly shorter.
        QTest::newRow("stored 0 is beaten by 0")
            << QByteArray("[Alphabet]\r\n0= 4~ 4~Ann~0\r\n") << 4 << 4 << 0 << true
            << QByteArray("[Alphabet]\r\n0= 4~ 4 (16 pieces)~Bo~0\r\n");
        // The stored entry is 3 rows by 5 columns, while the question is for 3 columns by 5 rows,
        // so Ann's 10 seconds don't compete and a second entry is added.
        QTest::newRow("columns and rows told apart")
            << QByteArray("[Alphabet]\r\n0= 3~ 5~Ann~10\r\n") << 3 << 5 << 60 << true
            << QByteArray("[Alphabet]\r\n0= 3~ 5~Ann~10\r\n1= 5~ 3 (15 pieces)~Bo~60\r\n");
        // Reading stops at missing key 1, so Cy's 5 seconds don't count against 60. The new entry
        // takes key 1 but is written at the end of the section.
        QTest::newRow("key gap: the entry after it is not seen, the gap is filled")
            << QByteArray("[Alphabet]\r\n0= 3~ 3~Ann~10\r\n2= 4~ 4~Cy~5\r\n") << 4 << 4 << 60 << true
            << QByteArray("[Alphabet]\r\n0= 3~ 3~Ann~10\r\n2= 4~ 4~Cy~5\r\n1= 4~ 4 (16 pieces)~Bo~60\r\n");
        // Reading and choosing a key follow different rules: "ab" is too short to be an entry, yet
        // keys 0 and 1 exist, so the new time gets 2 and overwrites neither.
        QTest::newRow("a short value ends the list but is no free key")
            << QByteArray("[Alphabet]\r\n0=ab\r\n1= 4~ 4~Cy~5\r\n") << 4 << 4 << 60 << true
            << QByteArray("[Alphabet]\r\n0=ab\r\n1= 4~ 4~Cy~5\r\n2= 4~ 4 (16 pieces)~Bo~60\r\n");
        QTest::newRow("other lists untouched")
            << QByteArray("[Numeric]\r\n0= 4~ 4~Cy~5\r\n") << 4 << 4 << 60 << true
            << QByteArray("[Numeric]\r\n0= 4~ 4~Cy~5\r\n\r\n[Alphabet]\r\n0= 4~ 4 (16 pieces)~Bo~60\r\n");
    }
    void newBest()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, seconds);
        QFETCH(bool, best);
        QFETCH(QByteArray, after);
        testing_support::ScriptedPrompts prompts;
        TBestDialog store(nullptr, prompts, "Alphabet", engine::Sliding, program);
        if (before != "<missing>")
            Put(store.ScoresPath(), before);
        const int h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
        QCOMPARE(store.IsNewBest(columns, rows, h, m, s), best);
        // Called even when the time is no new best: AddBestTime has to decide for itself, and the
        // expected file is then the unchanged one.
        store.AddBestTime(columns, rows, h, m, s, before == "<missing>" ? "Ann" : "Bo");
        QCOMPARE(Get(store.ScoresPath()), after);
    }

    // Both operations read the file anew: a record entered between them is seen.
    void noCaching()
    {
        testing_support::ScriptedPrompts prompts;
        TBestDialog store(nullptr, prompts, "/pics/flower.jpg", engine::Jigsaw, program);
        QCOMPARE(store.ScoresPath(), program + "Scores/Timejf.ini");
        QVERIFY(store.IsNewBest(4, 4, 0, 1, 0));
        Put(store.ScoresPath(), "[/pics/flower.jpg]\r\n0= 4~ 4~Cy~30\r\n");
        // The same store object said yes two lines above; Cy's 30 seconds now beat the 60 asked
        // about, though nothing told the store of the change.
        QVERIFY(!store.IsNewBest(4, 4, 0, 1, 0));
        store.AddBestTime(4, 4, 0, 1, 0, "Ann");
        QCOMPARE(Get(store.ScoresPath()), QByteArray("[/pics/flower.jpg]\r\n0= 4~ 4~Cy~30\r\n"));
    }

    void missingFolderLosesTheRecordQuietly()
    {
        QVERIFY(QDir(program + "Scores").removeRecursively());
        testing_support::ScriptedPrompts prompts;
        TBestDialog store(nullptr, prompts, "Alphabet", engine::Sliding, program);
        QVERIFY(store.IsNewBest(4, 4, 0, 1, 10));
        // The failed write must neither stop the program nor create the folder.
        store.AddBestTime(4, 4, 0, 1, 10, "Ann");
        QVERIFY(!QDir(program + "Scores").exists());
    }

    // Rows on screen back to the short form, and rows that cannot go back.
    void shortForm_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");  // "" when the row is skipped
        QTest::newRow("plain") << " 4 x  5 (20 pieces)\tAnn\t00:12:34" << " 4~ 5~Ann~754";
        QTest::newRow("100 hours") << "12 x 20 (240 pieces)\tCy\t100:00:05" << "12~20~Cy~360005";
        QTest::newRow("no rows") << " 0 x  5 (0 pieces)\tA\t00:00:01" << "";
        QTest::newRow("no columns") << "00 x  0 (0 pieces)" << "";
        QTest::newRow("the time-only row") << "00:00:00" << "";
        // 19 characters of size and tab, 71 of name, a tab and 8 of time make 99. One more letter
        // in the next row reaches 100, and the row is skipped rather than cut.
        QTest::newRow("99 characters kept") << " 3 x  3 (9 pieces)\t" + QString(71, 'n') + "\t00:00:09"
                                            << " 3~ 3~" + QString(71, 'n') + "~9";
        QTest::newRow("100 characters skipped") << " 3 x  3 (9 pieces)\t" + QString(72, 'n') + "\t00:00:09" << "";
        QTest::newRow("one tab") << " 3 x  3 (9 pieces)\t00:00:09" << " 3~ 3~~9";
    }
    void shortForm()
    {
        QFETCH(QString, row);
        QFETCH(QString, value);
        const auto got = ShortEntryFromRow(row);
        // A skipped row returns no value, which is turned into the empty text the table uses for
        // it.
        QCOMPARE(got.value_or(QString()), value);
    }

    // Damaged lists: nothing crashes or hangs (the test's time limit), the list ends.
    void damagedLists_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("entries");
        QByteArray garbage;
        for (int i = 0; i < 8192; ++i)
            garbage += char((i * 2654435761u) >> 24);
        QByteArray many = "[Alphabet]\n";
        // "abcd" has the least length that counts as an entry, so only the list limit can end the
        // reading.
        for (int i = 0; i < 200000; ++i)
            many += QByteArray::number(i) + "=abcd\n";
        QTest::newRow("binary garbage") << garbage << 0;
        // Line ends are replaced so that the garbage stays a single value under key 0, hence one
        // entry.
        QTest::newRow("garbage in the section")
            << "[Alphabet]\n0=x" + garbage.left(500).replace('\n', 'x').replace('\r', 'x') << 1;
        QTest::newRow("a megabyte value") << "[Alphabet]\n0=" + QByteArray(1 << 20, '~') << 1;
        QTest::newRow("200000 keys end at the list limit") << many << MaxListEntries;
    }
    void damagedLists()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, entries);
        testing_support::ScriptedPrompts prompts;
        TBestDialog store(nullptr, prompts, "Alphabet", engine::Sliding, program);
        Put(store.ScoresPath(), file);
        // Counted before AddBestTime adds its own entry.
        QCOMPARE(ReadList(platform::Profile::Load(store.ScoresPath()), "Alphabet").size(), entries);
        QVERIFY(store.IsNewBest(4, 4, 0, 0, 5));
        // A full list is excused from the check that follows: reading stops at MaxListEntries, so
        // a record stored beyond that point would not be seen.
        store.AddBestTime(4, 4, 0, 0, 5, "Ann");
        // The record went in; whatever it had to make of the rest.
        QVERIFY(!store.IsNewBest(4, 4, 0, 0, 5) || entries == MaxListEntries);
    }

    // A best-times write stopped at any point leaves the old file or, when it
    // goes through, the new one: never a mixture.
    void interruptedWrites_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("stage");  // -1: the write goes through
        for (const char* op : {"AddBestTime", "SaveList"})
            for (int stage : {int(platform::SaveStage::Opened), int(platform::SaveStage::HalfWritten),
                              int(platform::SaveStage::Written), -1})
                QTest::addRow("%s, stopped at %d", op, stage) << QString(op) << stage;
    }
    void interruptedWrites()
    {
        QFETCH(QString, operation);
        QFETCH(int, stage);
        testing_support::ScriptedPrompts prompts;
        // The callback is asked at each stage of a write, and false stops it there. A stage of -1
        // matches none, so that write runs to its end.
        TBestDialog store(nullptr, prompts, "Alphabet", engine::Sliding, program,
                          [&](platform::SaveStage at, const QString&) { return int(at) != stage; });
        QByteArray old = "[Alphabet]\r\n";
        // Fifty different boards: i = 0 is 3 x 3, i = 17 has 20 columns and 3 rows, i = 18 starts
        // again at 3 columns with 4 rows. No two entries compete.
        for (int i = 0; i < 50; ++i)
            old += QByteArray::number(i) + "=" + BuildEntry(3 + i % 18, 3 + i / 18, "Ann", "100").toUtf8() + "\r\n";
        Put(store.ScoresPath(), old);
        if (operation == "AddBestTime") {
            // Five seconds beat the stored 100 for 3 x 3, so key 0 is overwritten and the count
            // stays at 50.
            store.AddBestTime(3, 3, 0, 0, 5, "Bo");
        } else {
            // SaveList writes the rows SetupWindow has loaded, so this order matters. The file
            // changes even with the same rows, because they go back in the short form.
            store.SetupWindow();
            store.SaveList();
        }
        const QByteArray now = Get(store.ScoresPath());
        // The bytes must be the old ones exactly when the write was stopped, and must differ when
        // it went through.
        QCOMPARE(now == old, stage >= 0);
        const QStringList rows = ReadList(platform::Profile::Load(store.ScoresPath()), "Alphabet");
        QCOMPARE(rows.size(), 50);
        // A stopped write must not leave a partly written file beside the list.
        QCOMPARE(QDir(program + "Scores").entryList(QDir::Files), QStringList({"Times.ini"}));
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString program;
};

// The store is a dialog, a widget, so even these tests need the full QApplication this macro sets
// up.
QTEST_MAIN(TestBestTimes)
#include "test_best_times.moc"
