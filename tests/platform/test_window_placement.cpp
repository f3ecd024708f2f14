// Window placement arithmetic: the first start's normal geometry, a kept one
// brought back onto the screen with its title bar, windows centred over the
// frame and kept inside the screen, and the settings' form of a geometry.
#include "platform/window_placement.h"

#include <QtTest>

using namespace platform;

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void firstNormalGeometryIsCentred()
    {
        // A panel at the top and one at the left take part of the screen.
        const QRect available(48, 32, 1872, 1048);
        const QRect first = FirstNormalGeometry(available);
        QVERIFY(available.contains(first));
        QCOMPARE(first.size(), QSize(1404, 786));
        QCOMPARE(first.center(), available.center());
    }

    void fitNormalGeometry_data()
    {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("fitted");
        // 4-pixel borders and a 24-pixel title bar on a 1920 x 1080 screen.
        QTest::newRow("fits") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        QTest::newRow("the screen's whole size") << QRect(0, 0, 1920, 1080) << QRect(4, 24, 1912, 1052);
        QTest::newRow("title bar above the screen") << QRect(200, 5, 800, 600) << QRect(200, 24, 800, 600);
        QTest::newRow("off the right edge") << QRect(1800, 300, 800, 600) << QRect(1116, 300, 800, 600);
        QTest::newRow("none kept: the first start's") << QRect() << QRect(240, 135, 1440, 810);
    }
    void fitNormalGeometry()
    {
        QFETCH(QRect, kept);
        QFETCH(QRect, fitted);
        const QRect available(0, 0, 1920, 1080);
        const QMargins decorations(4, 24, 4, 4);
        QCOMPARE(FitNormalGeometry(kept, available, decorations), fitted);
        QVERIFY(available.marginsRemoved(decorations).contains(fitted));
    }

    void centredOver_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("centred") << QRect(100, 100, 1000, 800) << QRect(280, 220, 640, 560);
        QTest::newRow("frame near the left edge") << QRect(-200, 100, 600, 800) << QRect(0, 220, 640, 560);
        QTest::newRow("frame below the bottom") << QRect(500, 900, 600, 400) << QRect(480, 520, 640, 560);
        QTest::newRow("maximised frame") << QRect(0, 0, 1920, 1080) << QRect(640, 260, 640, 560);
    }
    void centredOver()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, placed);
        QCOMPARE(CentredOver(QSize(640, 560), frame, QRect(0, 0, 1920, 1080)), placed);
    }

    void geometryValue()
    {
        QCOMPARE(GeometryValue(QRect(-8, 20, 800, 600)), QString("-8,20,800,600"));
        QCOMPARE(ParseGeometry("-8,20,800,600"), std::optional<QRect>(QRect(-8, 20, 800, 600)));
        QCOMPARE(ParseGeometry(" 1, 2, 3, 4"), std::optional<QRect>(QRect(1, 2, 3, 4)));
        for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,0,4", "1,2,3,-4", "a,b,c,d", "1;2;3;4"})
            QVERIFY2(!ParseGeometry(bad), bad);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
