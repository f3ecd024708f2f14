// The game clock alone, on a hand-wound tick source: the shown second and
// its repaints, a game resumed at a time, the time away while paused, and
// the wrap of the 32-bit tick counter.
#include "app/game_clock.h"
#include "frame_doubles.h"
#include "platform/tick_source.h"

#include <QWidget>
#include <QtTest>

namespace {

using Face = testing_support::CountingClock;

} // namespace

class TestGameClock : public QObject {
    Q_OBJECT
private slots:
    void countsSecondsAndRepaintsOncePerSecond()
    {
        platform::ManualTickSource ticks;
        Face face;
        app::GameClock clock(&ticks, face);
        clock.Reset();
        QCOMPARE(face.Repaints, 1);
        clock.Start();
        QVERIFY(clock.Running());
        ticks.Advance(999);
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:00:00"));
        QCOMPARE(face.Repaints, 1);
        ticks.Advance(1);
        clock.Tick();
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:00:01"));
        QCOMPARE(face.Repaints, 2);
        ticks.Advance(3600u * 1000u + 61u * 1000u);
        clock.Tick();
        QCOMPARE(face.Shown(), QString("1:01:02"));
        clock.Stop();
        QVERIFY(!clock.Running());
    }

    // One wake a second, set just past the next second of the game wherever
    // in its second a tick or a resume comes; none while stopped or paused.
    void wakesJustPastEachSecondOnly()
    {
        platform::ManualTickSource ticks;
        ticks.Now = 70;
        Face face;
        app::GameClock clock(&ticks, face);
        QCOMPARE(clock.NextWakeMs(), -1);
        clock.Start();
        QCOMPARE(clock.NextWakeMs(), 1001);
        ticks.Advance(1003);  // a late wake: the next one makes up for it
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:00:01"));
        QCOMPARE(clock.NextWakeMs(), 998);
        ticks.Advance(400);  // an early tick, called directly, keeps the cadence
        clock.Tick();
        QCOMPARE(clock.NextWakeMs(), 598);
        clock.Pause();
        QCOMPARE(clock.NextWakeMs(), -1);
        QVERIFY(!clock.Running());
        ticks.Advance(60000);  // away: not counted, no wakes
        clock.Resume();
        QCOMPARE(clock.NextWakeMs(), 598);
        clock.Stop();
        QCOMPARE(clock.NextWakeMs(), -1);
        clock.Tick();  // a stray tick does not set the timer again
        QCOMPARE(clock.NextWakeMs(), -1);
        clock.StartAt(30);
        QCOMPARE(clock.NextWakeMs(), 1001);
    }

    void resumesAGameAtItsTime()
    {
        platform::ManualTickSource ticks;
        ticks.Now = 5000;
        Face face;
        app::GameClock clock(&ticks, face);
        clock.StartAt(125);
        QCOMPARE(face.Shown(), QString("0:02:05"));
        QCOMPARE(face.Repaints, 0);  // shown, not repainted: the face is painted with the frame
        clock.Tick();
        QCOMPARE(face.Repaints, 0);
        ticks.Advance(1000);
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:02:06"));
    }

    void timeAwayIsNotCounted()
    {
        platform::ManualTickSource ticks;
        Face face;
        app::GameClock clock(&ticks, face);
        clock.Start();
        ticks.Advance(2000);
        clock.Pause();
        clock.Pause();  // a second loss of focus changes nothing
        QVERIFY(!clock.Running());
        ticks.Advance(60000);
        clock.Resume();
        QVERIFY(clock.Running());
        ticks.Advance(1000);
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:00:03"));
        // Resuming without a pause only starts the timer.
        clock.Resume();
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:00:03"));
    }

    void survivesTheCountersWrap()
    {
        platform::ManualTickSource ticks;
        ticks.Now = 0xFFFFFFFFu - 500u;
        Face face;
        app::GameClock clock(&ticks, face);
        clock.Start();
        ticks.Advance(1500);  // past the wrap
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:00:01"));
    }

    // A stop forgets a pause: the next game's focus changes start afresh.
    void stopForgetsThePause()
    {
        platform::ManualTickSource ticks;
        Face face;
        app::GameClock clock(&ticks, face);
        clock.Start();
        clock.Pause();
        clock.Stop();
        ticks.Advance(10000);
        clock.Start();
        clock.Resume();
        ticks.Advance(1000);
        clock.Tick();
        QCOMPARE(face.Shown(), QString("0:00:01"));
    }
};

QTEST_MAIN(TestGameClock)
#include "test_game_clock.moc"
