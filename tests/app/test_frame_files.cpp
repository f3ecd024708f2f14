// The frame with the real board for the commands that keep or bring a game
// or a picture: a game saved and loaded again, the board set-up dialogs,
// and a picture pasted from the clipboard.
#include "app/frame_bars.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "real_frame.h"
#include "pictures/thumbnail.h"
#include "dialogs/empty_dialog.h"
#include "engine/random_source.h"
#include "platform/tick_source.h"
#include "support/scripted_prompts.h"
#include "view/puzzle.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QDockWidget>
#include <QToolButton>
#include <memory>

using namespace app;
using testing_support::ScriptedPrompts;

namespace {

// The real frame with the steps a player takes, such as letting time pass, answering a dialog or
// pasting, and with readers that turn the board and clock into values a test can compare.
struct Played : frame_test::RealFrame {
    Played() : RealFrame(99) {}
    // Moves the tick source on by the whole span in milliseconds and then gives the frame a single
    // tick, so the clock must work from elapsed time and not count ticks: Seconds(310) is one tick
    // 310000 ms later and reads 0:05:10.
    void Seconds(std::uint32_t s)
    {
        Ticks.Advance(s * 1000);
        Frame->ClockTick();
    }
    QString Clock() const
    {
        const IClockFace& c = Frame->Clock();
        return QString::asprintf("%d:%02d:%02d", c.Hours(), c.Minutes(), c.Seconds());
    }
    // Answers the next Set Empty Space dialog: the rows and columns chosen by
    // list index, then OK (or Cancel with a negative row).
    void Pick(int row, int column)
    {
        // The answer is queued here and runs when a command opens the dialog, so Pick has to come
        // before that command. It captures this, so the rig must still be alive then.
        Prompts.Dialogs.push_back([this, row, column](QDialog& d) {
            auto* dialog = qobject_cast<dialogs::TEmptyDialog*>(&d);
            // A dialog of another type is cancelled like a negative row. Both leave before Offered
            // is touched, so the list from an earlier dialog stays in it.
            if (!dialog || row < 0)
                return int(QDialog::Rejected);
            Offered.clear();
            for (int i = 0; i < dialog->RowList()->count(); ++i)
                Offered << dialog->RowList()->item(i)->text();
            // These are list positions, not the numbers shown. Where the list begins at 1,
            // position 0 means row 1; where it begins at 3, position 17 means 20 rows.
            dialog->RowList()->setCurrentRow(row);
            dialog->ColumnList()->setCurrentRow(column);
            dialog->accept();
            // The dialog's own result is handed back in place of a fixed Accepted, so the frame
            // gets what the dialog settled on.
            return dialog->result();
        });
    }
    // What every cell holds, row by row: number, home and position.
    QStringList Cells() const
    {
        QStringList cells;
        for (int r = 0; r < Board().PiecesY; ++r)
            for (int c = 0; c < Board().PiecesX; ++c) {
                const engine::TTombol& t = *Board().Pieces[r][c];
                // The last value is the piece's Shown field, so two lists match only if the same
                // pieces are shown as well as placed alike.
                cells << QString("%1 %2,%3 %4,%5 %6").arg(t.Number).arg(t.HomeX).arg(t.HomeY).arg(t.PosX).arg(t.PosY)
                                                      .arg(t.Shown);
            }
        return cells;
    }
    bool AllHome() const
    {
        // Compares the home and position stored in each piece, the empty cell's included. It does
        // not check that the position agrees with the piece's place in Pieces.
        for (int r = 0; r < Board().PiecesY; ++r)
            for (int c = 0; c < Board().PiecesX; ++c) {
                const engine::TTombol& t = *Board().Pieces[r][c];
                if (t.HomeX != t.PosX || t.HomeY != t.PosY)
                    return false;
            }
        return true;
    }

    // A picture of one colour put on the clipboard and pasted.
    void Paste(int width, int height, const QColor& colour)
    {
        // With a single colour, one pixel anywhere tells which picture is in use. RGB32 pixels
        // read back as opaque, so they compare equal to QColor::rgb().
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        QApplication::clipboard()->setImage(image);
        Frame->Command(CM_PASTE);
    }

    // The row texts offered by the last dialog that was answered with a choice; the columns are
    // not recorded.
    QStringList Offered;
};

} // namespace

// Each test builds its own Played, so it begins with a fresh frame. Answers for file names and
// dialogs are queued first, and the command that asks for them is run after.
class TestFrameFiles : public QObject {
    Q_OBJECT

private slots:
    void savedGameComesBackWithItsClock()
    {
        Played g;
        g.Frame->Command(CommandOfSize(4));
        g.Frame->Command(CM_SCRAMBLE);
        g.Seconds(310);
        const QStringList before = g.Cells();
        const QString path = g.Dir.path() + "/letters.PKR";
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_SAVEGAME);
        // A 4 by 4 letters game takes exactly 841 bytes, so a change to what is written shows up
        // here even if loading still works.
        QCOMPARE(QFileInfo(path).size(), 841);
        QVERIFY(g.Prompts.Messages().isEmpty());

