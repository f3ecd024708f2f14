// The quit signals reach the event loop once each, as Qt signals, and the
// handlers that were there before are back when the catcher goes.
#include "platform/quit_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using platform::QuitSignals;

namespace {

// Raises real signals in the test process and watches how QuitSignals hands them on. A raised
// signal is only noted at first; quitRequested is emitted when processEvents runs, and a
// QSignalSpy counts it. Handlers are process-wide state shared by all the tests, so those that
// install one put the default back, and HandlerOf reads the current one without changing it.
// Scoped blocks end a catcher's life early, so that what its destructor restores can be checked.
void (*HandlerOf(int signo))(int)
{
    struct sigaction now {};
    sigaction(signo, nullptr, &now);
    return now.sa_handler;
}

// Stands in for whatever handler the program had before.
volatile sig_atomic_t EarlierCalls = 0;
// Does no more than write a volatile sig_atomic_t, which a signal handler is allowed to do.
extern "C" void Earlier(int) { EarlierCalls = EarlierCalls + 1; }

} // namespace

class QuitSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSignalArrivesOnceOnTheLoop_data()
    {
        QTest::addColumn<int>("signo");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void eachSignalArrivesOnceOnTheLoop()
    {
        QFETCH(int, signo);
        // Installed before the catcher is built, so that the catcher has a handler other than the
        // default to put back.
        std::signal(signo, Earlier);
        EarlierCalls = 0;
        {
            QuitSignals catcher;
            QVERIFY(catcher.Catching());
            QSignalSpy spy(&catcher, &QuitSignals::quitRequested);
            // raise returns only after the handler has run, so the zero count on the next line
            // proves that the emission waits for the loop.
            QCOMPARE(raise(signo), 0);
            QCOMPARE(spy.count(), 0);  // nothing runs inside the handler
            QCoreApplication::processEvents();
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), signo);
            QCoreApplication::processEvents();
            QCOMPARE(spy.count(), 1);
            // The catcher takes the place of the earlier handler and does not call it as well.
            QCOMPARE(int(EarlierCalls), 0);
        }
        QVERIFY(HandlerOf(signo) == &Earlier);
        QCOMPARE(raise(signo), 0);
        QCOMPARE(int(EarlierCalls), 1);
        // Later tests compare against SIG_DFL and would fail if Earlier were left in place.
        std::signal(signo, SIG_DFL);
    }

    void severalSignalsBeforeTheLoopRuns()
    {
        QuitSignals catcher;
        QSignalSpy spy(&catcher, &QuitSignals::quitRequested);
        raise(SIGTERM);
        raise(SIGINT);
        raise(SIGTERM);
        QCoreApplication::processEvents();
        // Repeats are not merged: the two SIGTERMs around the SIGINT count separately, which makes
        // three, in the order they were raised.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toInt(), SIGTERM);
        QCOMPARE(spy.at(1).at(0).toInt(), SIGINT);
    }

    // nohup and background jobs ask for these to be ignored.
    void anIgnoredSignalStaysIgnored()
    {
        std::signal(SIGHUP, SIG_IGN);
        {
            QuitSignals catcher;
            QSignalSpy spy(&catcher, &QuitSignals::quitRequested);
            QVERIFY(HandlerOf(SIGHUP) == SIG_IGN);
            raise(SIGHUP);
            QCoreApplication::processEvents();
            QCOMPARE(spy.count(), 0);
            // Ignoring is decided signal by signal: the same catcher that leaves SIGHUP alone
            // still takes SIGTERM.
            QVERIFY(HandlerOf(SIGTERM) != SIG_DFL);
        }
        QVERIFY(HandlerOf(SIGHUP) == SIG_IGN);
        QVERIFY(HandlerOf(SIGTERM) == SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
    }

    void onlyOneCatcherAtATime()
    {
        QuitSignals first;
        QSignalSpy firstSpy(&first, &QuitSignals::quitRequested);
        {
            QuitSignals second;
            QVERIFY(!second.Catching());
        }
        QVERIFY(HandlerOf(SIGTERM) != SIG_DFL);  // the inert one put nothing back
        raise(SIGTERM);
        QCoreApplication::processEvents();
        QCOMPARE(firstSpy.count(), 1);
    }

    // The receiver may end the program at the first signal.
    void aReceiverMayDeleteTheCatcher()
    {
        auto* catcher = new QuitSignals;
        int calls = 0;
        // The sender is deleted inside its own signal while a second SIGTERM is still pending.
        // That one has to be dropped, without touching the deleted object, so calls stays at 1
        // through both passes of the loop.
        connect(catcher, &QuitSignals::quitRequested, this, [&] {
            ++calls;
            delete catcher;
        });
        raise(SIGTERM);
        raise(SIGTERM);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
        QVERIFY(HandlerOf(SIGTERM) == SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "test_quit_signals.moc"
