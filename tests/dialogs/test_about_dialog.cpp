// The About box: its caption, texts and button where the layout puts
// them, and every way of closing it (Enter, Escape, the button, the close
// box) ending it once with nothing asked and its texts untouched.
#include "dialogs/about_dialog.h"
#include "support/scripted_prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

using dialogs::TAboutDialog;
using testing_support::ScriptedPrompts;

namespace {

// Gathers the texts of all labels at any depth below the dialog. Labels without text, such as one
// showing only a picture, are left out.
QStringList Texts(const QDialog& d)
{
    QStringList texts;
    for (const QLabel* label : d.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    // Sorted so that the result does not depend on the order in which the dialog creates its
    // labels; lists compared with it must be in sorted order too.
    texts.sort();
    return texts;
}

} // namespace

// Checks the About box in two ways: built but not shown, for its texts and geometry, and shown and
// closed by each route in turn. Widgets are found by object name ("product", "version", "jpeg",
// "icon", "thanks"), so renaming one in the dialog breaks these tests. Every test builds its own
// dialog.
class TestAboutDialog : public QObject {
    Q_OBJECT

private slots:
    // The system and word size of the build, not of a constant: here a
    // 64-bit Linux.
    void productNamesTheBuild()
    {
#if defined(Q_OS_LINUX)
        // The word size comes from the pointer size: 8 bytes times 8 gives 64.
        QCOMPARE(dialogs::BuildPlatform(), QString("Linux (%1 bit)").arg(sizeof(void*) * 8));
        if (sizeof(void*) == 8)
            QCOMPARE(dialogs::BuildPlatform(), QString("Linux (64 bit)"));
        QVERIFY(QSysInfo::buildAbi().contains(sizeof(void*) == 8 ? "64" : "32"));
#endif
        TAboutDialog d(nullptr);
        const QLabel* product = d.findChild<QLabel*>("product");
        QCOMPARE(product->text(), "Pikora for " + dialogs::BuildPlatform());
        // The platform name is computed, so its length can vary; a label cuts off text wider than
        // itself.
        QVERIFY(product->fontMetrics().horizontalAdvance(product->text()) <= product->width());
    }

    void contents()
    {
        TAboutDialog d(nullptr);
        QCOMPARE(d.windowTitle(), QString("About"));
        // Compared as a whole list, so an extra label with text fails as surely as a missing one.
        QCOMPARE(Texts(d), QStringList({"Pikora for " + dialogs::BuildPlatform(),
                                        "This software is based in part on the work of the Independent JPEG Group.",
                                        "Version 2.0"}));
        auto* thanks = d.findChild<QPushButton*>("thanks");
        QVERIFY(thanks);
        QCOMPARE(thanks->text(), QString("Thank you"));
        // The default button is what Enter triggers when the key goes to the dialog, which
        // closing() relies on.
        QVERIFY(thanks->isDefault());
        QCOMPARE(d.findChildren<QPushButton*>().size(), 1);

        // 6 x 13 pixel base units.
        QCOMPARE(d.size(), QSize(323, 299));
        // Dialog units are a quarter of the base width and an eighth of the base height, so 204 by
        // 16 units give 204 * 6 / 4 = 306 and 16 * 13 / 8 = 26 pixels.
        QCOMPARE(thanks->geometry(), QRect(9, 267, 306, 26));
        QCOMPARE(d.findChild<QLabel*>("product")->geometry(), QRect(57, 18, 210, 13));
        QCOMPARE(d.findChild<QLabel*>("version")->geometry(), QRect(57, 37, 210, 16));
        QCOMPARE(d.findChild<QLabel*>("jpeg")->geometry(), QRect(17, 228, 288, 33));
        // Tested with & because the alignment is a set of flags and may hold a vertical one too.
        QVERIFY(d.findChild<QLabel*>("jpeg")->alignment() & Qt::AlignHCenter);
        // The icon takes its own 32 x 32 whatever the layout's size; this
        // test carries no program resources, so the picture may be absent.
        auto* icon = d.findChild<QLabel*>("icon");
        QVERIFY(icon);
        // The icon ends at x = 21 + 32 = 53, just left of the texts that start at 57.
        QCOMPARE(icon->geometry(), QRect(21, 18, 32, 32));
        if (QFile::exists(":/icons/pikora.svg"))
            QVERIFY(!icon->pixmap().isNull());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("Return") << "Return" << int(QDialog::Accepted);
        QTest::newRow("Thank you") << "button" << int(QDialog::Accepted);
        QTest::newRow("Space on the focused button") << "space" << int(QDialog::Accepted);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
        QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        ScriptedPrompts prompts;
        TAboutDialog d(nullptr);
        const QStringList before = Texts(d);
        // Attached before the dialog is shown, so no finished signal can be missed.
        QSignalSpy finished(&d, &QDialog::finished);
        d.show();
        // Focus and key presses need an active window; without this wait the focus check below
        // could fail.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* thanks = d.findChild<QPushButton*>("thanks");
        if (how == "Enter")
            QTest::keyClick(&d, Qt::Key_Enter);
        else if (how == "Return")
            QTest::keyClick(&d, Qt::Key_Return);
        else if (how == "button")
            QTest::mouseClick(thanks, Qt::LeftButton);
        else if (how == "space") {
            // Space presses only the button that has the focus, whereas Enter works through the
            // default button.
            QVERIFY(thanks->hasFocus());
            QTest::keyClick(thanks, Qt::Key_Space);
        } else if (how == "Escape")
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        // Simulated input and close() are handled before they return, so the outcome can be
        // checked without waiting.
        QVERIFY(!d.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(d.result(), result);
        QVERIFY(prompts.Records.empty());
        QCOMPARE(Texts(d), before);
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestAboutDialog)
#include "test_about_dialog.moc"
