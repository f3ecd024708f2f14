// The Best Times dialog: what it shows (caption, the file-name line, rows in
// text order with name and time under their headings), OK saving the rows
// in their on-screen order, the reset question, and Escape and the close box
// leaving the file alone. Scripted prompts answer and run the dialog.
#include "engine/types.h"
#include "platform/profile.h"
#include "scores/best_dialog.h"
#include "scores/best_times.h"
#include "support/scripted_prompts.h"
#include "support/files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace scores;
using platform::MsgAnswer;
using testing_support::ScriptedPrompts;

namespace {

using testing_support::Get;
using testing_support::Put;

QListWidget* Rows(QDialog& d) { return d.findChild<QListWidget*>("rows"); }
QStringList Texts(QDialog& d)
{
    QStringList texts;
    for (int i = 0; i < Rows(d)->count(); ++i)
        texts << Rows(d)->item(i)->text();
    return texts;
}
void Click(QDialog& d, const char* button) { d.findChild<QPushButton*>(button)->click(); }

const QByteArray TwoRows = "[Alphabet]\r\n0= 4~ 5 (20 pieces)~Ann~754\r\n1= 3~ 3 (9 pieces)~Bo~9\r\n"
                           "\r\n[Numeric]\r\n0= 3~ 3~Cy~1\r\n";

} // namespace

class TestBestDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        program = dir->path() + '/';
        QVERIFY(QDir(program).mkdir("Scores"));
    }

    // The file-name line is one line: a name too long for it is elided in
    // the middle, so the picture's own name at its end still shows, and the
    // whole name is the line's tooltip.
    void captionAndFileName_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");  // empty: elided
        const QString longPath = "/home/" + QString(120, 'p') + "/holiday/x.jpg";
        QTest::newRow("alphabet") << "Alphabet" << int(engine::Sliding) << "Best Times - Sliding Puzzle"
                                  << "File name: Alphabet";
        QTest::newRow("jigsaw picture") << "/pics/flower.jpg" << int(engine::Jigsaw) << "Best Times - Jigsaw Puzzle"
                                        << "File name: /pics/flower.jpg";
        QTest::newRow("long path elided") << longPath << int(engine::Jigsaw) << "Best Times - Jigsaw Puzzle" << "";
        QTest::newRow("long name without folders") << QString(150, 'q') + ".bmp" << int(engine::Sliding)
                                                   << "Best Times - Sliding Puzzle" << "";
        QTest::newRow("markup in a name") << "/pics/<b>big</b> &lt;3.jpg" << int(engine::Sliding)
                                          << "Best Times - Sliding Puzzle" << "File name: /pics/<b>big</b> &lt;3.jpg";
    }
    void captionAndFileName()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(QString, line);
        ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, list, std::uint8_t(type), program);
        QString shownLine, tip;
        bool plain = false, oneLine = false, fits = false;
        prompts.Dialogs.push_back([&](QDialog& d) {
            const QLabel* label = d.findChild<QLabel*>("fileName");
            plain = label->textFormat() == Qt::PlainText;  // a name is never markup
            oneLine = !label->wordWrap();
            shownLine = label->text();
            tip = label->toolTip();
            fits = label->fontMetrics().horizontalAdvance(shownLine) <= label->width();
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Rejected));
        QCOMPARE(prompts.Records.size(), size_t(1));
        QCOMPARE(prompts.Records[0].text, caption);
        QVERIFY(plain);
        QVERIFY(oneLine);
        QVERIFY(fits);
        QCOMPARE(tip, list);
        if (!line.isEmpty()) {
            QCOMPARE(shownLine, line);
            return;
        }
        const qsizetype dots = shownLine.indexOf(QChar(0x2026));
        QVERIFY2(dots > 0, qPrintable(shownLine));
        QVERIFY(shownLine.startsWith("File name: " + list.left(3)));
        const QString tail = shownLine.mid(dots + 1);
        QVERIFY(list.endsWith(tail));
        QVERIFY(tail.size() >= 10);  // the end of the name, its own name with it
    }

    void emptyListOkWritesNothing()
    {
        ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, "Alphabet", engine::Sliding, program);
        int count = -1;
        prompts.Dialogs.push_back([&](QDialog& d) {
            count = Rows(d)->count();
            Click(d, "ok");
            return d.result();
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Accepted));
        QCOMPARE(count, 0);
        QVERIFY(!QFile::exists(dialog.ScoresPath()));
    }

    // Escape and the close box cancel: the full form AddBestTime wrote stays.
    void cancelSavesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close box") << false;
    }
    void cancelSavesNothing()
    {
        QFETCH(bool, escape);
        ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, "Alphabet", engine::Sliding, program);
        Put(dialog.ScoresPath(), TwoRows);
        dialog.AddBestTime(6, 6, 0, 2, 0, "Dee");
        const QByteArray before = Get(dialog.ScoresPath());
        QVERIFY(before.contains("2= 6~ 6 (36 pieces)~Dee~120"));
        prompts.Dialogs.push_back([&](QDialog& d) {
            d.show();
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
            return d.result();
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Rejected));
        QCOMPARE(Get(dialog.ScoresPath()), before);
    }

    // OK rewrites the list: keys from "0" in on-screen order, short form, the
    // other lists kept; read back, the rows are exactly as they were.
    void okRewritesInScreenOrder()
    {
        ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, "Alphabet", engine::Sliding, program);
        Put(dialog.ScoresPath(), TwoRows);
        dialog.AddBestTime(6, 6, 0, 2, 0, "Dee");
        QStringList shown;
        prompts.Dialogs.push_back([&](QDialog& d) {
            shown = Texts(d);
            Click(d, "ok");
            return d.result();
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Accepted));
        QCOMPARE(shown, QStringList({" 3 x  3 (9 pieces)\tBo\t00:00:09", " 4 x  5 (20 pieces)\tAnn\t00:12:34",
                                     " 6 x  6 (36 pieces)\tDee\t00:02:00"}));
        QCOMPARE(Get(dialog.ScoresPath()),
                 QByteArray("[Numeric]\r\n0= 3~ 3~Cy~1\r\n\r\n[Alphabet]\r\n0= 3~ 3~Bo~9\r\n1= 4~ 5~Ann~754\r\n"
                            "2= 6~ 6~Dee~120\r\n"));
        TBestDialog again(nullptr, prompts, "Alphabet", engine::Sliding, program);
        again.SetupWindow();
        QCOMPARE(again.Rows(), shown);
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
        prompts.Answers.push_back(yes ? MsgAnswer::Yes : MsgAnswer::No);
        TBestDialog dialog(nullptr, prompts, "Alphabet", engine::Sliding, program);
        Put(dialog.ScoresPath(), TwoRows);
        int rowsAfterReset = -1;
        prompts.Dialogs.push_back([&](QDialog& d) {
            Click(d, "reset");
            rowsAfterReset = Rows(d)->count();
            if (d.isVisible() || d.result() != 0)
                return -1;  // the reset must leave the dialog open
            Click(d, "ok");
            return d.result();
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Accepted));
        QCOMPARE(prompts.Messages(), QStringList({"Do you really want to reset this high scores list?"}));
        QCOMPARE(prompts.Records[1].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[1].icon, platform::MsgIcon::Information);
        QCOMPARE(prompts.Records[1].buttons, platform::MsgButtons::YesNo);
        QCOMPARE(rowsAfterReset, yes ? 0 : 2);
        if (yes)
            QCOMPARE(Get(dialog.ScoresPath()), QByteArray("[Numeric]\r\n0= 3~ 3~Cy~1\r\n"));
        else  // OK then rewrote the two rows in the short form
            QCOMPARE(Get(dialog.ScoresPath()),
                     QByteArray("[Numeric]\r\n0= 3~ 3~Cy~1\r\n\r\n[Alphabet]\r\n0= 3~ 3~Bo~9\r\n1= 4~ 5~Ann~754\r\n"));
    }

    // Every board from 3 x 3 to 20 x 20, stored in a shuffled order, shows
    // rows first, then columns.
    void sortOrder()
    {
        QList<QPair<int, int>> sizes;  // rows, columns
        for (int rows = 3; rows <= 20; ++rows)
            for (int columns = 3; columns <= 20; ++columns)
                sizes.append({rows, columns});
        QList<QPair<int, int>> shuffled = sizes;
        QRandomGenerator random(1234);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        QByteArray file = "[Numeric]\r\n";
        for (int i = 0; i < shuffled.size(); ++i)
            file += QByteArray::number(i) + "="
                    + BuildEntry(shuffled[i].second, shuffled[i].first, "P", QString::number(i + 1)).toUtf8() + "\r\n";
        testing_support::ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, "Numeric", engine::Jigsaw, program);
        Put(dialog.ScoresPath(), file);
        dialog.SetupWindow();
        const QStringList rows = dialog.Rows();
        QCOMPARE(rows.size(), sizes.size());
        for (int i = 0; i < rows.size(); ++i) {
            const BoardSize size = ParseSize(rows[i]);
            QCOMPARE(size.rows, sizes[i].first);
            QCOMPARE(size.columns, sizes[i].second);
        }
        QVERIFY(rows.first().startsWith(" 3 x  3 (9 pieces)\tP\t"));
        QVERIFY(rows.last().startsWith("20 x 20 (400 pieces)\tP\t"));
    }

    // Name and time are drawn under their headings; a name of the full 28
    // characters, wider than its column, is elided before the time and is
    // the row's tooltip in full.
    void columnsUnderHeadings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "WWWW" << false;
        QTest::newRow("28 letters") << "abcdefghijklmnopqrstuvwxyzab" << true;
        QTest::newRow("28 wide letters") << QString(28, u'W') << true;
    }
    void columnsUnderHeadings()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        testing_support::ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, "Alphabet", engine::Sliding, program);
        Put(dialog.ScoresPath(), "[Alphabet]\r\n0=20~20~" + name.toLatin1() + "~360005\r\n");
        dialog.SetupWindow();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage();
        QListWidget* list = Rows(dialog);
        const QRect row = list->visualItemRect(list->item(0)).translated(list->viewport()->mapTo(&dialog, QPoint()));
        auto ink = [&](int x) {
            for (int y = row.top(); y <= row.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 96)
                    return true;
            return false;
        };
        for (const char* heading : {"Name", "Time"}) {
            QLabel* label = nullptr;
            for (QLabel* l : dialog.findChildren<QLabel*>())
                if (l->text() == heading)
                    label = l;
            QVERIFY(label);
            const int x = label->geometry().left();
            int first = x - 8;
            while (first < x + 12 && !ink(first))
                ++first;
            QVERIFY2(!ink(x - 8) && first > x - 8 && first < x + 12,
                     qPrintable(QString("%1 column starts at %2, heading at %3").arg(heading).arg(first).arg(x)));
        }        QCOMPARE(list->item(0)->toolTip(), elided ? name : QString());
    }

    // The same fixed units and 11-pixel font as the About and Set Empty
    // Space dialogs, whatever font the desktop offers.
    void fixedDialogUnitsAndFont()
    {
        const QFont desktop = QApplication::font();
        QFont large = desktop;
        large.setPixelSize(20);
        QApplication::setFont(large);
        testing_support::ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, "Alphabet", engine::Sliding, program);
        QApplication::setFont(desktop);
        QCOMPARE(dialog.size(), QSize(374, 249));  // 249 x 153 units of 6 x 13 pixels
        QCOMPARE(dialog.font().pixelSize(), 11);
        QCOMPARE(dialog.findChild<QPushButton*>("ok")->geometry(), QRect(78, 215, 87, 23));
        QCOMPARE(dialog.findChild<QPushButton*>("reset")->geometry(), QRect(210, 215, 96, 23));
        QCOMPARE(Rows(dialog)->geometry(), QRect(15, 52, 342, 163));
        QCOMPARE(dialog.findChild<QLabel*>("fileName")->geometry(), QRect(11, 7, 354, 13));
    }

    // A file that will not take the new best time: the row is held, read
    // back by every later question of the same store, and written with the
    // next change once the file can be written again.
    void unsavedBestTimeIsHeldUntilAWriteSucceeds()
    {
        QVERIFY(QDir(program).rmdir("Scores"));
        Put(program + "Scores", "a file where the folder should be");
        ScriptedPrompts prompts;
        TBestDialog store(nullptr, prompts, "Alphabet", engine::Sliding, program);
        QVERIFY(!store.Held());
        QVERIFY(!store.AddBestTime(4, 4, 0, 1, 0, "Ann"));
        QVERIFY(store.Held());
        QVERIFY(!store.AddBestTime(3, 3, 0, 0, 30, "Bo"));
        QVERIFY(store.AddBestTime(4, 4, 0, 2, 0, "Cy"));  // slower: nothing to keep, nothing lost
        QVERIFY(!store.IsNewBest(4, 4, 0, 1, 30));
        QStringList rows;
        for (QString row; store.ReadEntry(int(rows.size()), row);)
            rows << row;
        QCOMPARE(rows, (QStringList{" 4 x  4 (16 pieces)\tAnn\t00:01:00", " 3 x  3 (9 pieces)\tBo\t00:00:30"}));

        QVERIFY(QFile::remove(program + "Scores"));
        QVERIFY(QDir(program).mkdir("Scores"));
        prompts.Dialogs.push_back([&](QDialog& d) {
            Click(d, "ok");
            return d.result();
        });
        QCOMPARE(store.Execute(), int(QDialog::Accepted));
        QVERIFY(!store.Held());
        QCOMPARE(Get(store.ScoresPath()), QByteArray("[Alphabet]\r\n0= 3~ 3~Bo~30\r\n1= 4~ 4~Ann~60\r\n"));
    }

    // OK writes the rows in their on-screen order; a row that cannot be
    // written back leaves its key empty, so the rows after it keep theirs.
    void okLeavesTheKeyOfASkippedRowEmpty()
    {
        ScriptedPrompts prompts;
        TBestDialog dialog(nullptr, prompts, "Alphabet", engine::Sliding, program);
        // A damaged row without a board size sorts first and is not written.
        Put(dialog.ScoresPath(), "[Alphabet]\r\n0= 3~ 3~Ann~9\r\n1= 0~ 0~Zed~5\r\n2= 5~ 5~Cy~80\r\n");
        prompts.Dialogs.push_back([&](QDialog& d) {
            Click(d, "ok");
            return d.result();
        });
        QCOMPARE(dialog.Execute(), int(QDialog::Accepted));
        QCOMPARE(Get(dialog.ScoresPath()), QByteArray("[Alphabet]\r\n1= 3~ 3~Ann~9\r\n2= 5~ 5~Cy~80\r\n"));
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString program;
};

QTEST_MAIN(TestBestDialog)
#include "test_best_dialog.moc"
