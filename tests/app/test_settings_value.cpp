// The settings as a value: written and read back unchanged, and what a read
// mends in a file no command could have written.
#include "app/settings.h"
#include "engine/types.h"
#include "platform/profile.h"

#include <QTemporaryDir>
#include <QtTest>

using app::Settings;

// Each test puts settings text into a platform::Profile, lets Settings::Read turn it into a value
// and compares fields. Only roundTrip goes through Settings::Write and a file on disk; the others
// parse bytes in memory, so they can hold text that Write might not produce. The tests share no
// state and can run in any order.
class TestSettingsValue : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        Settings s;
        s.Kind = engine::Picture;
        s.Type = engine::Jigsaw;
        s.File = QStringLiteral("/home/ann/Pictures/boat.jpg");
        s.Columns = 7;
        s.Rows = 5;
        s.EmptyX = 2;
        s.EmptyY = 0;
        s.Effect3D = true;
        s.ShowFalse = true;
        s.Sound = false;
        s.FitIn = true;
        s.Grid = false;
        s.PiecesColor = 0x123456;
        s.FontColor = 0x00FF00;
        s.Background = 0;
        s.Font.lfFaceName = "DejaVu Serif";
        s.Font.lfWeight = 700;
        s.Font.lfItalic = s.Font.lfStrikeOut = true;
        s.Window = QRect(-40, 30, 1024, 700);
        QTemporaryDir dir;
        const QString path = dir.filePath("pikora.ini");
        platform::Profile ini;
        // The site is put into the profile directly and s never gets one, so finding it after
        // s.Write shows that writing the settings leaves this key in place.
        ini.Write("PIKORA", "WEBSITE", "https://example.org/pikora");
        s.Write(ini);
        QVERIFY(ini.Save(path));
        Settings back = Settings::Read(platform::Profile::Load(path));
        QCOMPARE(back.WebSite, QString("https://example.org/pikora"));
        // s has no site of its own, so the one just checked is cleared before the two values are
        // compared as a whole.
        back.WebSite.clear();
        QVERIFY(back == s);
        // A first start's file is the first start's value.
        QVERIFY(Settings::Read(platform::Profile()) == Settings());
    }

    void readMends_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<QString>("site");
        const QByteArray head = "[PIKORA]\n";
        // Copied into int because the columns are declared int, and a row's data must have exactly
        // the column's type.
        const int letters = engine::Alphabet, numbers = engine::Numeric, picture = engine::Picture;
        const int slide = engine::Sliding, swap = engine::Jigsaw;
        // The key TYPE fills Kind and GAME fills Type. Here TYPE=7 falls back to letters, and
        // letters then force sliding although GAME=2 asks for swapping.
        QTest::newRow("kind out of range") << head + "TYPE=7\nGAME=2\n" << letters << slide << false << -1 << "";
        QTest::newRow("picture swaps") << head + "TYPE=3\nGAME=2\nFILE=x.bmp\n" << picture << swap << true << -1 << "";
        // The file name is dropped as well: FILE is given, yet hasFile is false, because the kind
        // is not a picture.
        QTest::newRow("tiles always slide") << head + "TYPE=2\nGAME=2\nFILE=x.bmp\n" << numbers << slide << false << -1
                                            << "";
        QTest::newRow("type out of range") << head + "TYPE=3\nGAME=9\nFILE=x.bmp\n" << picture << slide << true << -1
                                           << "";
        // An empty name must read as no file at all, not as an optional holding an empty string.
        QTest::newRow("empty file name") << head + "TYPE=3\nFILE=\n" << picture << slide << false << -1 << "";
        // 257 is 0x101, whose low byte is 1.
        QTest::newRow("home: its low byte, signed") << head + "EMPTYX=257\n" << letters << slide << false << 1 << "";
        // 255 is 0xFF, which is -1 as a signed byte, the same value the rows without EMPTYX
        // expect.
        QTest::newRow("home: 255 is -1") << head + "EMPTYX=255\n" << letters << slide << false << -1 << "";
        QTest::newRow("only web pages") << head + "WEBSITE=file:///bin/sh\n" << letters << slide << false << -1 << "";
        QTest::newRow("a web page") << head + "WEBSITE=http://example.org\n" << letters << slide << false << -1
                                    << "http://example.org";
    }
    void readMends()
    {
        QFETCH(QByteArray, file);
        const Settings s = Settings::Read(platform::Profile::FromBytes(file));
        // QTEST fetches the expected value from the named column itself, so only the input needs
        // QFETCH.
        QTEST(s.Kind, "kind");
        QTEST(s.Type, "type");
        QTEST(s.File.has_value(), "hasFile");
        QTEST(s.EmptyX, "emptyX");
        QTEST(s.WebSite, "site");
    }

    // A window geometry that is not four numbers with a size is none: the
    // frame then takes the first start's.
    void windowGeometry()
    {
        // In turn: too few numbers, a zero width, words instead of numbers, and a key with nothing
        // after it.
        for (const char* window : {"WINDOW=1,2,3\n", "WINDOW=1,2,0,5\n", "WINDOW=a,b,c,d\n", "WINDOW=\n"})
            QVERIFY(!Settings::Read(platform::Profile::FromBytes(QByteArray("[PIKORA]\n") + window)).Window);
        // A negative position is valid, since a window may hang over the left edge of the screen;
        // only the size must be positive.
        QCOMPARE(Settings::Read(platform::Profile::FromBytes("[PIKORA]\nWINDOW=-8,20,800,600\n")).Window,
                 QRect(-8, 20, 800, 600));
    }

    // Colours that are no number read as black; a missing one is the default.
    void colours()
    {
        // COLOR is the background. Its key is present but empty, which counts as no number, not as
        // missing; the font colour has no key here.
        const Settings s = Settings::Read(platform::Profile::FromBytes("[PIKORA]\nCOLOR=\nPIECESCOLOR=blue\n"));
        QCOMPARE(s.Background, 0u);
        QCOMPARE(s.PiecesColor, 0u);
        QCOMPARE(s.FontColor, 0xFF0000u);
    }
};

QTEST_GUILESS_MAIN(TestSettingsValue)
#include "test_settings_value.moc"
