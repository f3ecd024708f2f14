// The help viewer over a two-page manual of the test's own: it opens at the
// contents whatever page it showed, follows a link with Back to return, and
// says so in words when the manual is missing.
#include "dialogs/help_viewer.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using dialogs::HelpViewer;

namespace {

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QWidget Frame;

    QUrl Page(const char* name) const { return QUrl::fromLocalFile(Dir.filePath(name)); }

    // Clicks the link whose text is given, as the player would.
    static void ClickLink(QTextBrowser* browser, const QString& text)
    {
        const QTextCursor found = browser->document()->find(text);
        QVERIFY(!found.isNull());
        QTextCursor inside(browser->document());
        inside.setPosition(found.selectionStart() + 1);
        const QPoint at = browser->cursorRect(inside).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    }

    static QPushButton* Button(const HelpViewer& viewer, const char* name)
    {
        return viewer.findChild<QPushButton*>(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Dir.isValid());
        Write(Dir.filePath("index.html"),
              "<html><body><h1>Contents</h1><p><a href=\"rules.html\">How to play</a></p></body></html>");
        Write(Dir.filePath("rules.html"), "<html><body><h1>Rules</h1><p>Slide the pieces.</p></body></html>");
    }

    void window()
    {
        HelpViewer viewer(&Frame, Page("index.html"));
        QVERIFY(viewer.isWindow());
        QVERIFY(viewer.windowFlags() & Qt::Window);
        QCOMPARE(viewer.parentWidget(), &Frame);
        QCOMPARE(viewer.windowTitle(), QString("Pikora Help"));
        QCOMPARE(Button(viewer, "back")->text(), QString("Back"));
        QCOMPARE(Button(viewer, "contents")->text(), QString("Contents"));
        QVERIFY(viewer.Browser()->isReadOnly());
        QVERIFY(!viewer.isVisible());
    }

    void shows_contents()
    {
        HelpViewer viewer(&Frame, Page("index.html"));
        viewer.ShowContents();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QVERIFY(!viewer.isMinimized());
        QCOMPARE(viewer.Browser()->source(), Page("index.html"));
        QVERIFY(viewer.Browser()->toPlainText().startsWith("Contents"));
        QVERIFY(!Button(viewer, "back")->isEnabled());
    }

    // However the player left the linked page, Help contents, the Contents
    // button and Back all bring the contents back.
    void back_to_contents_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Help contents again") << "ShowContents";
        QTest::newRow("Contents button") << "contents";
        QTest::newRow("Back button") << "back";
    }
    void back_to_contents()
    {
        QFETCH(QString, how);
        HelpViewer viewer(&Frame, Page("index.html"));
        viewer.ShowContents();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));

        ClickLink(viewer.Browser(), "How to play");
        QCOMPARE(viewer.Browser()->source(), Page("rules.html"));
        QVERIFY(viewer.Browser()->toPlainText().startsWith("Rules"));
        QVERIFY(Button(viewer, "back")->isEnabled());

        if (how == "ShowContents") {
            viewer.close();
            viewer.ShowContents();
            QVERIFY(viewer.isVisible());
        } else {
            QTest::mouseClick(Button(viewer, how.toLatin1().constData()), Qt::LeftButton);
        }
        QCOMPARE(viewer.Browser()->source(), Page("index.html"));
        QVERIFY(viewer.Browser()->toPlainText().startsWith("Contents"));
    }

    void missing_manual()
    {
        HelpViewer viewer(&Frame, Page("nowhere.html"));
        viewer.ShowContents();
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.Browser()->toPlainText(), QString("The help file could not be opened."));
        QVERIFY(!Button(viewer, "back")->isEnabled());
    }

    // A manual lost and found again while the viewer lives shows again.
    void manual_back_in_place()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("index.html");
        Write(path, "<p>Contents</p>");
        HelpViewer viewer(&Frame, QUrl::fromLocalFile(path));
        viewer.ShowContents();
        QVERIFY(QFile::remove(path));
        viewer.ShowContents();
        QCOMPARE(viewer.Browser()->toPlainText(), QString("The help file could not be opened."));
        Write(path, "<p>Contents again</p>");
        viewer.ShowContents();
        QCOMPARE(viewer.Browser()->toPlainText(), QString("Contents again"));
    }

    void closed_with_its_frame()
    {
        auto* frame = new QWidget;
        QPointer<HelpViewer> viewer = new HelpViewer(frame, Page("index.html"));
        viewer->ShowContents();
        delete frame;
        QVERIFY(viewer.isNull());
    }

    // Escape closes the viewer as it closes every dialog, from the page
    // itself or from a button; the frame and the page stay as they were.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on the page") << "page";
        QTest::newRow("on the Contents button") << "contents";
    }
    void escapeCloses()
    {
        QFETCH(QString, focus);
        Frame.show();
        HelpViewer viewer(&Frame, Page("index.html"));
        viewer.ShowContents();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QWidget* target = focus == "page" ? static_cast<QWidget*>(viewer.Browser()) : Button(viewer, "contents");
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
        QVERIFY(Frame.isVisible());
        QCOMPARE(viewer.Browser()->source(), Page("index.html"));
        viewer.ShowContents();  // and it comes back when asked again
        QVERIFY(viewer.isVisible());
        Frame.hide();
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
