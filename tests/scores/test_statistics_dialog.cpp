// The Statistics dialog: its rows in order with the right cells and the
// totals under them, drawn on the offscreen platform, the long name elided
// with the whole of it in the tooltip, the reset question, and a damaged
// file told of before the dialog shows.
#include "engine/types.h"
#include "scores/statistics.h"
#include "scores/statistics_dialog.h"
#include "support/files.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace scores;
using platform::MsgAnswer;
using testing_support::ScriptedPrompts;

namespace {

// This key comes out as "3 x 4" in the table: the dialog puts the last number of the key first.
// The row "4 x 3" belongs to the separate key made with 3, 4 in init().
const GameKey Flower{"/pics/flower.jpg", engine::Jigsaw, 4, 3};
const GameKey Letters{"Alphabet", engine::Sliding, 5, 5};
const QDate Day1(2026, 12, 24);
const QDate Day2(2026, 12, 26);

// findChild matches object names, so the dialog has to keep "games", "close" and "reset" as the
// names of these controls.
QTableWidget* Table(QDialog& d) { return d.findChild<QTableWidget*>("games"); }
void Click(QDialog& d, const char* button) { d.findChild<QPushButton*>(button)->click(); }

QStringList Headings(QTableWidget* table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->horizontalHeaderItem(c)->text();
    return texts;
}

// With nothing played, the three counts read 0, while times, moves and the last date stay blank,
// as there is no figure to show. One text for each of the eleven columns.
const QStringList EmptyTotals{"Total", "", "", "0", "0", "0", "", "", "", "", ""};

} // namespace

class TestStatisticsDialog : public QObject {
    Q_OBJECT

private slots:
    // The expected texts, such as "42.5" with its point, must not depend on the locale of the
    // machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Runs before every test function and every data row, so each starts from the same seven
    // started games and a reset in one can't reach the next.
    void init()
    {
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        // The slash belongs to the value: paths are made by plain joining, as in program +
        // "Scores/statistics-damaged.json" below.
        program = dir->path() + '/';
        QVERIFY(QDir(program).mkdir("Scores"));
        // Played in an earlier run: the dialog reads the file.
        Statistics earlier(program);
        earlier.GameStarted(Flower, Day1);
        earlier.GameFinished(Flower, 70, 40, false, Day1);
        earlier.GameStarted(Flower, Day2);
        earlier.GameFinished(Flower, 95, 45, false, Day2);
        // A game finished with help. It counts as finished, but its 5 seconds and 9 moves must
        // stay out of the best and average figures, which they would otherwise win.
        earlier.GameStarted(Flower, Day2);
        earlier.GameFinished(Flower, 5, 9, true, Day2);
        earlier.GameStarted(Flower, Day2);  // abandoned
        earlier.GameStarted(Letters, Day1);
        earlier.GameStarted(GameKey{"/pics/Bird.png", engine::Sliding, 3, 3}, Day1);
        // The same picture and type with the two numbers swapped must make a row of its own, not
        // add to Flower's four starts.
        earlier.GameStarted(GameKey{Flower.list, engine::Jigsaw, 3, 4}, Day1);
    }

