// The real font chooser: the letters' colour is chosen in it, with the face.
// The modal dialogs are answered from the event loop they run.
#include "platform/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Runs the modal prompts of QtPrompts with nobody at the screen. Each test queues a zero-delay
// timer before it makes the blocking call; the event loop inside the dialog then fires it, finds
// the active modal widget, reads what the test needs and answers. What the timers see goes into
// locals captured by reference, which are compared once the call has returned. The timer must come
// first, since nothing after the call runs until the dialog is closed.
class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    void fontChooserCarriesTheColour_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addRow("OK") << true;
        QTest::addRow("Cancel") << false;
    }
    void fontChooserCarriesTheColour()
    {
        QFETCH(bool, accept);
        platform::QtPrompts prompts;
        platform::FontDescription font;
        font.lfHeight = 30;
        font.lfWidth = 7;
        std::uint32_t colour = 0xFF0000;
        bool sawColourButton = false;
        QTimer::singleShot(0, [&] {
            auto* fonts = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(fonts);
            auto* button = fonts->findChild<QPushButton*>("color");
            sawColourButton = button != nullptr;
            QVERIFY(button);
            // Queued before the click below, so that it is already waiting if the click enters the
            // colour dialog's own loop and does not return until that is closed.
            QTimer::singleShot(0, [fonts, accept] {
                auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(colours);
                colours->setCurrentColor(QColor(0x11, 0x22, 0x33));
                colours->accept();
                // Put off by one more timer, so that the colour dialog can finish closing before
                // the font dialog under it is answered.
                QTimer::singleShot(0, [fonts, accept] { accept ? fonts->accept() : fonts->reject(); });
            });
            button->click();
        });
        const bool ok = prompts.ChooseFont(nullptr, font, colour);
        QVERIFY(sawColourButton);
        QCOMPARE(ok, accept);
        // Red sits in the low byte: QColor(0x11, 0x22, 0x33) comes back as 0x332211. After Cancel
        // the caller's 0xFF0000 must stand, although the colour dialog itself was accepted.
        QCOMPARE(colour, accept ? 0x332211u : 0xFF0000u);
        QCOMPARE(font.lfHeight, 30);  // the board sizes its letters itself
        QCOMPARE(font.lfWidth, 7);
    }

    // File names reach the messages as they are; "<b>" in one is no markup.
    void messagesArePlainAndFontsScale()
    {
        platform::QtPrompts prompts;
        // Starts as a value the check below rejects, so the test cannot pass unless the timer
        // really read the box.
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        bool scalable = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            shown = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        const auto answer = prompts.Message(nullptr, "Unable to open /a/<b>x</b>.bmp.", "Pikora",
                                            platform::MsgIcon::Error, platform::MsgButtons::YesNo);
        QCOMPARE(answer, platform::MsgAnswer::Yes);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, QString("Unable to open /a/<b>x</b>.bmp."));

        // And the font chooser offers the faces that scale to any cell.
        QTimer::singleShot(0, [&] {
            auto* fonts = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(fonts);
            scalable = fonts->testOption(QFontDialog::ScalableFonts);
            fonts->reject();
        });
        platform::FontDescription font;
        std::uint32_t colour = 0;
        QVERIFY(!prompts.ChooseFont(nullptr, font, colour));
        QVERIFY(scalable);
    }
};

QTEST_MAIN(TestPrompts)
#include "test_prompts.moc"
