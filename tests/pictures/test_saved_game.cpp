// Saved-game files: the exact bytes written, a game in progress coming back
// unchanged, and for every damaged file the message and the board it leaves.
#include "engine/board.h"
#include "pictures/picture_loader.h"
#include "pictures/saved_game.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace pictures;

namespace {

// Adds nothing to its base. The boards are built with a pointer to a sink, and no test here looks
// at what reaches it.
class Events : public engine::NullPuzzleEvents {};

// A fixed sequence (a small linear congruential generator), so every
// scramble is the same.
class FixedRandom : public engine::IRandomSource {
public:
    std::uint32_t Next() override
    {
        // Unsigned arithmetic wraps at 2^32, so the step is well defined on overflow. From the
        // starting 7 the state becomes 3429651764 and the result 1714825882. The shift drops the
        // lowest bit, which merely alternates in such a generator, and keeps results within 0 to
        // 0x7FFFFFFF.
        Value = Value * 1103515245u + 12345u;
        return (Value >> 1) & 0x7FFFFFFF;
    }
    // Public so that a test can choose the seed. The state carries on from one scramble to the
    // next and from test to test.
    std::uint32_t Value = 7;
};

// Plays the board window's part: a picture "opens" when its file exists.
class FakeHost : public ISavedGameHost {
public:
    // Keeps references only, so the board and the prompts must outlive the host.
    FakeHost(engine::Board& board, platform::IPrompts& prompts) : Board(board), Prompts(prompts) {}
    void DropPicture() override
    {
        // Counted so that tests can demand exactly one drop for a load.
        ++Drops;
        Board.ClearPicture();
    }
    bool OpenPicture(const QString* name, bool layOut) override
    {
        // One entry for each call, in order: the name or "<null>", with " layout" added when the
        // board is to be reset. A plain "<null>" and "<null> layout" are therefore different
        // outcomes in the tests.
        Calls << (name ? *name : QString("<null>")) + (layOut ? " layout" : "");
        // Play is switched off at each open, so a test that finds NotPlaying false after a load
        // knows it was cleared later than this.
        Board.NotPlaying = true;
        bool ok = true;
        // No name and the clipboard name both succeed without a picture and without a message. Any
        // other name sets a picture size or reports the failure and makes the result false.
        if (name && *name != "[clipboard]") {
            ok = QFileInfo::exists(*name);
            if (ok)
                Board.SetPictureSize(PictureWidth, PictureHeight);
            else
                ReportUnableToOpen(Prompts, nullptr, *name);
        }
        // The reset happens whether or not the picture opened. It leaves the position that AllHome
        // checks.
        if (layOut) {
            Board.Unscramble();
            Board.LayOutPicture();
            Board.RedrawPieces();
        }
        return ok;
    }
    engine::Board& Board;
    platform::IPrompts& Prompts;
    int Drops = 0;
    QStringList Calls;
    // The size of every picture that opens: that of the games saved here.
    int PictureWidth = 600, PictureHeight = 400;
};

// Carries the same values as a saved record, 13 numbers or rectangle edges and the Shown flag, so
// equal cells mean that nothing of the record was lost. The defaulted comparison takes in every
// field.
struct Cell {
    engine::TRect Src;
    int Number, HomeX, HomeY, PosX, PosY, CellX, CellY, CellWidth, CellHeight;
    bool Shown;
    bool operator==(const Cell&) const = default;
};

// Copies the cells row by row. Boards with different numbers of pieces give lists of different
// lengths, which never compare equal.
std::vector<Cell> Cells(const engine::Board& b)
{
    std::vector<Cell> cells;
    for (int r = 0; r < b.PiecesY; ++r)
        for (int c = 0; c < b.PiecesX; ++c) {
            const engine::TTombol& t = *b.Pieces[r][c];
            cells.push_back({t.SrcRect, t.Number, t.HomeX, t.HomeY, t.PosX, t.PosY, t.CellX, t.CellY, t.CellWidth,
                             t.CellHeight, t.Shown});
        }
    return cells;
}

// Every in-play piece home and in order, as the reset leaves the board.
bool AllHome(const engine::Board& b)
{
    for (int r = 0; r < b.PiecesY; ++r)
        for (int c = 0; c < b.PiecesX; ++c) {
            const engine::TTombol& t = *b.Pieces[r][c];
            // Only a sliding board has a gap, and its cell must carry number 0 and be hidden.
            // Elsewhere numbers run from 1 along the rows: on a board 5 wide, row 1, column 2 must
            // hold 1 * 5 + 2 + 1 = 8. Shown == empty catches both a visible gap and a hidden
            // piece.
            const bool empty = b.IsSliding() && c == b.EmptyX && r == b.EmptyY;
            if (t.Number != (empty ? 0 : r * b.PiecesX + c + 1) || t.HomeX != c || t.HomeY != r || t.Shown == empty)
                return false;
        }
    return true;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as a file of no bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // WriteOnly truncates, so a damaged version fully replaces the longer file it was made from.
    // The destructor closes the file, which puts the bytes in place before the caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The bytes go through uint8_t because char may be signed and would spread its sign over the upper
// bits. The final int16_t brings back negative values: FF FF reads as -1.
int Le16(const QByteArray& b, int at) { return std::int16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8)); }
int Le32(const QByteArray& b, int at)
{
    // Assembled in unsigned arithmetic so that a top byte of 80 or more does not overflow a signed
    // shift; the sign returns with the last cast.
    return std::int32_t(std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8)
                        | (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24));
}
void Set16(QByteArray& b, int at, int v)
{
    // Stores the low 16 bits, low byte first: 300 becomes 2C 01 and -1 becomes FF FF. Anything
    // above those bits is dropped.
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

} // namespace

class SavedGameTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // One temporary folder serves all the tests and rows, so a file name used twice is overwritten
    // by the later save.
    QString Path(const QString& name) const { return Dir.filePath(name); }
    Events Sink;
    // Handed to the boards by pointer together with Sink; both are members so that they outlive
    // every board a test makes.
    FixedRandom Random;

    // A scrambled sliding game of the given size on a picture.
    std::unique_ptr<engine::Board> GameInProgress(int columns, int rows, std::uint8_t type)
    {
        // Starts at 3 x 3 and is then resized. Picture, size and type are all set before Scramble,
        // so that it shuffles the final board.
        auto b = std::make_unique<engine::Board>(3, 3, &Sink, &Random);
        b->SetPictureSize(600, 400);
        b->SetPieces(columns, rows);
        b->SetPuzzleType(type);
        b->Scramble();
        return b;
    }

    // The file a 4 x 4 numeric sliding game on its solved board is saved as.
    QByteArray SolvedNumeric4x4()
    {
        engine::Board b(4, 4, &Sink, &Random);
        // Unscramble comes after the kind is set and leaves 1 to 15 in order with the gap at row
        // 3, column 3, the layout that the damaged versions are cut from.
        b.GameKind = engine::Numeric;
        b.Unscramble();
        const QString path = Path("solved.pkr");
        testing_support::ScriptedPrompts prompts;
        // The 75 seconds come back in failures(), where they show that the header was read. A
        // failed save returns no bytes, which the size check in failures_data() catches.
        if (!SaveGame(b, prompts, nullptr, path, nullptr, 75))
            return {};
        return ReadAll(path);
    }