    // The tiles, then pictures by path (case aside), each by type, rows
    // and columns; sizes rows first; times as the clock shows them; the
    // totals last.
    void rowsAndTotals()
    {
        ScriptedPrompts prompts;
        Statistics store(program);
        StatisticsDialog dialog(nullptr, store, prompts);
        // The handler only gathers values and the checks follow after Execute: QCOMPARE leaves its
        // function with a bare return, which a lambda returning int can't have.
        QList<QStringList> rows;
        QStringList headings;
        QString caption;
        // ScriptedPrompts calls this in place of a modal loop, so the test drives the dialog from
        // inside Execute, and what the handler returns stands for the dialog's result.
        prompts.Dialogs.push_back([&](QDialog& d) {
            caption = d.windowTitle();
            headings = Headings(Table(d));
            for (int r = 0; r < dialog.RowCount(); ++r)
                rows << dialog.RowTexts(r);
            Click(d, "close");
            return d.result();
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Accepted));
        QCOMPARE(prompts.Messages(), QStringList());
        QCOMPARE(caption, QString("Statistics"));
        QCOMPARE(headings, (QStringList{"Picture", "Type", "Size", "Started", "Finished", "Without help", "Best time",
                                        "Average time", "Fewest moves", "Average moves", "Last played"}));
        // Flower's figures come from the two games without help: the best time is 70 s, the
        // average (70 + 95) / 2 = 82.5 s, rounded up to 00:01:23, and the average moves (40 + 45)
        // / 2 = 42.5. Only Flower was finished, so the totals repeat its averages, while the
        // starts add up to 1 + 1 + 4 + 1 = 7.
        const QList<QStringList> expected{
            {"Alphabet", "Sliding", "5 x 5", "1", "0", "0", "", "", "", "", "2026-12-24"},
            {"/pics/Bird.png", "Sliding", "3 x 3", "1", "0", "0", "", "", "", "", "2026-12-24"},
            {"/pics/flower.jpg", "Jigsaw", "3 x 4", "4", "3", "2", "00:01:10", "00:01:23", "40", "42.5", "2026-12-26"},
            {"/pics/flower.jpg", "Jigsaw", "4 x 3", "1", "0", "0", "", "", "", "", "2026-12-24"},
            {"Total", "", "", "7", "3", "2", "", "00:01:23", "", "42.5", "2026-12-26"},
        };
        QCOMPARE(rows, expected);
    }

