// The status bar's number panes: drawn from their own layout, they must look
// exactly like the labels they stand for, repaint nothing but themselves
// and still widen when a count outgrows them.
#include "app/pane_label.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Counts the paint events each watched widget gets.
struct PaintCounter : QObject {
    QHash<QObject*, int> Paints;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Paints[watched];
        return false;
    }
};

// A status bar as the frame has it: the message, stretched, then one pane.
QStatusBar* AddBar(QWidget* window, QLabel* pane)
{
    auto* bar = new QStatusBar(window);
    bar->setSizeGripEnabled(false);
    auto* message = new QLabel(" ", bar);
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(message, 1);
    bar->addPermanentWidget(pane);
    window->layout()->addWidget(bar);
    return bar;
}

// The pixels of widget as they are in its window's backing store, that is
// as the last repaint left them, not rendered anew.
QImage Shown(QWidget* widget)
{
    QWidget* window = widget->window();
    const QImage all = window->screen()->grabWindow(window->winId()).toImage();
    return all.copy(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

} // namespace

class TestFrameBarsPanes : public QObject {
    Q_OBJECT
private slots:
    void aPaneLooksLikeALabel_data();
    void aPaneLooksLikeALabel();
    void aNewTextRepaintsOnlyThePane();
    void aPaneWidensOnlyForAWiderText();
};

void TestFrameBarsPanes::aPaneLooksLikeALabel_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("application font") << QApplication::font();
    QTest::newRow("serif, large") << QFont("DejaVu Serif", 14);
    QTest::newRow("sans, small bold") << QFont("Liberation Sans", 8, QFont::Bold);
    QFont sharp("DejaVu Sans", 11);
    sharp.setItalic(true);
    sharp.setStyleStrategy(QFont::NoAntialias);
    QTest::newRow("italic, not antialiased") << sharp;
}

// Side by side in one window, a stock label and a pane are given the same
// texts one after the other; after each repaint their status bars hold the
// same bytes. Each step repaints over the last, as a move does.
void TestFrameBarsPanes::aPaneLooksLikeALabel()
{
    QFETCH(QFont, font);
    QWidget window;
    window.setFont(font);
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
    window.layout()->setSpacing(0);
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* pane = new app::PaneLabel;
    QStatusBar* labelBar = AddBar(&window, label);
    QStatusBar* paneBar = AddBar(&window, pane);
    label->setText("Moves: 0");
    const int width = QFontMetrics(font).horizontalAdvance("Puzzle pieces: 20 x 20") + 40;
    const int height = label->sizeHint().height();
    for (QLabel* l : {label, static_cast<QLabel*>(pane)})
        l->setFixedSize(width, height);
    for (QStatusBar* bar : {labelBar, paneBar})
        bar->setFixedHeight(height + 8);
    static_cast<QBoxLayout*>(window.layout())->addStretch(1);
    window.resize(width * 2, height * 3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(pane->geometry(), label->geometry());

    const QString texts[] = {"Moves: 0", "Moves: 1", "Moves: 12", "Moves: 9", "Incorrect pieces: 400",
                             "Puzzle pieces: 20 x 20", "Puzzle pieces: 4 x 6", "", "Moves: 100"};
    for (const QString& text : texts) {
        label->setText(text);
        pane->Show(text);
        QCOMPARE(pane->size(), label->size());  // it fits: nothing widened
        QCoreApplication::processEvents();
        QCOMPARE(Shown(paneBar), Shown(labelBar));
    }
    // Set behind the pane's back, and too long for it: cut at its edge.
    const QString tooLong = "Incorrect pieces: 1234567890123456789012345678901234567890";
    label->setText(tooLong);
    pane->setText(tooLong);
    QCoreApplication::processEvents();
    QCOMPARE(Shown(paneBar), Shown(labelBar));
    // Drawn anew from nothing, as when the window is uncovered or resized.
    QCOMPARE(paneBar->grab().toImage(), labelBar->grab().toImage());
}

// The pane fills its own background, so a new count does not repaint the
// status bar beneath it.
void TestFrameBarsPanes::aNewTextRepaintsOnlyThePane()
{
    QWidget window;
    new QVBoxLayout(&window);
    auto* pane = new app::PaneLabel;
    QStatusBar* bar = AddBar(&window, pane);
    pane->Show("Moves: 0");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar->installEventFilter(&counter);
    pane->installEventFilter(&counter);
    pane->Show("Moves: 1");
    QCoreApplication::processEvents();
    QCOMPARE(counter.Paints.value(pane), 1);
    QCOMPARE(counter.Paints.value(bar), 0);
    pane->Show("Moves: 1");  // the same text
    QCoreApplication::processEvents();
    QCOMPARE(counter.Paints.value(pane), 1);
}

// A longer count widens the pane to hold it, with room to spare; a shorter
// one leaves it as it is; a larger font is checked anew.
void TestFrameBarsPanes::aPaneWidensOnlyForAWiderText()
{
    QWidget window;
    new QVBoxLayout(&window);
    auto* pane = new app::PaneLabel;
    AddBar(&window, pane);
    pane->Show("Moves: 1");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int narrow = pane->width();
    pane->Show("Moves: 123456789012345");
    QVERIFY(pane->width() > narrow);
    QVERIFY(pane->width() >= pane->sizeHint().width());
    QCOMPARE(pane->minimumSize(), pane->maximumSize());
    const int wide = pane->width();
    pane->Show("Moves: 2");
    QCOMPARE(pane->width(), wide);
    QFont larger = pane->font();
    larger.setPointSize(larger.pointSize() * 3);
    pane->setFont(larger);
    pane->Show("Moves: 123456789012346");
    QVERIFY(pane->width() > wide);
    QVERIFY(pane->width() >= pane->sizeHint().width());
    QCOMPARE(pane->height(), pane->sizeHint().height());
}

QTEST_MAIN(TestFrameBarsPanes)
#include "test_frame_bars_panes.moc"