private slots:
    void fileSizes_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("size");
        // A file is 281 bytes of header and 35 for each cell, the gap included: 281 + 35 * 9 = 596
        // here, and 281 + 35 * 400 = 14281 for 20 x 20.
        QTest::newRow("3 x 3") << 3 << 3 << qint64(596);
        QTest::newRow("4 x 4") << 4 << 4 << qint64(841);
        QTest::newRow("20 x 20") << 20 << 20 << qint64(14281);
        QTest::newRow("7 x 3") << 7 << 3 << qint64(281 + 35 * 21);
    }

    void fileSizes()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(qint64, size);
        auto board = GameInProgress(columns, rows, engine::Sliding);
        const QString path = Path("size.pkr");
        // The name does not enter into the size, because its field has a fixed width.
        const QString name = "pic.bmp";
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*board, prompts, nullptr, path, &name, 10));
        QVERIFY(prompts.Records.empty());
        QCOMPARE(QFileInfo(path).size(), size);
    }

    void headerAndRecordBytes()
    {
        // Four columns by three rows, so that a swap of the two in the header or in the record
        // order would show.
        auto board = GameInProgress(4, 3, engine::Sliding);
        board->EmptyX = 2;  // stored as it stands
        const QString path = Path("bytes.pkr");
        const QString name = "/home/player/sunset.jpg";
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*board, prompts, nullptr, path, &name, 3 * 3600 + 25 * 60 + 7));
        const QByteArray f = ReadAll(path);
        // Header layout: magic and its zero at 0, name at 6, seconds at 261 in 32 bits, then
        // 16-bit EmptyX, EmptyY, PiecesX, PiecesY, GameKind and PuzzleType from 265 to 275, and
        // four zero bytes at 277. Records start at 281.
        QCOMPARE(f.left(6), QByteArray("PKR20\0", 6));
        QCOMPARE(f.mid(6, name.size() + 1), name.toUtf8() + '\0');
        // The rest of the field must be zeros as well: this name has 23 bytes, so 232 zeros run
        // from 29 up to the seconds at 261.
        QCOMPARE(f.mid(6 + name.size(), 255 - name.size()), QByteArray(255 - name.size(), '\0'));
        // 3:25:07 is 12307 seconds, or 0x3013, stored as 13 30 00 00.
        QCOMPARE(Le32(f, 261), 3 * 3600 + 25 * 60 + 7);
        QCOMPARE(Le16(f, 265), 2);
        QCOMPARE(Le16(f, 267), 2);
        QCOMPARE(Le16(f, 269), 4);
        QCOMPARE(Le16(f, 271), 3);
        QCOMPARE(Le16(f, 273), int(engine::Picture));
        QCOMPARE(Le16(f, 275), int(engine::Sliding));
        QCOMPARE(Le32(f, 277), 0);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                const engine::TTombol& t = *board->Pieces[r][c];
                // Records follow row by row: row 1, column 2 of this board is the seventh, at 281
                // + 35 * 6 = 491.
                const int at = 281 + 35 * (r * 4 + c);
                // This order fixes the offsets other tests write to: the slice's edges at 0 to 6,
                // Number at 8, HomeX and HomeY at 10 and 12, PosX and PosY at 14 and 16, the cell
                // rectangle from 18 to 24.
                const int expected[] = {t.SrcRect.left, t.SrcRect.top, t.SrcRect.right, t.SrcRect.bottom, t.Number,
                                        t.HomeX, t.HomeY, t.PosX, t.PosY, t.CellX, t.CellY, t.CellWidth, t.CellHeight};
                for (int i = 0; i < 13; ++i)
                    QCOMPARE(Le16(f, at + 2 * i), expected[i]);
                // The flag takes a single byte, and the last 8 bytes of the 35 are zero.
                QCOMPARE(int(f[at + 26]), t.Shown ? 1 : 0);
                QCOMPARE(f.mid(at + 27, 8), QByteArray(8, '\0'));
            }
    }

    void nameField_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("withName");
        QTest::addColumn<QByteArray>("stored");
        // Alphabet and numeric games store the word for their kind even when a picture name is
        // passed; only a picture game stores the name.
        QTest::newRow("alphabet") << int(engine::Alphabet) << true << QByteArray("Alphabet");
        QTest::newRow("numeric") << int(engine::Numeric) << true << QByteArray("Numeric");
        QTest::newRow("picture") << int(engine::Picture) << true << QByteArray("pic.bmp");
        QTest::newRow("picture without a name") << int(engine::Picture) << false << QByteArray();
    }

    void nameField()
    {
        QFETCH(int, kind);
        QFETCH(bool, withName);
        QFETCH(QByteArray, stored);
        engine::Board board(3, 3, &Sink, &Random);
        // Set directly, with no picture behind it: only the name field of the header is looked at
        // here.
        board.GameKind = std::uint8_t(kind);
        const QString name = "pic.bmp";
        const QString path = Path("name.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(board, prompts, nullptr, path, withName ? &name : nullptr, 0));
        // One byte more than the name is compared, so a longer word with the same beginning fails,
        // and an empty name is checked as a single zero.
        QCOMPARE(ReadAll(path).mid(6, stored.size() + 1), stored + '\0');
    }

    void roundTripOfAGameInProgress_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("sliding") << int(engine::Sliding);
        QTest::newRow("jigsaw") << int(engine::Jigsaw);
    }

    void roundTripOfAGameInProgress()
    {
        QFETCH(int, type);
        auto saved = GameInProgress(5, 4, std::uint8_t(type));
        const QString picture = Path("picture.bmp");
        // The contents do not matter, because FakeHost only asks whether the file exists.
        WriteAll(picture, "stand-in");
        const QString path = Path("game.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*saved, prompts, nullptr, path, &picture, 4321));

        // Begins as 3 x 3, so the 5 x 4 checked below can only have come from the file.
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        QVERIFY(prompts.Records.empty());
        QCOMPARE(game.PictureName, std::optional<QString>(picture));
        QCOMPARE(game.ElapsedSeconds, 4321);
        QCOMPARE(host.Drops, 1);
        // Opened once and without " layout": a good load restores the pieces and does not reset
        // the board.
        QCOMPARE(host.Calls, QStringList{picture});
        QVERIFY(!board.NotPlaying);
        QCOMPARE(board.PiecesX, 5);
        QCOMPARE(board.PiecesY, 4);
        QCOMPARE(board.GameKind, std::uint8_t(engine::Picture));
        QCOMPARE(board.PuzzleType, std::uint8_t(type));
        QCOMPARE(board.EmptyX, saved->EmptyX);
        QCOMPARE(board.EmptyY, saved->EmptyY);
        // The header stores only the gap's home, EmptyX and EmptyY. Where the gap is now has no
        // field of its own and must follow from the records.
        QCOMPARE(board.CurEmptyX, saved->CurEmptyX);
        QCOMPARE(board.CurEmptyY, saved->CurEmptyY);
        // A jigsaw has no gap, which the board shows as -1.
        if (type == engine::Jigsaw)
            QCOMPARE(board.CurEmptyX, -1);
        QVERIFY(Cells(board) == Cells(*saved));
        QCOMPARE(board.CountMisplaced(), saved->CountMisplaced());
    }

    void emptyCellComesBackWhereItWas()
    {
        engine::Board saved(3, 3, &Sink, &Random);
        saved.GameKind = engine::Numeric;
        // Moved before Unscramble, which puts the gap at its home. At row 2, column 1 it is away
        // from the corner, so a loader that assumed the last cell would fail.
        saved.EmptyX = 1;
        saved.EmptyY = 2;
        saved.Unscramble();
        saved.NotPlaying = false;
        const QString path = Path("empty.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(saved, prompts, nullptr, path, nullptr, 0));
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        QCOMPARE(board.CurEmptyX, 1);
        QCOMPARE(board.CurEmptyY, 2);
        QVERIFY(!game.PictureName);  // a numeric game names no picture
        // The host is called even for a game without a picture, with a null name and no reset.
        QCOMPARE(host.Calls, QStringList{"<null>"});
    }

    void alphabetGameNamesNoPicture()
    {
        // The kind is left as the constructor sets it, and the file shows it to be Alphabet.
        engine::Board saved(4, 4, &Sink, &Random);
        saved.Unscramble();
        const QString path = Path("alphabet.pkr");
        testing_support::ScriptedPrompts prompts;
        const QString name = "ignored.bmp";
        QVERIFY(SaveGame(saved, prompts, nullptr, path, &name, 5));
        QCOMPARE(ReadAll(path).mid(6, 9), QByteArray("Alphabet\0", 9));
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        QVERIFY(!game.PictureName);
        QCOMPARE(game.ElapsedSeconds, 5);
        QCOMPARE(board.GameKind, std::uint8_t(engine::Alphabet));
    }

    void deletedPictureLoadsWithoutIt()
    {
        auto saved = GameInProgress(4, 4, engine::Sliding);
        // This file is never created, so the host reports it and returns false, and the load must
        // go on regardless.
        const QString picture = Path("deleted.jpg");
        const QString path = Path("deleted.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*saved, prompts, nullptr, path, &picture, 99));
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + picture.left(50) + "."});
        // The stored name is kept although nothing opened under it, and so is the time.
        QCOMPARE(game.PictureName, std::optional<QString>(picture));
        QCOMPARE(game.ElapsedSeconds, 99);
        QVERIFY(!board.HasBitmap());
        QVERIFY(!board.NotPlaying);
        QVERIFY(Cells(board) == Cells(*saved));
    }

    // A picture that has moved: first the file of that name in the saved
    // game's folder, then what the player points at (asked again while the
    // answer does not open), else no picture; what is found is the game's
    // picture name from then on.
    void movedPictureIsLookedFor_data()
    {
        QTest::addColumn<QString>("stored");        // relative to Dir; "[clipboard]" as it is
        QTest::addColumn<bool>("besideGame");       // a picture of that file name in the game's folder
        QTest::addColumn<QStringList>("answers");   // of the finder, "-" for none; no finder when empty
        QTest::addColumn<QString>("found");         // relative to Dir; empty: restored without one
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("asked");
        const QStringList none;
        // The file beside the game is tried before the player: an answer is ready, yet asked stays
        // 0. The one message is for the stored path, which is tried first.
        QTest::newRow("beside the saved game") << "old/pic.bmp" << true << QStringList{"-"} << "games/pic.bmp" << 1 << 0;
        QTest::newRow("pointed at by the player") << "old/pic.bmp" << false << QStringList{"new/pic.bmp"}
                                                  << "new/pic.bmp" << 1 << 1;
        // Each failed open adds a message: one for the stored path and one for nowhere.bmp, while
        // the second answer opens quietly.
        QTest::newRow("a wrong answer, then the right one")
            << "old/pic.bmp" << false << QStringList{"nowhere.bmp", "new/pic.bmp"} << "new/pic.bmp" << 2 << 2;
        QTest::newRow("the player gives up") << "old/pic.bmp" << false << QStringList{"-"} << "" << 1 << 1;
        QTest::newRow("no one to ask") << "old/pic.bmp" << false << none << "" << 1 << 0;
        QTest::newRow("a Windows path of the earlier version")
            << "C:\\Pictures\\pic.bmp" << true << QStringList{"-"} << "games/pic.bmp" << 1 << 0;
        // The host accepts the clipboard name without a picture, so nothing failed and no search
        // starts, although a file and an answer are both at hand.
        QTest::newRow("a pasted picture is never looked for") << "[clipboard]" << true << QStringList{"new/pic.bmp"}
                                                              << "" << 0 << 0;
    }
    void movedPictureIsLookedFor()
    {
        QFETCH(QString, stored);
        QFETCH(bool, besideGame);
        QFETCH(QStringList, answers);
        QFETCH(QString, found);
        QFETCH(int, messages);
        QFETCH(int, asked);
        // A folder of its own for every row: a games/pic.bmp left by one row would otherwise be
        // found by the next.
        QTemporaryDir root;
        const auto at = [&](const QString& name) { return root.filePath(name); };
        QVERIFY(QDir(root.path()).mkpath("games") && QDir(root.path()).mkpath("new"));
        // Present in every row, so in the rows that end without a picture it must stay unfound
        // unless the player names it. The old folder is never made, so a stored path there cannot
        // open.
        WriteAll(at("new/pic.bmp"), "picture");
        if (besideGame)
            WriteAll(at("games/pic.bmp"), "picture");
        // The clipboard name and the Windows path are stored literally; the others become full
        // paths inside this row's folder.
        const QString name = stored.startsWith('[') || stored.contains('\\') ? stored : at(stored);
        auto saved = GameInProgress(4, 4, engine::Sliding);
        const QString path = at("games/moved.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*saved, prompts, nullptr, path, &name, 12));

        int calls = 0;
        // Stays empty when the row has no answers, which is how LoadGame is told that there is no
        // one to ask.
        PictureFinder finder;
        if (!answers.isEmpty())
            finder = [&](const QString& storedName, const QString& folder) -> std::optional<QString> {
                // QCOMPARE returns without a value when it fails, which does not compile in a
                // lambda that returns an optional. The inner void lambda takes that return; the
                // failure is still recorded and the finder goes on to answer.
                [&] {
                    QCOMPARE(storedName, name);
                    QCOMPARE(folder, at("games"));
                }();
                // The count rises only when an answer is used. With two answers the first call
                // takes index 0 and the second index 1, leaving 2. Giving up with "-" also counts
                // as being asked, but a call past the end of the list does not.
                if (calls >= answers.size() || answers[calls++] == "-")
                    return std::nullopt;
                return at(answers[calls - 1]);
            };
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host, finder);
        QCOMPARE(calls, asked);
        QCOMPARE(prompts.Messages().size(), messages);
        // Only the first message is compared: it names the stored path, whatever the player
        // answered later.
        if (messages > 0)
            QCOMPARE(prompts.Messages().front(), "Unable to open " + name.left(50) + ".");
        // A picture found elsewhere replaces the stored name; when none is found the stored one
        // stays.
        QCOMPARE(game.PictureName, std::optional<QString>(found.isEmpty() ? name : at(found)));
        QCOMPARE(board.HasBitmap(), !found.isEmpty());
        QVERIFY(!board.NotPlaying);
        QVERIFY(Cells(board) == Cells(*saved));
        QCOMPARE(game.ElapsedSeconds, 12);
    }

    // A damaged game is not worth looking for: the records are judged
    // before anyone is asked, and the messages are the reader's own.
    void damagedGameSendsNobodyLooking()
    {
        auto saved = GameInProgress(4, 4, engine::Sliding);
        const QString picture = Path("gone/pic.bmp"), path = Path("damaged-moved.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*saved, prompts, nullptr, path, &picture, 3));
        // Removes exactly the last record, 841 to 806 bytes, and leaves the header and the other
        // 15 whole.
        WriteAll(path, ReadAll(path).chopped(35));
        int asked = 0;
        const PictureFinder finder = [&](const QString&, const QString&) -> std::optional<QString> {
            ++asked;
            return std::nullopt;
        };
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host, finder);
        QCOMPARE(asked, 0);
        // The order shows the sequence of the load: the picture is tried first, then the records
        // are judged, and only after that would the finder be called.
        QCOMPARE(prompts.Messages(), (QStringList{"Unable to open " + picture.left(50) + ".", "This file may be corrupted."}));
        QVERIFY(!game.PictureName);
        QVERIFY(board.NotPlaying);
    }

    void clipboardPictureLoadsWithoutIt()
    {
        auto saved = GameInProgress(3, 3, engine::Jigsaw);
        const QString clipboard = "[clipboard]";
        const QString path = Path("clipboard.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*saved, prompts, nullptr, path, &clipboard, 1));
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        // Unlike a deleted file, a pasted picture is no failure to report; the game simply comes
        // back without one.
        QVERIFY(prompts.Records.empty());
        QCOMPARE(game.PictureName, std::optional<QString>(clipboard));
        QVERIFY(!board.HasBitmap());
        QVERIFY(Cells(board) == Cells(*saved));
    }

    // Files damaged in one way each. "before": the failure comes before the
    // header is taken, so the board keeps its own 5 x 4 numeric jigsaw
    // board; otherwise it takes the header's 4 x 4 numeric sliding board.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("before");
        const QByteArray good = SolvedNumeric4x4();
        // The rows below write at fixed offsets, so the base must have its full 281 + 35 * 16
        // bytes.
        QCOMPARE(good.size(), 841);
        const QString corrupted = "This file may be corrupted.";
        // Works on a copy, so each row differs from the good file in a single 16-bit field.
        auto bent = [&](int at, int value) {
            QByteArray b = good;
            Set16(b, at, value);
            return b;
        };
        // Byte offset of a record's field on the 4 x 4 board: row 1, column 2, PosX is 281 + 35 *
        // 6 + 14 = 505.
        auto record = [](int row, int column, int field) { return 281 + 35 * (row * 4 + column) + field; };

        QTest::newRow("empty file") << QByteArray() << "Unable to read the file." << true;
        // One byte short of a header.
        QTest::newRow("280 bytes") << good.left(280) << "Unable to read the file." << true;
        {
            QByteArray b = good;
            b[5] = '!';
            QTest::newRow("magic without its zero") << b << "This is not a Pikora file." << true;
            b = good;
            b[4] = '1';
            QTest::newRow("PKR21") << b << "This is not a Pikora file." << true;
        }
        // The header is complete and valid here, so the board has already become 4 x 4 when the
        // missing records are noticed.
        QTest::newRow("header only") << good.left(281) << corrupted << false;
        QTest::newRow("last record short") << good.chopped(1) << corrupted << false;
        QTest::newRow("a record missing") << good.chopped(35) << corrupted << false;
        // 2 and 21 lie just outside the sizes 3 and 20, which reachablePositionsLoad() loads.
        for (int v : {2, 21, 0, -1, 300})
            QTest::newRow(qPrintable(QString("PiecesX %1").arg(v))) << bent(269, v) << corrupted << true;
        for (int v : {2, 21})
            QTest::newRow(qPrintable(QString("PiecesY %1").arg(v))) << bent(271, v) << corrupted << true;
        // Columns run from 0 to 3 here, so 4 is the first one outside.
        QTest::newRow("EmptyX outside") << bent(265, 4) << corrupted << true;
        QTest::newRow("EmptyX negative") << bent(265, -1) << corrupted << true;
        QTest::newRow("EmptyY outside") << bent(267, 4) << corrupted << true;
        QTest::newRow("GameKind 0") << bent(273, 0) << corrupted << true;
        QTest::newRow("GameKind 4") << bent(273, 4) << corrupted << true;
        QTest::newRow("PuzzleType 0") << bent(275, 0) << corrupted << true;
        QTest::newRow("PuzzleType 3") << bent(275, 3) << corrupted << true;
        auto timed = [&](qint64 seconds) {
            QByteArray b = good;
            for (int i = 0; i < 4; ++i)
                b[261 + i] = char((quint64(seconds) >> (8 * i)) & 0xFF);
            return b;
        };
        // The clock counts milliseconds in 32 bits: 4294967 seconds is the
        // most it can start from.
        for (qint64 v : {qint64(-1), qint64(INT_MIN), qint64(4294968), qint64(INT_MAX)})
            QTest::newRow(qPrintable(QString("elapsed %1").arg(v))) << timed(v) << corrupted << true;
        // Row 0, column 1 holds piece 2. Made into 1 it repeats its neighbour, and made into 0
        // below it is a second gap beside the one at row 3, column 3.
        QTest::newRow("number repeated") << bent(record(0, 1, 8), 1) << corrupted << false;
        QTest::newRow("number past the board") << bent(record(0, 1, 8), 17) << corrupted << false;
        QTest::newRow("negative number") << bent(record(0, 1, 8), -2) << corrupted << false;
        QTest::newRow("two empty cells") << bent(record(0, 1, 8), 0) << corrupted << false;
        // The piece of the empty cell's home (16) must not exist.
        QTest::newRow("no empty cell") << bent(record(3, 3, 8), 16) << corrupted << false;
        QTest::newRow("PosX off its slot") << bent(record(1, 2, 14), 3) << corrupted << false;
        QTest::newRow("PosY off its slot") << bent(record(1, 2, 16), 0) << corrupted << false;
        QTest::newRow("home right of the board") << bent(record(0, 1, 10), 4) << corrupted << false;
        QTest::newRow("home below the board") << bent(record(2, 0, 12), 4) << corrupted << false;
        QTest::newRow("empty cell's home outside") << bent(record(3, 3, 10), -1) << corrupted << false;
        // HomeX 2 is on the board but belongs to piece 3, so a range check alone would let it
        // through.
        QTest::newRow("home apart from its number") << bent(record(0, 1, 10), 2) << corrupted << false;
        {
            // Pieces 1 and 2 change places, homes and all: an odd permutation
            // with the empty cell at home, which no sliding reaches.
            QByteArray b = bent(record(0, 0, 8), 2);
            // HomeY is 0 for both pieces and needs no change. Numbers and homes still agree in
            // each record, so only the parity of the whole position can give this file away.
            Set16(b, record(0, 0, 10), 1);
            Set16(b, record(0, 1, 8), 1);
            Set16(b, record(0, 1, 10), 0);
            QTest::newRow("sliding position no move reaches") << b << corrupted << false;
        }
        {
            // A jigsaw board has no empty cell.
            QByteArray b = bent(275, engine::Jigsaw);
            // Only the type changes; the record with number 0 is what makes the file wrong.
            QTest::newRow("jigsaw with an empty cell") << b << corrupted << false;
        }
    }

    // Two swapped pieces are a fair jigsaw position, and the parity rule
    // accepts every position slides reach, wherever the empty cell's home.
    void reachablePositionsLoad_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<int>("emptyY");
        QTest::newRow("3 x 3, corner") << 3 << 3 << 2 << 2;
        QTest::newRow("4 x 4, top left") << 4 << 4 << 0 << 0;
        QTest::newRow("5 x 3, inside") << 5 << 3 << 2 << 1;
        QTest::newRow("3 x 20, edge") << 3 << 20 << 0 << 11;
        QTest::newRow("20 x 20, inside") << 20 << 20 << 13 << 6;
    }
    void reachablePositionsLoad()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, emptyX);
        QFETCH(int, emptyY);
        testing_support::ScriptedPrompts prompts;
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            // Seeded anew for each game, so a row's five scrambles do not depend on which tests
            // ran before.
            Random.Value = seed;
            engine::Board saved(columns, rows, &Sink, &Random);
            saved.GameKind = engine::Numeric;
            saved.SetPieces(columns, rows);
            // Set before Unscramble, which places the gap there, and before Scramble, which moves
            // it away from that home.
            saved.EmptyX = emptyX;
            saved.EmptyY = emptyY;
            saved.Unscramble();
            saved.Scramble();
            const QString path = Path("reachable.pkr");
            QVERIFY(SaveGame(saved, prompts, nullptr, path, nullptr, 3));
            engine::Board board(3, 3, &Sink, &Random);
            FakeHost host(board, prompts);
            LoadGame(board, prompts, nullptr, path, host);
            // Puts the messages into the test's output, since the seed and position alone would
            // not tell which rule refused the file.
            QVERIFY2(prompts.Messages().isEmpty(), qPrintable(prompts.Messages().join(' ')));
            QVERIFY(!board.NotPlaying);
            QVERIFY(Cells(board) == Cells(saved));
        }
        QByteArray jigsaw = SolvedNumeric4x4();
        Set16(jigsaw, 275, engine::Jigsaw);
        for (int c = 0; c < 4; ++c) {
            const int at = 281 + 35 * (12 + c);
            // The last row already holds 13, 14 and 15, so these writes change only its fourth
            // record, from 0 to 16. That gives the jigsaw a piece in every cell.
            Set16(jigsaw, at + 8, c == 3 ? 16 : 13 + c);  // the empty cell becomes piece 16
        }
        // The same exchange of pieces 1 and 2 that failures_data() has refused as a sliding game.
        // Jigsaw pieces may be swapped freely, so here it must load.
        Set16(jigsaw, 281 + 8, 2);
        Set16(jigsaw, 281 + 10, 1);
        Set16(jigsaw, 281 + 35 + 8, 1);
        Set16(jigsaw, 281 + 35 + 10, 0);
        const QString path = Path("swapped.pkr");
        WriteAll(path, jigsaw);
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        LoadGame(board, prompts, nullptr, path, host);
        QVERIFY(prompts.Messages().isEmpty());
        QCOMPARE(board.Pieces[0][0]->Number, 2);
        QVERIFY(!board.NotPlaying);
    }

    void failures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, before);
        const QString path = Path("damaged.pkr");
        WriteAll(path, bytes);

        // Differs from the file in width and type, 5 against 4 columns and jigsaw against sliding,
        // so the checks below can tell whether the header was taken. The height is 4 in both.
        auto board = GameInProgress(5, 4, engine::Jigsaw);
        board->SetGameKind(engine::Numeric);
        testing_support::ScriptedPrompts prompts;
        FakeHost host(*board, prompts);
        const LoadedGame game = LoadGame(*board, prompts, nullptr, path, host);
        QCOMPARE(prompts.Messages(), QStringList{message});
        QCOMPARE(prompts.Records[0].caption, QString("Pikora"));
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
        QVERIFY(!game.PictureName);
        // The time belongs to the header: 75 once that is accepted, 0 when the failure comes
        // earlier.
        QCOMPARE(game.ElapsedSeconds, before ? 0 : 75);
        QVERIFY(board->NotPlaying);
        QVERIFY(!board->HasBitmap());
        QCOMPARE(host.Drops, 1);
        // Whatever was opened before, the last thing a failed load asks for is a reset without a
        // picture.
        QCOMPARE(host.Calls.last(), QString("<null> layout"));
        QCOMPARE(board->PiecesX, before ? 5 : 4);
        QCOMPARE(board->PiecesY, 4);
        // Read from the bytes because one row changes the type to jigsaw. The byte is looked at
        // only when the header was taken, as the empty file has none at that offset.
        QCOMPARE(board->PuzzleType, std::uint8_t(before ? int(engine::Jigsaw) : int(bytes[275])));
        QCOMPARE(board->GameKind, std::uint8_t(engine::Numeric));
        QVERIFY(AllHome(*board));
    }

    // Both ends of the clock's range load.
    void elapsedTimesTheClockCanShow()
    {
        // 4294967 seconds are 4294967000 milliseconds, still below 2^32 = 4294967296; one second
        // more would be 4294968000 and no longer fit.
        for (const int seconds : {0, 4294967}) {
            QByteArray bytes = SolvedNumeric4x4();
            for (int i = 0; i < 4; ++i)
                bytes[261 + i] = char((quint32(seconds) >> (8 * i)) & 0xFF);
            const QString path = Path("timed.pkr");
            WriteAll(path, bytes);
            engine::Board board(3, 3, &Sink, &Random);
            testing_support::ScriptedPrompts prompts;
            FakeHost host(board, prompts);
            const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
            QVERIFY(prompts.Messages().isEmpty());
            QCOMPARE(game.ElapsedSeconds, seconds);
            QVERIFY(!board.NotPlaying);
        }
    }

    // A picture game's slices must lie inside its picture (600 x 400 here)
    // once it is back; without its picture only their order is judged.
    void slicesOutsideThePicture_data()
    {
        QTest::addColumn<int>("field");  // 0 left, 2 top, 4 right, 6 bottom
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("pictureThere");
        QTest::addColumn<bool>("loads");
        // An edge equal to the picture's width is allowed, so 601 is the first value refused.
        QTest::newRow("right at the picture's edge") << 4 << 600 << true << true;
        QTest::newRow("right past the picture") << 4 << 601 << true << false;
        QTest::newRow("bottom past the picture") << 6 << 401 << true << false;
        QTest::newRow("far outside") << 4 << 32767 << true << false;
        QTest::newRow("left negative") << 0 << -5 << true << false;
        QTest::newRow("top negative") << 2 << -1 << true << false;
        // INT_MIN: one less than the opposite edge (left for right, top for bottom).
        QTest::newRow("right before left") << 4 << INT_MIN << true << false;
        QTest::newRow("bottom before top") << 6 << INT_MIN << true << false;
        // With no picture there is no width to measure against, so 601 passes. A negative edge, in
        // the next row, is refused all the same.
        QTest::newRow("past a picture that is gone") << 4 << 601 << false << true;
        QTest::newRow("negative, picture gone") << 0 << -5 << false << false;
    }
    void slicesOutsideThePicture()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(bool, pictureThere);
        QFETCH(bool, loads);
        // A jigsaw has no gap, so the record changed below holds a real piece however the board
        // was scrambled.
        auto saved = GameInProgress(4, 4, engine::Jigsaw);
        const QString picture = Path(pictureThere ? "slices.bmp" : "no-slices.bmp");
        if (pictureThere)
            WriteAll(picture, "stand-in");
        const QString path = Path("slices.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*saved, prompts, nullptr, path, &picture, 8));
        QByteArray bytes = ReadAll(path);
        // The sixth record, at 281 + 175 = 456.
        const int record = 281 + 35 * 5;  // row 1, column 1
        // Worked out only now, because the slice in this record depends on the scramble. Going
        // back 4 bytes leads from right to left and from bottom to top, so a left edge of 150
        // would give a right edge of 149.
        if (value == INT_MIN)
            value = Le16(bytes, record + field - 4) - 1;
        Set16(bytes, record + field, value);
        WriteAll(path, bytes);

        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        QStringList expected;
        // The missing picture is reported in either case, and always before the verdict on the
        // records.
        if (!pictureThere)
            expected << "Unable to open " + picture.left(50) + ".";
        if (!loads)
            expected << "This file may be corrupted.";
        QCOMPARE(prompts.Messages(), expected);
        QCOMPARE(board.NotPlaying, !loads);
        QCOMPARE(game.PictureName.has_value(), loads);
        if (!loads)
            QVERIFY(AllHome(board));
    }

    void missingFile()
    {
        auto board = GameInProgress(5, 4, engine::Sliding);
        testing_support::ScriptedPrompts prompts;
        FakeHost host(*board, prompts);
        // The folder does not exist either. Its long name takes the path past the 50 characters
        // that the message shows.
        const QString path = Path("a folder name long enough to be cut/missing.pkr");
        const LoadedGame game = LoadGame(*board, prompts, nullptr, path, host);
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + path.left(50) + "."});
        QVERIFY(!game.PictureName);
        QCOMPARE(game.ElapsedSeconds, 0);
        // No picture is asked for, only the reset, and the board keeps its own size.
        QCOMPARE(host.Calls, QStringList{"<null> layout"});
        QCOMPARE(board->PiecesX, 5);
        QVERIFY(board->NotPlaying);
        QVERIFY(AllHome(*board));
    }

    void saveRefusesNamesThatDoNotFit()
    {
        auto board = GameInProgress(3, 3, engine::Sliding);
        const QString path = Path("long.pkr");
        testing_support::ScriptedPrompts prompts;
        // The field has 255 bytes and needs one for the closing zero, so 254 is the longest name:
        // the slash and 253 letters. One letter more fills the field and leaves no room for the
        // zero.
        const QString fits = "/" + QString(253, 'a');
        QVERIFY(SaveGame(*board, prompts, nullptr, path, &fits, 0));
        const QByteArray earlier = ReadAll(path);
        QCOMPARE(earlier.mid(6, 255), fits.toUtf8() + '\0');

        const QString tooLong = "/" + QString(254, 'a');
        QVERIFY(!SaveGame(*board, prompts, nullptr, path, &tooLong, 0));
        QCOMPARE(prompts.Messages(), QStringList{"Unable to save the game."});
        QCOMPARE(prompts.Records[0].icon, platform::MsgIcon::Error);
        // The refused save must leave the earlier game at the same path byte for byte.
        QCOMPARE(ReadAll(path), earlier);
    }

    void saveWhereNoFileCanBeMade()
    {
        auto board = GameInProgress(3, 3, engine::Sliding);
        // A plain file used as a folder makes the path impossible for any user, the superuser
        // included, so this test needs no skip.
        const QString notAFolder = Path("plain-file");
        WriteAll(notAFolder, "x");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!SaveGame(*board, prompts, nullptr, notAFolder + "/game.pkr", nullptr, 0));
        QCOMPARE(prompts.Messages(), QStringList{"Unable to save the game."});
    }

    // A folder that takes no new file while its game file may still be
    // rewritten: the save goes into the file itself.
    void saveOverAFileInAFolderThatTakesNoNewFile()
    {
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(QDir(Dir.path()).mkpath("locked"));
        const QString folder = Path("locked"), path = folder + "/game.pkr";
        auto board = GameInProgress(4, 4, engine::Sliding);
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*board, prompts, nullptr, path, nullptr, 1));
        const QByteArray first = ReadAll(path);
        const auto all = QFile::permissions(folder);
        // Without write permission on the folder no entry can be added or renamed, while writing
        // to the existing file depends on that file's own permissions.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const bool saved = SaveGame(*board, prompts, nullptr, path, nullptr, 77);
        // Restored before the first check, since a failing QVERIFY returns at once and would leave
        // the folder locked when the temporary directory is to be removed.
        QFile::setPermissions(folder, all);
        QVERIFY(saved);
        QVERIFY(prompts.Messages().isEmpty());
        QCOMPARE(ReadAll(path).size(), 841);
        QVERIFY(ReadAll(path) != first);  // the new time is in it
    }

    void failedWriteKeepsTheEarlierFile()
    {
        auto board = GameInProgress(20, 20, engine::Sliding);
        const QString path = Path("earlier.pkr");
        testing_support::ScriptedPrompts prompts;
        QVERIFY(SaveGame(*board, prompts, nullptr, path, nullptr, 1));
        const QByteArray earlier = ReadAll(path);
        // Changes the pieces, and the time goes from 1 to 2, so a file that was even partly
        // rewritten would differ from the earlier bytes.
        board->Scramble();

        // Files may not grow past 1000 bytes for a moment: the 14281 bytes
        // of the new save cannot all be written.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error that SaveGame can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // A copy, so the hard limit stays as it was and the soft one can be raised again without
        // privileges.
        rlimit small = old;
        small.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = SaveGame(*board, prompts, nullptr, path, nullptr, 2);
        // Limit and handler go back before any check can return early; otherwise the remaining
        // tests and the log would run under the 1000-byte limit.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QCOMPARE(prompts.Messages(), QStringList{"Unable to write to the file."});
        QCOMPARE(ReadAll(path), earlier);
        // The pattern and the Hidden flag also match leftovers whose names begin with the game's,
        // so a half-written helper file of that kind would show up here.
        QCOMPARE(QDir(Dir.path()).entryList({"earlier.pkr*"}, QDir::Files | QDir::Hidden), QStringList{"earlier.pkr"});
    }
};

QTEST_GUILESS_MAIN(SavedGameTest)
#include "test_saved_game.moc"