    // Drawn offscreen: every cell with text has ink; a long path shows
    // elided in the middle, its own name at the end, the whole in the tip.
    void drawnCells()
    {
        const QString longPath = "/home/" + QString(150, 'p') + "/holiday/lighthouse.jpg";
        // Recorded through a temporary object, so the store below can learn of this game only from
        // the file.
        Statistics(program).GameStarted(GameKey{longPath, engine::Sliding, 3, 3}, Day2);
        Statistics store(program);
        // This test shows the dialog without Execute, so it loads the file itself first; an empty
        // string means there was nothing to tell the user.
        QCOMPARE(store.Refresh(), QString());
        testing_support::ScriptedPrompts prompts;
        StatisticsDialog dialog(nullptr, store, prompts);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.resize(1600, 400);  // every cell in sight
        QTableWidget* table = Table(dialog);
        QCOMPARE(dialog.RowTexts(1).first(), longPath);  // after the tiles, before "/pics"
        QCOMPARE(table->item(1, StatisticsDialog::NameColumn)->toolTip(), longPath);
        QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
        // The path has to be wider than its column, or nothing would be elided and the checks on
        // the shown text would prove nothing.
        const int nameWidth = table->columnWidth(StatisticsDialog::NameColumn);
        QVERIFY(table->fontMetrics().horizontalAdvance(longPath) > nameWidth);

        // The viewport is grabbed rather than the whole table because visualItemRect gives its
        // rectangles in viewport coordinates.
        const QImage image = table->viewport()->grab().toImage();
        // Counts the pixels darker than middle grey, which relies on dark text over a light
        // background.
        const auto ink = [&](const QRect& cell) {
            int dark = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        // Item rectangles are in logical pixels and the image in device pixels. At a ratio of 2, a
        // cell at 100,20 is looked up at 200,40.
        const qreal ratio = image.devicePixelRatio();
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < StatisticsDialog::ColumnCount; ++column) {
                const QRect cell = table->visualItemRect(table->item(row, column));
                const QRect pixels(cell.topLeft() * ratio, cell.size() * ratio);
                // Keeps the pixel reads inside the image, and fails if the window is too small to
                // show the cell.
                QVERIFY(image.rect().contains(pixels));
                const bool text = !table->item(row, column)->text().isEmpty();
                // Checked both ways: a cell with text must have ink and an empty one must have
                // none.
                QVERIFY2((ink(pixels) > 0) == text, qPrintable(QString("row %1 column %2").arg(row).arg(column)));
            }
        // The name cell is drawn as an elided text with the file's name at its end.
        const QString shown = table->fontMetrics().elidedText(longPath, Qt::ElideMiddle, nameWidth - 8);
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.endsWith("lighthouse.jpg"));
    }

    void reset_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void reset()
    {
        QFETCH(bool, yes);
        ScriptedPrompts prompts;
        // Answers the question asked by the reset button; without it the prompts would fall back
        // to No.
        prompts.Answers.push_back(yes ? MsgAnswer::Yes : MsgAnswer::No);
        Statistics store(program);
        const QByteArray before = testing_support::Get(store.Path());
        StatisticsDialog dialog(nullptr, store, prompts);
        int rowsAfter = -1;
        QStringList totalsAfter;
        bool stayedOpen = false;
        prompts.Dialogs.push_back([&](QDialog& d) {
            // The handler replaces the modal loop, so nothing else has shown the dialog, and
            // isVisible() below would be false.
            d.show();
            Click(d, "reset");
            // Rejected is also 0, so the result alone can't tell an open dialog from a cancelled
            // one; it must still be visible too.
            stayedOpen = d.isVisible() && d.result() == 0;
            rowsAfter = dialog.RowCount();
            totalsAfter = dialog.RowTexts(rowsAfter - 1);
            // Escape rejects the dialog, which gives Execute the Rejected result checked below.
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        QCOMPARE(prompts.Messages(), QStringList({"Do you really want to reset the statistics?"}));
        QCOMPARE(prompts.Records[1].caption, QString("Pikora"));  // after the dialog's own record
        QCOMPARE(prompts.Records[1].icon, platform::MsgIcon::Question);
        QCOMPARE(prompts.Records[1].buttons, platform::MsgButtons::YesNo);
        // A new object reads the file again, so this checks what is on disk and not what the store
        // holds in memory.
        Statistics fresh(program);
        fresh.Refresh();
        if (yes) {
            QCOMPARE(rowsAfter, 1);
            QCOMPARE(totalsAfter, EmptyTotals);
            QVERIFY(fresh.Games().empty());
        } else {
            // Four games and the totals row. After No, the file must also be the same byte for
            // byte.
            QCOMPARE(rowsAfter, 5);
            QCOMPARE(totalsAfter.mid(3, 3), (QStringList{"7", "3", "2"}));
            QCOMPARE(testing_support::Get(store.Path()), before);
        }
    }

    // A damaged file is told of before the dialog shows, and the dialog
    // then shows only the empty totals.
    void damagedFileToldFirst()
    {
        ScriptedPrompts prompts;
        Statistics store(program);
        // JSON that breaks off inside the games array, written after the store is made but before
        // Execute, so the damage is met when the dialog is run.
        testing_support::Put(store.Path(), "{\"format\": \"Pikora statistics\", \"version\": 1, \"games\": [");
        StatisticsDialog dialog(nullptr, store, prompts);
        QList<QStringList> rows;
        std::size_t toldBefore = 0;
        prompts.Dialogs.push_back([&](QDialog& d) {
            // Exec records the dialog before calling the handler, so a message told earlier makes
            // two records here; one told later would leave the count at 1.
            toldBefore = prompts.Records.size();
            for (int r = 0; r < dialog.RowCount(); ++r)
                rows << dialog.RowTexts(r);
            Click(d, "close");
            return d.result();
        });
        dialog.Execute();
        QCOMPARE(toldBefore, std::size_t(2));  // the message, then the dialog
        QCOMPARE(prompts.Records[1].kind, QString("dialog"));
        QCOMPARE(prompts.Records[0].text, "The statistics file is damaged and has been set aside as \"" + program
                                              + "Scores/statistics-damaged.json\".");
        QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
        QCOMPARE(rows, QList<QStringList>{EmptyTotals});
    }

private:
    // Held by pointer so that init() can replace it; the replaced folder is deleted with its
    // files.
    std::unique_ptr<QTemporaryDir> dir;
    QString program;
};

QTEST_MAIN(TestStatisticsDialog)
#include "test_statistics_dialog.moc"
