// Profile files: reads with their defaults, cuts and case-blind names, the
// integer conversion, writes and deletions and the file they leave, damaged
// files, and saves that stop half-way leaving the old file whole.
#include "platform/profile.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <csignal>
#include <sys/resource.h>

using namespace platform;

namespace {

using testing_support::Get;
using testing_support::Put;

// The oddities are deliberate: TYPE occurs twice, the section returns in lower case, one header
// contains a bracket, and blanks surround a key and its value. Changing a line alters the
// expectations in readsStrings_data and rewriteReadsBackTheSame.
const QByteArray Sample = "; kept as it is\r\n"
                          "[PIKORA]\r\n"
                          "TYPE=3\r\n"
                          "  File = /pics/a b.jpg  \r\n"
                          "EMPTY=\r\n"
                          "note without equals\r\n"
                          "EQ=a=b\r\n"
                          "TYPE=9\r\n"
                          "\r\n"
                          "[a]b]\r\n"
                          "k=bracket\r\n"
                          "[pikora]\r\n"
                          "SECOND=copy\r\n";

} // namespace

class TestProfile : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each of its data rows, so every run starts without a
    // profile. Permissions are restored first because readOnlyFileIsKept leaves the file
    // read-only. Both calls fail when the file does not exist, and their results are ignored.
    // Other files in the folder are not removed here.
    void init()
    {
        QVERIFY(dir.isValid());
        path = dir.filePath("pikora.ini");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(path);
    }

    // The size counts a terminator, as in the Windows profile calls, so at most size - 1
    // characters come back: 6 turns "/pics/a b.jpg" into "/pics". The limit applies to the
    // fallback as well.
    void readsStrings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        const QByteArray none = "<none>";
        QTest::newRow("missing file") << none << "PIKORA" << "TYPE" << "dflt" << 254 << "dflt";
        QTest::newRow("missing section") << Sample << "MRUL" << "1" << "dflt" << 254 << "dflt";
        QTest::newRow("missing key") << Sample << "PIKORA" << "GRID" << "dflt" << 254 << "dflt";
        QTest::newRow("value") << Sample << "PIKORA" << "TYPE" << "" << 254 << "3";
        QTest::newRow("blanks around key and value dropped") << Sample << "PIKORA" << "file" << "" << 254
                                                             << "/pics/a b.jpg";
        QTest::newRow("case-blind names") << Sample << "pikora" << "type" << "" << 254 << "3";
        // A key that is present but empty gives an empty string. Only an absent key or section
        // brings in the fallback; integer reads differ here.
        QTest::newRow("empty value is no default") << Sample << "PIKORA" << "EMPTY" << "dflt" << 254 << "";
        QTest::newRow("line without equals is no key") << Sample << "PIKORA" << "note without equals" << "dflt"
                                                       << 254 << "dflt";
        QTest::newRow("equals inside the value") << Sample << "PIKORA" << "EQ" << "" << 254 << "a=b";
        QTest::newRow("first of two keys") << Sample << "PIKORA" << "TYPE" << "" << 254 << "3";
        // SECOND exists only in the later [pikora]. Lookup stops at the first section whose name
        // matches, so the key counts as absent.
        QTest::newRow("first of two sections") << Sample << "PIKORA" << "SECOND" << "dflt" << 254 << "dflt";
        QTest::newRow("bracket inside a section name") << Sample << "a]b" << "k" << "" << 254 << "bracket";
        QTest::newRow("cut to size - 1") << Sample << "PIKORA" << "FILE" << "" << 6 << "/pics";
        QTest::newRow("size 1 gives nothing") << Sample << "PIKORA" << "TYPE" << "x" << 1 << "";
        QTest::newRow("default cut too") << none << "PIKORA" << "TYPE" << "abcdef" << 4 << "abc";
        QTest::newRow("bare LF lines") << QByteArray("[S]\nk= v \n") << "s" << "K" << "" << 254 << "v";
        QTest::newRow("byte-order mark before the first section")
            << QByteArray("\xEF\xBB\xBF[PIKORA]\nTYPE=2\n") << "PIKORA" << "TYPE" << "" << 254 << "2";
        // Asking for a section with an empty name must not reach the lines above the first header.
        QTest::newRow("lines before any section belong to none")
            << QByteArray("k=v\n[S]\n") << "" << "k" << "dflt" << 254 << "dflt";
    }
    void readsStrings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, fallback);
        QFETCH(int, size);
        QFETCH(QString, expected);
        // For the marker nothing is written, and since init has removed the file, the read meets a
        // missing one.
        if (file != "<none>")
            Put(path, file);
        QCOMPARE(ReadProfileString(path, section, key, fallback, size), expected);
    }

    // Conversion takes an optional sign and the leading decimal digits and ignores the rest. Text
    // without digits gives 0, not the default; only an empty value or an absent key gives the
    // default.
    void readsIntegers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << QByteArray("12632256") << 12632256;
        QTest::newRow("leading number only") << QByteArray("12abc") << 12;
        QTest::newRow("blanks and sign") << QByteArray("  -7 ") << -7;
        QTest::newRow("plus sign") << QByteArray("+5") << 5;
        QTest::newRow("not a number") << QByteArray("abc") << 0;
        QTest::newRow("empty gives the default") << QByteArray("") << 10000;
        // These 29 digits do not fit 64 bits either, so parsing into a wider integer and clamping
        // afterwards would not be enough.
        QTest::newRow("huge clamps high") << QByteArray("99999999999999999999999999999") << INT_MAX;
        QTest::newRow("huge clamps low") << QByteArray("-99999999999999999999999999999") << INT_MIN;
        // Reading stops at the x, after the leading zero.
        QTest::newRow("not hexadecimal") << QByteArray("0x10") << 0;
    }
    void readsIntegers()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        Put(path, "[PIKORA]\nPIECES=" + value + "\n");
        QCOMPARE(ReadProfileInt(path, "PIKORA", "PIECES", 10000), expected);
        QCOMPARE(ReadProfileInt(path, "PIKORA", "ABSENT", 10000), 10000);
    }

    // The last column holds exact bytes. A rewrite ends lines with CR LF and puts a blank line
    // before a section unless it opens the file, so the expected text differs from the input even
    // on lines the action did not touch.
    void writesAndDeletes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("action");  // verb, section, key, value
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("after");
        const QByteArray none = "<missing>";
        const QStringList createFirst{"write", "PIKORA", "FIRST", "1"};
        QTest::newRow("creates the file") << none << createFirst << true << QByteArray("[PIKORA]\r\nFIRST=1\r\n");
        // The line is kept up to and including the equals sign and only the rest is replaced: "
        // Type = 1" becomes "  Type =3", without the blank after the sign.
        QTest::newRow("replaces a value, keeps the other lines and the file's spelling")
            << QByteArray("; c\n[Pikora]\n  Type = 1\nx\n") << QStringList{"write", "PIKORA", "TYPE", "3"} << true
            << QByteArray("; c\r\n\r\n[Pikora]\r\n  Type =3\r\nx\r\n");
        QTest::newRow("adds a key at the end of its section")
            << QByteArray("[A]\na=1\n[B]\nb=1\n") << QStringList{"write", "a", "new", "2"} << true
            << QByteArray("[A]\r\na=1\r\nnew=2\r\n\r\n[B]\r\nb=1\r\n");
        QTest::newRow("adds a section at the end")
            << QByteArray("[A]\na=1\n") << QStringList{"write", "MRUL", "1", "/x.bmp"} << true
            << QByteArray("[A]\r\na=1\r\n\r\n[MRUL]\r\n1=/x.bmp\r\n");
        // Compared as bytes because reading the value back would drop its leading blank.
        QTest::newRow("value written as given") << none << QStringList{"write", "S", "0", " 4~ 4~Ann~70"} << true
                                                << QByteArray("[S]\r\n0= 4~ 4~Ann~70\r\n");
        // The byte FC alone is not valid UTF-8. Decoding the name and encoding it again would
        // replace it, so untouched lines must be written from their original bytes.
        QTest::newRow("a section named in another encoding keeps its bytes")
            << QByteArray("[/pics/Bl\xFCte.jpg]\n0=x\n") << QStringList{"write", "Alphabet", "0", "y"} << true
            << QByteArray("[/pics/Bl\xFCte.jpg]\r\n0=x\r\n\r\n[Alphabet]\r\n0=y\r\n");
        // Reads see only the first copy of a key. If just that one were removed, K=3 would surface
        // and the key would seem to have survived its deletion.
        QTest::newRow("deletes a key, every copy")
            << QByteArray("[S]\nk=1\nj=2\nK=3\n") << QStringList{"deletekey", "s", "k"} << true
            << QByteArray("[S]\r\nj=2\r\n");
        QTest::newRow("deletes a section, every copy")
            << QByteArray("[S]\nk=1\n[T]\nt=1\n[s]\nk=2\n") << QStringList{"deletesection", "S"} << true
            << QByteArray("[T]\r\nt=1\r\n");
        // Having nothing to delete counts as success, and no empty file may appear.
        QTest::newRow("deleting from a missing file creates nothing")
            << none << QStringList{"deletesection", "S"} << true << none;
        // The bare line feeds in the expected bytes show that the file was not rewritten at all.
        QTest::newRow("deleting a missing key leaves the file")
            << QByteArray("[S]\nk=1\n") << QStringList{"deletekey", "S", "j"} << true << QByteArray("[S]\nk=1\n");
        // A line break would let one value add further lines to the file, even a new section
        // header. Such input is refused before the file is changed or created.
        QTest::newRow("line break in a value refused")
            << QByteArray("[S]\nk=1\n") << QStringList{"write", "S", "k", "a\nb"} << false
            << QByteArray("[S]\nk=1\n");
        QTest::newRow("line break in a section refused")
            << none << QStringList{"write", "S\r[T]", "k", "1"} << false << none;
        QTest::newRow("equals in a key refused") << none << QStringList{"write", "S", "a=b", "1"} << false << none;
        QTest::newRow("blank key refused") << none << QStringList{"write", "S", " ", "1"} << false << none;
    }
    void writesAndDeletes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, action);
        QFETCH(bool, ok);
        QFETCH(QByteArray, after);
        if (before != "<missing>")
            Put(path, before);
        bool done = false;
        // The verb decides how many of the following entries exist: only "write" has a value at
        // index 3, and "deletesection" has no key.
        if (action[0] == "write")
            done = WriteProfileString(path, action[1], action[2], action[3]);
        else if (action[0] == "deletekey")
            done = DeleteProfileKey(path, action[1], action[2]);
        else
            done = DeleteProfileSection(path, action[1]);
        QCOMPARE(done, ok);
        // For an absent file Get has to return the text "<missing>", the marker the data rows use.
        QCOMPARE(Get(path), after);
    }

    // The first rewrite may normalise line ends and blank lines, but parsing that result and
    // writing it again must change nothing; otherwise a file would creep with every save.
    void rewriteReadsBackTheSame()
    {
        Put(path, Sample);
        QVERIFY(WriteProfileString(path, "a]b", "k", "changed"));
        const Profile once = Profile::Load(path);
        QCOMPARE(once.String("a]b", "k", "", 254), QString("changed"));
        QCOMPARE(once.String("PIKORA", "FILE", "", 254), QString("/pics/a b.jpg"));
        QCOMPARE(Profile::FromBytes(once.ToBytes()).ToBytes(), once.ToBytes());
        // Sections are listed in file order with their own spelling, and the repeated one appears
        // again.
        QCOMPARE(once.Sections(), QStringList({"PIKORA", "a]b", "pikora"}));
    }

    // A byte-order mark that opens a section name or a value is part of it:
    // dropping it on reading renamed the section at every rewrite.
    void byteOrderMarksInsideNamesAndValuesStay()
    {
        const QByteArray mark = "\xEF\xBB\xBF";
        // The file opens with [S], so none of the marks stands at the very start, the one place
        // where a mark is not content.
        Put(path, "[S]\r\nk=1\r\n\r\n[" + mark + mark + "T]\r\nv=" + mark + "x\r\n");
        QVERIFY(WriteProfileString(path, "S", "k", "2"));
        // The second write matters: a mark lost at each rewrite would leave none of the two in the
        // section name.
        QVERIFY(WriteProfileString(path, "S", "k", "3"));
        const Profile twice = Profile::Load(path);
        // U+FEFF is the character that the three mark bytes decode to.
        const QString m(QChar(0xFEFF));
        QCOMPARE(twice.Sections(), QStringList({"S", m + m + "T"}));
        QCOMPARE(twice.String(m + m + "T", "v", "", 254), m + "x");
        QCOMPARE(Get(path), "[S]\r\nk=3\r\n\r\n[" + mark + mark + "T]\r\nv=" + mark + "x\r\n");
    }

    // A missing folder makes the write fail, and the attempt must not leave the folder behind.
    void neverCreatesTheFolder()
    {
        const QString inMissing = dir.filePath("Scores/Times.ini");
        QVERIFY(!WriteProfileString(inMissing, "Alphabet", "0", "x"));
        QVERIFY(!QDir(dir.filePath("Scores")).exists());
    }

    void readOnlyFileIsKept()
    {
        Put(path, "[S]\nk=1\n");
        // The folder stays writable, so replacing the file by a rename would succeed on Unix
        // whatever the file's own mode. The writer therefore has to respect the file's permissions
        // itself.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QVERIFY(!WriteProfileString(path, "S", "k", "2"));
        QVERIFY(!DeleteProfileSection(path, "S"));
        QCOMPARE(Get(path), QByteArray("[S]\nk=1\n"));
    }

    void damagedFilesReadSafely_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");  // value of key "k" in section "S", cut to 98
        QByteArray binary;
        // The multiplier is odd, so 256 consecutive steps give all 256 byte values, among them
        // NUL, line ends and brackets. The pattern repeats 16 times and is the same on every run.
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 7919) & 0xFF);
        QTest::newRow("binary garbage") << binary << "dflt";
        // The line feed before [S] gives the header a line of its own, whatever the garbage ends
        // with.
        QTest::newRow("garbage around a good line") << binary + "\n[S]\nk=ok\n" + binary << "ok";
        // The explicit lengths 10 and 3 are needed because a plain string literal would be cut at
        // the NUL.
        QTest::newRow("NUL bytes inside a value") << QByteArray("[S]\nk=a\0b\n", 10) << QString::fromUtf8("a\0b", 3);
        // The read passes size 99, so 98 of the million characters come back.
        QTest::newRow("a megabyte line") << "[S]\nk=" + QByteArray(1 << 20, 'v') << QString(98, 'v');
        QTest::newRow("a megabyte section name") << "[" + QByteArray(1 << 20, 's') + "]\nk=1\n" << "dflt";
        // Each of the two bad bytes is read as one replacement character.
        QTest::newRow("invalid UTF-8") << QByteArray("[S]\nk=\xff\xfe\n") << QString("\uFFFD\uFFFD");
        // Without the closing bracket the line opens no section, so k belongs to none.
        QTest::newRow("unclosed section header") << QByteArray("[S\nk=1\n") << "dflt";
    }
    void damagedFilesReadSafely()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        Put(path, file);
        QCOMPARE(ReadProfileString(path, "S", "k", "dflt", 99), expected);
        // A write keeps whatever it does not understand.
        QVERIFY(WriteProfileString(path, "T", "n", "1"));
        QCOMPARE(ReadProfileString(path, "T", "n", "", 99), QString("1"));
        // Reading S again after the write to T shows that the rewrite did not disturb the damaged
        // part.
        QCOMPARE(ReadProfileString(path, "S", "k", "dflt", 99), expected);
    }

    void oversizedFileIsNeverOverwritten()
    {
        // The eight leading bytes push the file just over the limit. The key stands at the very
        // front, so getting the default shows that the file is refused as a whole rather than read
        // up to the limit.
        QByteArray huge = "[S]\nk=1\n" + QByteArray(Profile::MaxFileSize, 'x');
        Put(path, huge);
        QCOMPARE(ReadProfileString(path, "S", "k", "dflt", 99), QString("dflt"));
        // A writer that treated the unread file as empty would replace it with a single key.
        QVERIFY(!WriteProfileString(path, "S", "k", "2"));
        QCOMPARE(QFileInfo(path).size(), qint64(huge.size()));
    }

    // Bare line feeds become CR LF and sections get a blank line before them,
    // so a rewrite can grow: one the reader would refuse at the next start is
    // not made, and the file stays as it was.
    void rewriteNeverOutgrowsTheReader_data()
    {
        QTest::addColumn<qsizetype>("lines");
        QTest::addColumn<bool>("written");
        // With fill / 2 lines the input stays below the limit, but each "x\n" grows from two bytes
        // to three, so the rewrite comes to about one and a half times the limit.
        const qsizetype fill = Profile::MaxFileSize - 16;  // bytes of "[S]\nk=1\n" and the "x\n" lines
        QTest::newRow("grows past the limit") << fill / 2 << false;
        // At three bytes a line the body takes at most MaxFileSize - 20, and "[S]\r\nk=2\r\n" adds
        // 10, so the result still fits.
        QTest::newRow("grows up to the limit") << (Profile::MaxFileSize - 20) / 3 << true;
    }
    void rewriteNeverOutgrowsTheReader()
    {
        QFETCH(qsizetype, lines);
        QFETCH(bool, written);
        QByteArray file = "[S]\nk=1\n";
        file.reserve(file.size() + 2 * lines);
        for (qsizetype i = 0; i < lines; ++i)
            file += "x\n";
        // The input itself must be readable. Otherwise the write would be refused for the size of
        // the old file and the growth would go untested.
        QVERIFY(file.size() <= Profile::MaxFileSize);
        Put(path, file);
        QCOMPARE(WriteProfileString(path, "S", "k", "2"), written);
        if (!written) {
            QCOMPARE(QFileInfo(path).size(), qint64(file.size()));
            QCOMPARE(ReadProfileString(path, "S", "k", "dflt", 9), QString("1"));
            return;
        }
        QVERIFY(QFileInfo(path).size() <= Profile::MaxFileSize);
        QVERIFY(Profile::Load(path).Usable());
        QCOMPARE(ReadProfileString(path, "S", "k", "dflt", 9), QString("2"));
    }

    // The rewrite of a file the reader split in many places (copies of
    // sections and keys, deletions, new keys in old and new sections) is the
    // file as if each change had been made on its lines.
    void changesLandWhereTheyBelong()
    {
        // Works in memory only. The names differ in case on purpose: [A] and [a] are two copies of
        // one section, and writes go to the first.
        Profile p = Profile::FromBytes("top=1\n[A]\na=1\nb=2\n[B]\nb=1\n[a]\nc=3\n[C]\n");
        QVERIFY(p.Write("A", "n", "new"));
        QVERIFY(p.Write("B", "b", "9"));
        QVERIFY(p.Write("D", "d", "4"));
        QVERIFY(p.Write("A", "m", "more"));
        QVERIFY(p.Write("D", "e", "5"));
        p.DeleteKey("A", "B");
        p.DeleteSection("C");
        // The new keys n and m follow the last key of the first [A], b=2 is gone although its
        // deletion asked for "B", and [D] stands at the end with both of its keys. The second copy
        // [a] keeps its own place.
        QCOMPARE(p.ToBytes(), QByteArray("top=1\r\n\r\n[A]\r\na=1\r\nn=new\r\nm=more\r\n\r\n[B]\r\nb=9\r\n\r\n[a]\r\nc=3\r\n"
                                         "\r\n[D]\r\nd=4\r\ne=5\r\n"));
        QCOMPARE(p.Keys("a"), QStringList({"a", "n", "m"}));
        QCOMPARE(p.String("A", "c", "dflt", 9), QString("dflt"));  // only the first [A] is read
        // Deletion takes both copies. Were [a] left, HasSection would still find it and c=3 would
        // become readable.
        p.DeleteSection("a");
        QVERIFY(!p.HasSection("A"));
        QCOMPARE(p.String("A", "n", "dflt", 9), QString("dflt"));
        // Writing to a deleted section creates it anew at the end, so A now comes after D.
        QVERIFY(p.Write("A", "z", "again"));
        QCOMPARE(p.String("a", "Z", "", 9), QString("again"));
        QCOMPARE(p.Sections(), QStringList({"B", "D", "A"}));
    }

    // A save cut short by a crash where the system has no unnamed temporary
    // files leaves "pikora.ini.XXXXXX" behind; the next start removes it, and
    // nothing else.
    void leftoverSaveFilesAreRemoved()
    {
        Put(path, "[S]\nk=1\n");
        // An hour lies well in the past, so the files dated with it count as abandoned, unlike the
        // one dated now.
        const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
        const auto make = [&](const QString& name, const QDateTime& when) {
            Put(dir.filePath(name), "half");
            // The time is set after Put has written the content, because writing would move it
            // back to the present. The file must be open for setFileTime, and opening it ReadWrite
            // does not truncate it.
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
        };
        make("pikora.ini.AbCdEf", old);
        make("pikora.ini.Zx12yW", old);
        make("pikora.ini.NowNow", QDateTime::currentDateTimeUtc());  // another instance may be saving
        // The suffix has seven characters, while save files have six, so a user's own copy with
        // such a name is spared.
        make("pikora.ini.backup1", old);
        make("other.ini.AbCdEf", old);
        QVERIFY(QFile::link(path, dir.filePath("pikora.ini.LinkMe")));
        RemoveLeftoverSaveFiles(path);
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::System);
        // A plain QString sort puts upper case before lower case, which fixes the order of the
        // expected list whatever order the folder listing uses.
        left.sort();
        QCOMPARE(left, QStringList({"other.ini.AbCdEf", "pikora.ini", "pikora.ini.LinkMe", "pikora.ini.NowNow",
                                    "pikora.ini.backup1"}));
        QCOMPARE(Get(path), QByteArray("[S]\nk=1\n"));
        // init removes only pikora.ini, and later tests compare the whole folder listing, so the
        // files made here must go now.
        for (const QString& name : left)
            if (name != "pikora.ini")
                QFile::remove(dir.filePath(name));
    }

    // A save that stops at any point leaves the old file whole and no
    // temporary file behind; while it runs, the file is still the old one.
    void interruptedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("fails once the temporary file is open") << int(SaveStage::Opened);
        QTest::newRow("fails half-way through the write") << int(SaveStage::HalfWritten);
        QTest::newRow("fails at the rename") << int(SaveStage::Written);
    }
    void interruptedSaveKeepsTheOldFile()
    {
        QFETCH(int, stage);
        const QByteArray old = "[S]\r\nk=old\r\n";
        Put(path, old);
        QStringList seen;
        // The hook is called at each stage with the path of the real file, and returning false
        // makes the save stop there as if that step had failed.
        const SaveHook stopping = [&](SaveStage at, const QString& target) {
            seen << QString::number(int(at));
            // QCOMPARE leaves its function with a plain return, which does not compile in a lambda
            // that returns bool. The inner lambda returns nothing, so a mismatch is recorded and
            // the hook still answers.
            [&] { QCOMPARE(Get(target), old); }();
            return int(at) != stage;
        };
        QVERIFY(!WriteProfileString(path, "S", "k", QString(5000, 'n'), stopping));
        // This relies on the stages being numbered from 0 in the order they are reached: stopping
        // at stage n means n + 1 calls, and none after the refusal.
        QCOMPARE(seen.size(), stage + 1);
        QCOMPARE(Get(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"pikora.ini"}));

        // With true at each stage the save completes. The target still shows the old text at the
        // last call, so the new content appears only after that.
        const SaveHook watching = [&](SaveStage, const QString& target) {
            [&] { QCOMPARE(Get(target), old); }();
            return true;
        };
        QVERIFY(WriteProfileString(path, "S", "k", "new", watching));
        QCOMPARE(Get(path), QByteArray("[S]\r\nk=new\r\n"));
    }

    // A disk that fills up mid-write, for real: the file-size limit makes the
    // write of the temporary file fail.
    void fullDiskKeepsTheOldFile_data()
    {
        // Both lengths exceed the 4096-byte limit set below. The long text can fail during the
        // write itself, while the short one may sit in a buffer until it is flushed, so the writer
        // has to notice errors there too.
        QTest::addColumn<int>("length");
        QTest::newRow("longer than any write buffer") << 100000;
        QTest::newRow("shorter than a write buffer") << 5000;
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, length);
        const QByteArray old = "[S]\r\nk=old\r\n";
        Put(path, old);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the save can report.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered, so the process may raise it again without special
        // rights.
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after the limit and signal handler are restored. A
        // failing QVERIFY here would return at once and leave the later tests running under the
        // limit.
        const bool ok = WriteProfileString(path, "S", "k", QString(length, 'n'));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!ok);
        QCOMPARE(Get(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"pikora.ini"}));
    }

private:
    // One folder serves the whole run and is deleted with its contents when the test object is
    // destroyed.
    QTemporaryDir dir;
    QString path;
};

QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