        // Another game in between, on another board.
        g.Frame->Command(CommandOfSize(6));
        // Size, kind and time now all differ from the saved game's, so the checks after loading
        // cannot pass on values left over from before.
        g.Frame->Command(CM_NUMERIC);
        g.Frame->Command(CM_SCRAMBLE);
        g.Seconds(7);

        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_LOADGAME);
        QVERIFY(g.Prompts.Messages().isEmpty());
        QCOMPARE(g.Board().PiecesX, 4);
        QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Alphabet));
        QCOMPARE(g.Cells(), before);
        QVERIFY(!g.Board().NotPlaying);
        QCOMPARE(g.Clock(), QString("0:05:10"));
        g.Seconds(2);
        // The clock goes on from the loaded time: 310 seconds and 2 more make 312, or 0:05:12.
        QCOMPARE(g.Clock(), QString("0:05:12"));
        QVERIFY(g.Frame->Action(CommandOfSize(4))->isChecked());
        QVERIFY(g.Frame->Action(CM_ALPHABET)->isChecked());
        QCOMPARE(g.Frame->GameFileName(), std::optional<QString>(path));
    }

    // A time the clock cannot show is damage, like any other crafted field.
    void savedGameWithATimeBelowZeroIsRefused()
    {
        Played g;
        g.Frame->Command(CM_SCRAMBLE);
        g.Seconds(100);
        const QString path = g.Dir.path() + "/minus.PKR";
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_SAVEGAME);
        QFile file(path);
        // ReadWrite keeps the saved bytes in place, where WriteOnly alone would empty the file.
        // Just the time field is overwritten, and the rest stays a well-formed game.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(261));  // the elapsed seconds, little-endian
        // Four bytes of FF read as a signed 32-bit number are -1, whatever the byte order.
        QCOMPARE(file.write(QByteArray(4, '\xFF')), 4);
        // Closing flushes the buffered bytes to disk, so the frame reads the altered field when it
        // loads the file.
        file.close();

        // Refused, it leaves the game in progress as it was.
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_LOADGAME);
        QCOMPARE(g.Prompts.Messages(), QStringList{"This file may be corrupted."});
        QVERIFY(!g.Board().NotPlaying);
        QVERIFY(g.Frame->ClockRunning());
        // No time has passed since the save, so the 100 seconds must still read 0:01:40: neither
        // reset to zero nor taken from the file.
        QCOMPARE(g.Clock(), QString("0:01:40"));
    }

    void damagedGameIsReportedAndResets()
    {
        Played g;
        const QString path = g.Dir.path() + "/bad.PKR";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file ends after five characters, which is answered with the message for a failed
        // read. A file of full length with a bad value gets the other message, as in the test
        // above.
        file.write("PKR20");
        file.close();
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_LOADGAME);
        QCOMPARE(g.Prompts.Messages(), QStringList{"Unable to read the file."});
        QVERIFY(g.Board().NotPlaying);
        QVERIFY(!g.Frame->ClockRunning());
        QCOMPARE(g.Clock(), QString("0:00:00"));
    }

    void setEmptySpaceMovesTheHomeOfTheEmptyCell()
    {
        Played g;
        g.Frame->Command(CommandOfSize(4));
        g.Frame->Command(CM_SCRAMBLE);
        g.Seconds(3);
        // The dialog is answered in the middle of a game, since the choice has to end that game:
        // afterwards the pieces are home, play is over and the clock has stopped.
        g.Pick(0, 1);  // row 1, column 2
        g.Frame->Command(CM_SETEMPTY);
        QCOMPARE(g.Offered, QStringList({"1", "2", "3", "4"}));
        // X is the column and Y the row, while Pieces is indexed by row first. The choice of row
        // 1, column 2 is therefore EmptyX 1, EmptyY 0 and Pieces[0][1], where number 0 marks the
        // empty cell.
        QCOMPARE(g.Board().EmptyX, 1);
        QCOMPARE(g.Board().EmptyY, 0);
        QCOMPARE(g.Board().Pieces[0][1]->Number, 0);
        QVERIFY(g.AllHome());
        QVERIFY(g.Board().NotPlaying);
        QVERIFY(!g.Frame->ClockRunning());

        // Cancel changes nothing.
        g.Pick(-1, 0);
        g.Frame->Command(CM_SETEMPTY);
        QCOMPARE(g.Board().EmptyX, 1);
        QCOMPARE(g.Board().EmptyY, 0);
    }

    void customPiecesGivesAnyRowsAndColumns()
    {
        Played g;
        g.Pick(17, 0);  // 20 rows, 3 columns
        g.Frame->Command(CM_CUSTOMPIECES);
        // The list runs from 3 to 20, which is why position 17 gives 3 + 17 = 20 rows and position
        // 0 gives 3 columns.
        QCOMPARE(g.Offered.first(), QString("3"));
        QCOMPARE(g.Offered.last(), QString("20"));
        QCOMPARE(g.Board().PiecesX, 3);
        QCOMPARE(g.Board().PiecesY, 20);
        QVERIFY(g.Frame->Action(CM_CUSTOMPIECES)->isChecked());
        // Three columns do not make it the listed size 3, which is a square board, so that item
        // loses its mark. The status bar names rows before columns: 20 x 3.
        QVERIFY(!g.Frame->Action(CommandOfSize(3))->isChecked());
        QCOMPARE(g.Frame->Bars().PiecesLabel()->text(), QString("Puzzle pieces: 20 x 3"));
    }

    // From the menu or its button, as the player does it: the item has
    // already flipped its check mark when the dialog is cancelled, and the
    // button is a plain command that is never held down.
    void customPiecesFromTheMenuAndItsButton()
    {
        Played g;
        QAction* item = g.Frame->Action(CM_CUSTOMPIECES);
        // The tool bar's buttons are found by object name, the word button followed by the
        // command's number.
        auto* button = g.Frame->Bars().ToolBar()->findChild<QToolButton*>(QString("button%1").arg(CM_CUSTOMPIECES));
        QVERIFY(button);
        QVERIFY(!button->isCheckable());
        g.Pick(-1, 0);
        // trigger() flips a checkable item before its handler runs, so the cancelled dialog must
        // lead to the mark being taken off again.
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(g.Frame->Action(CommandOfSize(3))->isChecked());

        g.Pick(17, 0);
        button->click();
        QCOMPARE(g.Board().PiecesY, 20);
        QVERIFY(item->isChecked());
        QVERIFY(!button->isChecked());
        g.Pick(-1, 0);
        // The same cancel the other way round: the item was checked, trigger() has cleared it, and
        // the frame must put the mark back because the board is still 20 by 3.
        item->trigger();
        QVERIFY(item->isChecked());  // still no listed size
        QVERIFY(!g.Frame->Action(CommandOfSize(3))->isChecked());
    }

    void pasteWithoutAPictureKeepsTheTilesAndNoList()
    {
        Played g;
        QApplication::clipboard()->setText("no picture here");
        g.Frame->Command(CM_PASTE);
        // The paste still sets the picture name although the clipboard held text, while the board
        // stays on letters. In this state both the best times and saving are disabled.
        QCOMPARE(g.Frame->PictureName(), std::optional<QString>("[clipboard]"));
        QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Alphabet));
        QVERIFY(!g.Frame->Action(CM_BESTTIMES)->isEnabled());
        QVERIFY(!g.Frame->Action(CM_SAVEGAME)->isEnabled());
        QVERIFY(g.Prompts.Messages().isEmpty());
    }

    // The thumbnail always shows the board's own picture.
    void thumbnailFollowsPasteAndLoadGame()
    {
        Played g;
        g.Paste(120, 90, QColor(200, 10, 10));
        // The thumbnail is opened once and stays open, so the later checks show that it follows
        // each change without the command being run again.
        g.Frame->Command(CM_THUMBNAIL);
        QVERIFY(g.Frame->Thumbnail());
        QCOMPARE(g.Frame->Thumbnail()->Bitmap().pixel(3, 3), QColor(200, 10, 10).rgb());

        g.Paste(80, 60, QColor(10, 10, 200));
        QCOMPARE(g.Frame->Thumbnail()->Bitmap().size(), QSize(80, 60));
        QCOMPARE(g.Frame->Thumbnail()->Bitmap().pixel(3, 3), QColor(10, 10, 200).rgb());

        // A saved picture game brings its picture back, thumbnail included.
        QImage green(100, 50, QImage::Format_RGB32);
        green.fill(QColor(10, 200, 10));
        const QString picture = g.Dir.path() + "/green.bmp";
        QVERIFY(green.save(picture, "BMP"));
        // The path is captured by value because the function is kept and run later, when the
        // command opens the file dialog.
        g.Prompts.Dialogs.push_back([picture](QDialog& dialog) {
            qobject_cast<QFileDialog*>(&dialog)->selectFile(picture);
            return int(QDialog::Accepted);
        });
        g.Frame->Command(CM_OPENIMAGE);
        QCOMPARE(g.Frame->PictureName(), std::optional<QString>(picture));
        const QString path = g.Dir.path() + "/green.PKR";
        g.Frame->Command(CM_SCRAMBLE);
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_SAVEGAME);
        // A red picture of another size goes in between saving and loading, so the green 100 by 50
        // one can only have come from the load.
        g.Paste(120, 90, QColor(200, 10, 10));
        QCOMPARE(g.Frame->Thumbnail()->Bitmap().pixel(3, 3), QColor(200, 10, 10).rgb());
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_LOADGAME);
        QCOMPARE(g.Frame->Thumbnail()->Bitmap().size(), QSize(100, 50));
        QCOMPARE(g.Frame->Thumbnail()->Bitmap().pixel(3, 3), QColor(10, 200, 10).rgb());
    }

    // The picture of a saved game moved away: after the message the open
    // dialog is offered in the game's folder; the picture chosen comes back
    // with the game and is its picture from then on. Cancelled, the game
    // comes back without it.
    void movedPictureIsOfferedToTheOpenDialog_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("found by the player") << true;
        QTest::newRow("cancelled") << false;
    }
    void movedPictureIsOfferedToTheOpenDialog()
    {
        QFETCH(bool, chosen);
        Played g;
        QVERIFY(QDir(g.Dir.path()).mkpath("pics") && QDir(g.Dir.path()).mkpath("games")
                && QDir(g.Dir.path()).mkpath("moved"));
        QImage blue(120, 80, QImage::Format_RGB32);
        blue.fill(QColor(20, 40, 220));
        const QString picture = g.Dir.path() + "/pics/blue.bmp", moved = g.Dir.path() + "/moved/blue.bmp";
        QVERIFY(blue.save(picture, "BMP"));
        g.Prompts.Dialogs.push_back([picture](QDialog& dialog) {
            qobject_cast<QFileDialog*>(&dialog)->selectFile(picture);
            return int(QDialog::Accepted);
        });
        g.Frame->Command(CM_OPENIMAGE);
        g.Frame->Command(CommandOfSize(4));
        g.Frame->Command(CM_SCRAMBLE);
        const QStringList cells = g.Cells();
        const QString path = g.Dir.path() + "/games/blue.PKR";
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_SAVEGAME);
        // The file is moved after saving, so the game still names the old path and loading cannot
        // find the picture there.
        QVERIFY(QFile::rename(picture, moved));
        g.Frame->Command(CM_NUMERIC);

        // Leftovers from the set-up are dropped, so the messages checked below belong to the load
        // alone.
        g.Prompts.Clear();
        QString offeredIn;
        // Capturing by reference is enough here: the command below runs this before it returns,
        // while offeredIn, chosen and moved are still in scope.
        g.Prompts.Dialogs.push_back([&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            offeredIn = files->directory().absolutePath();
            if (!chosen)
                return int(QDialog::Rejected);
            files->selectFile(moved);
            return int(QDialog::Accepted);
        });
        g.Prompts.Files.push_back(path);
        g.Frame->Command(CM_LOADGAME);
        // The message holds at most the first 50 characters of the path, so a long temporary
        // folder name is cut there.
        QCOMPARE(g.Prompts.Messages(), QStringList{"Unable to open " + picture.left(50) + "."});
        QCOMPARE(offeredIn, g.Dir.path() + "/games");
        // The pieces come back the same whether or not a picture was chosen; the choice decides
        // the bitmap and the name. After a cancel the game keeps the old path as its picture name.
        QCOMPARE(g.Cells(), cells);
        QVERIFY(!g.Board().NotPlaying);
        QCOMPARE(g.Board().HasBitmap(), chosen);
        QCOMPARE(g.Frame->PictureName(), std::optional<QString>(chosen ? moved : picture));
        if (chosen)
            QCOMPARE(g.Window().Bitmap.pixel(5, 5), QColor(20, 40, 220).rgb());
        // Override cursors are stacked and cover the whole application, so one left behind on
        // either way out would stay after the load.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void pastedPictureBecomesTheBoard()
    {
        Played g;
        g.Paste(120, 90, QColor(10, 200, 30));
        QCOMPARE(g.Frame->PictureName(), std::optional<QString>("[clipboard]"));
        QCOMPARE(g.Board().GameKind, std::uint8_t(engine::Picture));
        QCOMPARE(g.Window().Bitmap.size(), QSize(120, 90));
        QCOMPARE(g.Window().Bitmap.pixel(5, 5), QColor(10, 200, 30).rgb());
        QVERIFY(g.AllHome());
        // Pasting also takes the image off the clipboard. A null pointer passes too, as it means
        // the clipboard has nothing to offer.
        const QMimeData* left = QApplication::clipboard()->mimeData();
        QVERIFY(!left || !left->hasImage());
        QCOMPARE(g.Frame->Bars().MessageLabel()->text(), QString("[clipboard]"));
    }
};

QTEST_MAIN(TestFrameFiles)
#include "test_frame_files.moc"
