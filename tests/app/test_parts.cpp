// The real parts the frame is built from besides the board: the clock
// gadget of the "Timer" bar as it is set up and as it paints.
#include "app/frame_bars.h"
#include "dialogs/seven_gadget.h"
#include "real_frame.h"

#include <QDockWidget>
#include <QImage>
#include <QTest>

namespace {

QImage Shot(QWidget& w)
{
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

} // namespace

class TestParts : public QObject {
    Q_OBJECT

private slots:
    // Segments 3 pixels thick with gaps of 1, inside a recessed border: the
    // frame's clock paints as a gadget set up so, and not as the default.
    void clockGadgetOfTheTimerBar()
    {
        frame_test::RealFrame f(3);
        auto* clock = qobject_cast<TSevenGadget*>(f.Frame->Clock().Widget());
        QVERIFY(clock);
        QVERIFY(f.Frame->Bars().TimerBar()->isAncestorOf(clock));
        QCOMPARE(clock->Thickness, 3);
        QCOMPARE(clock->Gap, 1);
        QCOMPARE(clock->GetBorderStyle(), TSevenGadget::Border::Recessed);
        QCOMPARE(clock->size(), QSize(96, 28));
        f.Frame->Clock().SetTime(1, 23, 45);

        TSevenGadget expected(0, TSevenGadget::Border::Recessed, 0);
        expected.Thickness = 3;
        expected.Gap = 1;
        expected.resize(96, 28);
        expected.Hours = 1;
        expected.Minutes = 23;
        expected.Seconds = 45;
        QCOMPARE(Shot(*clock), Shot(expected));
        TSevenGadget plain(0, TSevenGadget::Border::None, 0);
        plain.resize(96, 28);
        plain.Hours = 1;
        plain.Minutes = 23;
        plain.Seconds = 45;
        QVERIFY(Shot(*clock) != Shot(plain));
    }
};

QTEST_MAIN(TestParts)
#include "test_parts.moc"
