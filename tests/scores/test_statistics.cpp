// The statistics store against real files in a temporary program folder:
// what a finished, a helped and an abandoned game leave, the same read back
// after a restart, damaged files set aside (never written over), writes that
// fail, the limits on entries and sizes, and the best-times files left alone.
#include "engine/types.h"
#include "scores/statistics.h"
#include "support/files.h"
#include "support/named_pipe.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace scores;

using testing_support::Get;
using testing_support::Put;

namespace {

const GameKey Flower{"/pics/flower.jpg", engine::Jigsaw, 4, 3};
const QDate Day1(2026, 12, 24);
const QDate Day2(2026, 12, 26);

// "start", "finish <seconds> <moves>", "helped <seconds> <moves>", each on
// its own day from Day1 on.
QString Play(Statistics& store, const GameKey& key, const QStringList& events)
{
    QString messages;
    QDate day = Day1;
    for (const QString& event : events) {
        const QStringList words = event.split(' ');
        if (words[0] == "start")
            messages += store.GameStarted(key, day);
        else
            messages += store.GameFinished(key, words[1].toLongLong(), words[2].toLongLong(), words[0] == "helped", day);
        day = day.addDays(1);
    }
    return messages;
}

// started finished withoutHelp best total fewest moves, and the last day.
QList<qint64> Numbers(const GameStats& g)
{
    return {g.started, g.finished, g.withoutHelp, g.bestSeconds, g.totalSeconds, g.fewestMoves, g.totalMoves};
}

void CompareGames(const std::vector<GameStats>& a, const std::vector<GameStats>& b)
{
    QCOMPARE(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        QVERIFY(a[i].key == b[i].key);
        QCOMPARE(Numbers(a[i]), Numbers(b[i]));
        QCOMPARE(a[i].lastPlayed, b[i].lastPlayed);
    }
}

QByteArray OneGameFile(const QByteArray& game)
{
    return "{\"format\": \"Pikora statistics\", \"version\": 1, \"games\": [" + game + "]}";
}

const QByteArray GoodGame = "{\"list\": \"/p.jpg\", \"type\": \"sliding\", \"columns\": 3, \"rows\": 3, "
                            "\"started\": 2, \"finished\": 1, \"withoutHelp\": 1, \"bestSeconds\": 9, "
                            "\"totalSeconds\": 9, \"fewestMoves\": 30, \"totalMoves\": 30, "
                            "\"lastPlayed\": \"2026-12-01\"}";

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        program = dir->path() + '/';
        QVERIFY(QDir(program).mkdir("Scores"));
    }

    void fileBesideTheBestTimes()
    {
        Statistics store(program);
        QCOMPARE(store.Path(), program + "Scores/statistics.json");
        QVERIFY(!QFile::exists(store.Path()));  // the constructor touches no file
    }

    // Each game's events, then what the store holds: started, finished,
    // without help, best, total seconds, fewest, total moves, and the
    // averages. A restart (a new store on the same file) reads the same.
    void games_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QList<qint64>>("numbers");
        QTest::addColumn<qint64>("averageSeconds");  // -1: none
        QTest::addColumn<double>("averageMoves");    // -1: none
        using L = QList<qint64>;
        QTest::newRow("finished") << QStringList{"start", "finish 70 40"} << L{1, 1, 1, 70, 70, 40, 40} << 70LL << 40.0;
        // A hint or Solve: finished, but no time or moves kept.
        QTest::newRow("helped") << QStringList{"start", "helped 30 20"} << L{1, 1, 0, 0, 0, 0, 0} << -1LL << -1.0;
        // Scrambled and never solved: only started.
        QTest::newRow("abandoned") << QStringList{"start"} << L{1, 0, 0, 0, 0, 0, 0} << -1LL << -1.0;
        QTest::newRow("abandoned, then one finished")
            << QStringList{"start", "start", "finish 100 50"} << L{2, 1, 1, 100, 100, 50, 50} << 100LL << 50.0;
        QTest::newRow("helped games leave best and averages alone")
            << QStringList{"start", "finish 100 60", "start", "helped 10 5", "start", "finish 50 80"}
            << L{3, 3, 2, 50, 150, 60, 140} << 75LL << 70.0;
        QTest::newRow("averages rounded to the second")
            << QStringList{"start", "finish 10 1", "start", "finish 11 2"} << L{2, 2, 2, 10, 21, 1, 3} << 11LL << 1.5;
        // A saved game from elsewhere: its start was never seen.
        QTest::newRow("finished without a start") << QStringList{"finish 30 10"} << L{1, 1, 1, 30, 30, 10, 10} << 30LL
                                                  << 10.0;
        QTest::newRow("times and moves below zero count as zero")
            << QStringList{"start", "finish -5 -3"} << L{1, 1, 1, 0, 0, 0, 0} << 0LL << 0.0;
    }
    void games()
    {
        QFETCH(QStringList, events);
        QFETCH(QList<qint64>, numbers);
        QFETCH(qint64, averageSeconds);
        QFETCH(double, averageMoves);
        Statistics store(program);
        QCOMPARE(Play(store, Flower, events), QString());
        QCOMPARE(store.Games().size(), std::size_t(1));
        for (int pass = 0; pass < 2; ++pass) {
            Statistics restarted(program);
            QCOMPARE(restarted.Refresh(), QString());
            const Statistics& s = pass == 0 ? store : restarted;
            const GameStats* g = s.Find(Flower);
            QVERIFY(g);
            QCOMPARE(Numbers(*g), numbers);
            QCOMPARE(g->lastPlayed, Day1.addDays(events.size() - 1));
            QCOMPARE(g->Abandoned(), numbers[0] - numbers[1]);
            QCOMPARE(g->AverageSeconds().value_or(-1), averageSeconds);
            QCOMPARE(g->AverageMoves().value_or(-1), averageMoves);
        }
        QVERIFY(!store.Held());
    }

    // A game started before a restart and finished after it is one game.
    void gameGoesOnAfterARestart()
    {
        {
            Statistics before(program);
            QCOMPARE(before.GameStarted(Flower, Day1), QString());
        }
        Statistics after(program);
        QCOMPARE(after.GameFinished(Flower, 90, 33, false, Day2), QString());
        QCOMPARE(Numbers(*after.Find(Flower)), (QList<qint64>{1, 1, 1, 90, 90, 33, 33}));
        QCOMPARE(after.Find(Flower)->lastPlayed, Day2);
        // A second copy of the program that wrote meanwhile is not undone.
        Statistics other(program);
        QCOMPARE(other.GameStarted(Flower, Day2), QString());
        QCOMPARE(after.GameStarted(Flower, Day2), QString());
        QCOMPARE(after.Find(Flower)->started, 3LL);
    }

    // Picture, type and size each make their own entry; the totals add
    // them up and carry the latest day.
    void keysAndTotals()
    {
        Statistics store(program);
        const GameKey sliding{Flower.list, engine::Sliding, 4, 3};
        const GameKey bigger{Flower.list, engine::Jigsaw, 3, 4};
        const GameKey letters{"Alphabet", engine::Sliding, 4, 4};
        Play(store, Flower, {"start", "finish 70 40"});
        Play(store, sliding, {"start", "helped 5 5"});
        Play(store, bigger, {"start"});
        store.GameFinished(letters, 30, 20, false, Day2.addDays(3));
        QCOMPARE(store.Games().size(), std::size_t(4));
        QCOMPARE(store.Find(bigger)->started, 1LL);
        QCOMPARE(store.Find(sliding)->finished, 1LL);
        QVERIFY(!store.Find(GameKey{"Numeric", engine::Sliding, 4, 4}));
        const GameStats total = store.Totals();
        QCOMPARE(Numbers(total), (QList<qint64>{4, 3, 2, 0, 100, 0, 60}));
        QCOMPARE(total.AverageSeconds().value(), 50LL);
        QCOMPARE(total.lastPlayed, Day2.addDays(3));
    }

    // Nothing the store can key: nothing recorded, no file.
    void keysOutsideTheBoardAreIgnored_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("no name") << "" << int(engine::Sliding) << 3 << 3;
        QTest::newRow("name too long") << QString(StatisticsMaxNameLength + 1, 'n') << int(engine::Sliding) << 3 << 3;
        QTest::newRow("no type") << "Numeric" << 0 << 3 << 3;
        QTest::newRow("too few columns") << "Numeric" << int(engine::Sliding) << 2 << 3;
        QTest::newRow("too many rows") << "Numeric" << int(engine::Jigsaw) << 3 << 21;
    }
    void keysOutsideTheBoardAreIgnored()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        QFETCH(int, columns);
        QFETCH(int, rows);
        Statistics store(program);
        const GameKey key{list, std::uint8_t(type), columns, rows};
        QCOMPARE(store.GameStarted(key, Day1), QString());
        QCOMPARE(store.GameFinished(key, 1, 1, false, Day1), QString());
        QVERIFY(store.Games().empty());
        QVERIFY(!QFile::exists(store.Path()));
    }

    // The file is plain JSON that reads back as written, names with line
    // breaks, quotes and markup included.
    void fileForm()
    {
        Statistics store(program);
        const GameKey odd{"/pics/a \"b\"\n<c>&d/\u00e9t\u00e9.png", engine::Sliding, 20, 20};
        Play(store, odd, {"start", "finish 360005 1234567"});
        Play(store, Flower, {"start"});
        const QByteArray bytes = Get(store.Path());
        QJsonParseError error;
        QVERIFY(QJsonDocument::fromJson(bytes, &error).isObject());
        QVERIFY(bytes.contains("\"format\": \"Pikora statistics\""));
        QVERIFY(bytes.contains("\"lastPlayed\": \"2026-12-25\""));
        auto parsed = ParseStatistics(bytes);
        QVERIFY(parsed);
        CompareGames(*parsed, store.Games());
        QCOMPARE(StatisticsBytes(*parsed), bytes);
        QCOMPARE((*parsed)[0].key.list, odd.list);
    }

    // Damaged files: the message names where the file went, the file is
    // there byte for byte, and the store starts afresh with the game at hand.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("viaRefresh");
        const QByteArray good = OneGameFile(GoodGame);
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a statistics file \xff") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << good.left(good.size() / 2) << false;
        QTest::newRow("truncated, seen by the dialog") << good.left(good.size() - 1) << true;
        QTest::newRow("huge") << good + QByteArray(StatisticsMaxFileSize, ' ') << false;
        QTest::newRow("another program's JSON") << QByteArray("{\"games\": []}") << false;
        QTest::newRow("a later version") << QByteArray(good).replace("\"version\": 1", "\"version\": 2") << false;
        QByteArray entry = GoodGame;
        QTest::newRow("more finished than started") << OneGameFile(entry.replace("\"started\": 2", "\"started\": 0"))
                                                    << false;
        entry = GoodGame;
        QTest::newRow("count below zero") << OneGameFile(entry.replace("\"started\": 2", "\"started\": -1")) << false;
        entry = GoodGame;
        QTest::newRow("count with a fraction") << OneGameFile(entry.replace("\"started\": 2", "\"started\": 2.5"))
                                               << false;
        entry = GoodGame;
        QTest::newRow("count too large") << OneGameFile(entry.replace("\"started\": 2", "\"started\": 1e300")) << false;
        entry = GoodGame;
        QTest::newRow("best above the total") << OneGameFile(entry.replace("\"bestSeconds\": 9", "\"bestSeconds\": 99"))
                                              << false;
        entry = GoodGame;
        QTest::newRow("no board size") << OneGameFile(entry.replace("\"rows\": 3", "\"rows\": 30")) << false;
        entry = GoodGame;
        QTest::newRow("no such day") << OneGameFile(entry.replace("2026-12-01", "2026-13-01")) << false;
        QTest::newRow("two entries of one key") << OneGameFile(GoodGame + ", " + GoodGame) << false;
        QByteArray many;
        for (int i = 0; i <= StatisticsMaxGames; ++i)
            many += (i ? ", " : "") + QByteArray(GoodGame).replace("/p.jpg", "/p" + QByteArray::number(i));
        QTest::newRow("too many entries") << OneGameFile(many) << false;
        QTest::newRow("deeply nested") << OneGameFile(QByteArray(100000, '[')) << false;
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, viaRefresh);
        Statistics store(program);
        Put(store.Path(), bytes);
        const QString aside = program + "Scores/statistics-damaged.json";
        const QString told = "The statistics file is damaged and has been set aside as \"" + aside + "\".";
        if (viaRefresh) {
            QCOMPARE(store.Refresh(), told);
            QVERIFY(store.Games().empty());
            QVERIFY(!QFile::exists(store.Path()));
            QCOMPARE(store.GameStarted(Flower, Day1), QString());
        } else {
            QCOMPARE(store.GameStarted(Flower, Day1), told);
        }
        QCOMPARE(Get(aside), bytes);
        QCOMPARE(store.Games().size(), std::size_t(1));
        Statistics fresh(program);
        QCOMPARE(fresh.Refresh(), QString());
        QCOMPARE(Numbers(*fresh.Find(Flower)), (QList<qint64>{1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(fresh.GameFinished(Flower, 5, 5, false, Day2), QString());
        QCOMPARE(Get(aside), bytes);
    }

    // Something other than a file where the statistics file should be is
    // moved aside as well, at once (a pipe is never opened to wait on).
    void notAFile_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("folder") << false;
    }
    void notAFile()
    {
        QFETCH(bool, pipe);
        Statistics store(program);
        if (pipe)
            QVERIFY(testing_support::MakeNamedPipe(store.Path()));
        else
            QVERIFY(QDir().mkdir(store.Path()));
        QVERIFY(store.GameStarted(Flower, Day1).startsWith("The statistics file is damaged and has been set aside"));
        const QFileInfo aside(program + "Scores/statistics-damaged.json");
        QVERIFY(pipe ? !aside.isFile() && aside.exists() : aside.isDir());
        QCOMPARE(store.Find(Flower)->started, 1LL);
        QVERIFY(QFileInfo(store.Path()).isFile());
    }

    // Backups already there stay; the new one takes the next free number.
    void setAsideNeverReplacesABackup()
    {
        Statistics store(program);
        const QString scores = program + "Scores/";
        Put(scores + "statistics-damaged.json", "first");
        Put(scores + "statistics-damaged-2.json", "second");
        Put(store.Path(), "third");
        QCOMPARE(store.GameStarted(Flower, Day1),
                 "The statistics file is damaged and has been set aside as \"" + scores
                     + "statistics-damaged-3.json\".");
        QCOMPARE(Get(scores + "statistics-damaged.json"), QByteArray("first"));
        QCOMPARE(Get(scores + "statistics-damaged-2.json"), QByteArray("second"));
        QCOMPARE(Get(scores + "statistics-damaged-3.json"), QByteArray("third"));
    }

    // With no free backup name the damaged file stays as it is and is never
    // written over; the run's statistics are held until it can be moved.
    void damagedFileThatCannotBeMoved()
    {
        Statistics store(program);
        const QString scores = program + "Scores/";
        Put(scores + "statistics-damaged.json", "1");
        for (int n = 2; n <= 100; ++n)
            Put(scores + QString("statistics-damaged-%1.json").arg(n), QByteArray::number(n));
        Put(store.Path(), "damaged");
        QCOMPARE(store.GameStarted(Flower, Day1),
                 QString("The statistics file is damaged and could not be set aside. It is left as it is, and the "
                         "statistics of this run will not be saved."));
        QCOMPARE(store.GameFinished(Flower, 20, 10, false, Day2), QString());  // told once
        QVERIFY(store.Held());
        QCOMPARE(Get(store.Path()), QByteArray("damaged"));
        QCOMPARE(store.Refresh(), QString());
        QCOMPARE(Numbers(*store.Find(Flower)), (QList<qint64>{1, 1, 1, 20, 20, 10, 10}));

        QVERIFY(QFile::remove(scores + "statistics-damaged-7.json"));
        QCOMPARE(store.GameStarted(Flower, Day2),
                 "The statistics file is damaged and has been set aside as \"" + scores + "statistics-damaged-7.json\".");
        QVERIFY(!store.Held());
        QCOMPARE(Get(scores + "statistics-damaged-7.json"), QByteArray("damaged"));
        Statistics fresh(program);
        fresh.Refresh();
        QCOMPARE(fresh.Find(Flower)->started, 2LL);
    }

    // A file that cannot be written (here the Scores folder is a file):
    // told once, the statistics held for the run and written with the next
    // change that succeeds.
    void unsavedStatisticsAreHeld()
    {
        QVERIFY(QDir(program).rmdir("Scores"));
        Put(program + "Scores", "a file where the folder should be");
        Statistics store(program);
        QCOMPARE(store.GameStarted(Flower, Day1), QString("Unable to save the statistics."));
        QVERIFY(store.Held());
        QCOMPARE(store.GameFinished(Flower, 40, 30, false, Day1), QString());
        QCOMPARE(store.GameStarted(Flower, Day2), QString());
        QCOMPARE(store.Refresh(), QString());
        QCOMPARE(Numbers(*store.Find(Flower)), (QList<qint64>{2, 1, 1, 40, 40, 30, 30}));

        QVERIFY(QFile::remove(program + "Scores"));
        QVERIFY(QDir(program).mkdir("Scores"));
        QCOMPARE(store.GameFinished(Flower, 60, 20, false, Day2), QString());
        QVERIFY(!store.Held());
        Statistics fresh(program);
        fresh.Refresh();
        QCOMPARE(Numbers(*fresh.Find(Flower)), (QList<qint64>{2, 2, 2, 40, 100, 20, 50}));
    }

    void reset()
    {
        Statistics store(program);
        Play(store, Flower, {"start", "finish 70 40"});
        QCOMPARE(store.Reset(), QString());
        QVERIFY(store.Games().empty());
        Statistics fresh(program);
        QCOMPARE(fresh.Refresh(), QString());
        QVERIFY(fresh.Games().empty());
        QCOMPARE(fresh.Totals().started, 0LL);

        // Damaged since it was last read: set aside, not replaced.
        Put(store.Path(), "damaged meanwhile");
        QVERIFY(store.Reset().startsWith("The statistics file is damaged and has been set aside"));
        QCOMPARE(Get(program + "Scores/statistics-damaged.json"), QByteArray("damaged meanwhile"));
        QCOMPARE(fresh.Refresh(), QString());
        QVERIFY(fresh.Games().empty());
    }

    // A full store makes room by dropping the least recently played key.
    void fullStoreDropsTheOldest()
    {
        std::vector<GameStats> games;
        for (int i = 0; i < StatisticsMaxGames; ++i) {
            GameStats g;
            g.key = GameKey{"/p" + QString::number(i), engine::Sliding, 3, 3};
            g.started = 1;
            g.lastPlayed = i == 17 ? Day1.addDays(-100) : Day1.addDays(-(i % 50));
            games.push_back(g);
        }
        Statistics store(program);
        Put(store.Path(), StatisticsBytes(games));
        QCOMPARE(store.GameStarted(Flower, Day2), QString());
        QCOMPARE(store.Games().size(), std::size_t(StatisticsMaxGames));
        QVERIFY(!store.Find(games[17].key));
        QVERIFY(store.Find(games[16].key));
        QVERIFY(store.Find(Flower));
        QCOMPARE(store.Games().back().key.list, Flower.list);
        Statistics fresh(program);
        QCOMPARE(fresh.Refresh(), QString());
        QCOMPARE(fresh.Games().size(), std::size_t(StatisticsMaxGames));
    }

    // Keys with the longest names would pass the size limit before the
    // entry limit: the oldest go until the file fits, the game at hand stays.
    void fileNeverPassesItsSizeLimit()
    {
        const auto key = [](int i) {
            return GameKey{QString("%1").arg(i, 4, 10, QChar('0')) + QString(StatisticsMaxNameLength - 4, QChar(0x4e2d)),
                           engine::Jigsaw, 3, 3};
        };
        const auto game = [&](int i) {
            GameStats g;
            g.key = key(i);
            g.started = 1;
            g.lastPlayed = Day1.addDays(-i);
            return g;
        };
        // As many entries as the limit takes.
        const qsizetype one = StatisticsBytes({game(0)}).size();
        const qsizetype each = StatisticsBytes({game(0), game(1)}).size() - one;
        std::vector<GameStats> games;
        for (int i = 0; i < int((StatisticsMaxFileSize - one) / each) + 1; ++i)
            games.push_back(game(i));
        QVERIFY(StatisticsBytes(games).size() <= StatisticsMaxFileSize);
        QVERIFY(StatisticsBytes(games).size() + each > StatisticsMaxFileSize);
        Statistics store(program);
        Put(store.Path(), StatisticsBytes(games));
        const GameKey last = key(9999);
        QCOMPARE(store.GameStarted(last, Day2), QString());
        QVERIFY(Get(store.Path()).size() <= StatisticsMaxFileSize);
        QVERIFY(store.Games().size() < games.size());
        QVERIFY(store.Find(games.front().key));  // the most recent of them
        QVERIFY(!store.Find(games.back().key));  // the oldest
        QVERIFY(store.Find(last));
        Statistics fresh(program);
        QCOMPARE(fresh.Refresh(), QString());
        QCOMPARE(fresh.Games().size(), store.Games().size());
    }

    // The best-times files are never read or written, nor any other file
    // in the Scores folder.
    void bestTimesFilesLeftAlone()
    {
        const QString scores = program + "Scores/";
        const QByteArray times = "[/pics/flower.jpg]\r\n0= 3~ 4 (12 pieces)~Ann~70\r\n";
        Put(scores + "Timejf.ini", times);
        Put(scores + "Times.ini", "damaged \x01\x02");
        Statistics store(program);
        Play(store, Flower, {"start", "finish 70 40", "start"});
        store.Reset();
        Put(store.Path(), "damaged");
        store.GameStarted(Flower, Day1);
        QCOMPARE(Get(scores + "Timejf.ini"), times);
        QCOMPARE(Get(scores + "Times.ini"), QByteArray("damaged \x01\x02"));
        QCOMPARE(QDir(scores).entryList(QDir::Files, QDir::Name),
                 QStringList({"Timejf.ini", "Times.ini", "statistics-damaged.json", "statistics.json"}));
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString program;
};

QTEST_MAIN(TestStatistics)
#include "test_statistics.moc"
