// The kept game's side file: the state round trip and its bytes, every kind
// of damage or mismatch refused, and on real files a kept game that comes
// back with its moves, past, help marks and long picture path; without a
// sound side file of its own it comes back as a loaded game does.
#include "engine/board.h"
#include "pictures/kept_game_state.h"
#include "pictures/picture_loader.h"
#include "platform/profile.h"
#include "support/files.h"
#include "support/scripted_prompts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace pictures;
using testing_support::Get;
using testing_support::Put;

namespace {

// Takes the events of the boards in these tests and adds no reaction of its own.
class Events : public engine::NullPuzzleEvents {
public:
};

// A picture "opens" when its file exists; every picture is 600 x 400.
class FakeHost : public ISavedGameHost {
public:
    // Keeps references, so the board and the prompts have to outlive the host.
    FakeHost(engine::Board& board, platform::IPrompts& prompts) : Board(board), Prompts(prompts) {}
    void DropPicture() override { Board.ClearPicture(); }
    bool OpenPicture(const QString* name, bool layOut) override
    {
        // Set before anything else, even when the picture opens: a resume that succeeds has to
        // clear it again, which the tests check.
        Board.NotPlaying = true;
        bool ok = true;
        if (name) {
            // Noted before the existence check, so failed attempts are recorded too.
            Opened << *name;
            ok = QFileInfo::exists(*name);
            if (ok)
                Board.SetPictureSize(600, 400);
            else
                ReportUnableToOpen(Prompts, nullptr, *name);
        }
        // Independent of the outcome above: the board is laid out when asked, also with no name or
        // with a picture that did not open.
        if (layOut) {
            Board.Unscramble();
            Board.LayOutPicture();
            Board.RedrawPieces();
        }
        return ok;
    }
    engine::Board& Board;
    platform::IPrompts& Prompts;
    QStringList Opened;
};

// Overwrites four bytes in place, low byte first: 40000 is 0x9C40 and becomes 40 9C 00 00. The
// array must already reach past at + 3, since nothing is inserted.
void PutLe32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Puts the closing hash right again after an edit, so the check behind it
// is the one tried.
QByteArray Resealed(QByteArray b)
{
    // The last 32 bytes are a SHA-256 over all that stands before them, so the old one has to go
    // before the new one is computed.
    b.chop(32);
    return b + QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

// In front of the payload stand the 8-byte mark, the version at 8, the payload size at 12 and 32
// more bytes from 16. With the closing hash, a file is 80 bytes longer than its payload.
constexpr int PayloadAt = 48;

} // namespace

// Played makes a game with a past, and the tests either encode its state in memory or keep and
// resume it on real files through FakeHost. The boards hold pointers to Sink and Random, which as
// members outlive them. The temporary folder is shared too, so tests that keep a game use their
// own file name for it.
class KeptGameStateTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    Events Sink;
    engine::ClockSeededRandom Random{3};

    // A sliding 4 x 4 picture game with a few moves made and one undone.
    std::unique_ptr<engine::Board> Played(std::uint8_t type = engine::Sliding)
    {
        auto b = std::make_unique<engine::Board>(4, 4, &Sink, &Random);
        b->SetPictureSize(600, 400);
        b->SetPieces(4, 4);
        b->SetPuzzleType(type);
        b->Scramble();
        for (int i = 0; i < 6; ++i) {
            // Even passes move a piece up or down, odd ones left or right, so no move simply takes
            // back the one before it.
            if (b->IsSliding()) {
                // A direction is the way the piece travels into the empty cell. With the empty
                // cell in column 0 there is no piece on its left to move right, so the one on its
                // right moves left; rows work likewise. Each key press therefore makes a real
                // move.
                b->KeyMove(i % 2 ? (b->CurEmptyX > 0 ? engine::Direction::Right : engine::Direction::Left)
                                 : (b->CurEmptyY > 0 ? engine::Direction::Down : engine::Direction::Up));
            } else {
                // Other games are played by naming pieces: pass 0 names Pieces[0][0] and then
                // Pieces[3][1].
                b->MovePiece(b->Pieces[i % 4][0]);
                b->MovePiece(b->Pieces[3][(i + 1) % 4]);
            }
        }
        // Leaves a move to redo as well as moves to undo, so a restored past has to keep its
        // position and not just its list.
        b->Undo();
        return b;
    }

    // Fills in the history alone. The picture name stays empty, and the offsets in
    // soundHashesButBadFields_data count on that.
    KeptGameState StateOf(const engine::Board& b)
    {
        KeptGameState s;
        s.History = engine::RecordHistory(b.History);
        return s;
    }

private slots:
    void roundTrip()
    {
        auto b = Played();
        KeptGameState state = StateOf(*b);
        // Values away from the defaults, so a field lost on the way shows in the comparison.
        state.History.HelpUsed = true;
        state.SolveUsed = true;
        // Each é takes two bytes in UTF-8, so the 307 characters are 607 bytes: a mix-up of
        // characters and bytes would cut or spoil the name.
        state.PictureName = "/a/" + QString(300, u'\u00e9') + ".jpg";
        const QByteArray kept = "the kept game's bytes";
        const QByteArray bytes = EncodeKeptGameState(state, kept);
        QCOMPARE(bytes.left(8), QByteArray("PKRSTATE"));
        QCOMPARE(DecodeKeptGameState(bytes, kept), std::optional<KeptGameState>(state));
        // The state with nothing in it must also survive, and come back as a state rather than as
        // a refusal.
        QCOMPARE(DecodeKeptGameState(EncodeKeptGameState(KeptGameState{}, kept), kept),
                 std::optional<KeptGameState>(KeptGameState{}));
    }

    // Damage anywhere, a file cut short or grown, and the side file of
    // another kept game: all ignored.
    void damagedOrForeignFilesAreRefused()
    {
        auto b = Played();
        KeptGameState state = StateOf(*b);
        state.PictureName = "/pictures/p.jpg";
        const QByteArray kept = "kept", good = EncodeKeptGameState(state, kept);
        QVERIFY(DecodeKeptGameState(good, kept));
        // The side file is untouched here; the bytes of the kept game it is checked against have
        // changed.
        QVERIFY(!DecodeKeptGameState(good, "kept, but rewritten since"));
        QVERIFY(!DecodeKeptGameState(QByteArray(), kept));
        // Lengths 0, 7, 14 and so on, always short of the whole file, so cuts fall within the
        // header, the payload and the closing hash.
        for (qsizetype cut = 0; cut < good.size(); cut += 7)
            QVERIFY2(!DecodeKeptGameState(good.left(cut), kept), qPrintable(QString("cut at %1").arg(cut)));
        QVERIFY(!DecodeKeptGameState(good + '\0', kept));
        for (qsizetype at = 0; at < good.size(); ++at) {
            QByteArray bent = good;
            // Flipping one bit always changes the byte. The loop runs to the very end, so the
            // closing hash itself is damaged as well.
            bent[at] = char(bent[at] ^ 0x10);
            QVERIFY2(!DecodeKeptGameState(bent, kept), qPrintable(QString("byte %1").arg(at)));
        }
    }

    // Fields bent with the closing hash made right again: each is refused
    // for what it says, without reading or allocating past the file.
    void soundHashesButBadFields_data()
    {
        // Each row carries a function that edits a good file; the test seals the result
        // afterwards, so the rows need not care about the hash.
        QTest::addColumn<std::function<QByteArray(QByteArray)>>("bend");
        using Bend = std::function<QByteArray(QByteArray)>;
        QTest::newRow("version 2") << Bend([](QByteArray b) { PutLe32(b, 8, 2); return b; });
        // The whole file's size is 80 more than the true payload size, so the payload would run
        // past the end.
        QTest::newRow("payload size past the file") << Bend([](QByteArray b) { PutLe32(b, 12, quint32(b.size())); return b; });
        // Adding the 80 bytes of header and hash in 32 bits would wrap round to 64, which looks
        // like a size that fits.
        QTest::newRow("payload size huge") << Bend([](QByteArray b) { PutLe32(b, 12, 0xFFFFFFF0u); return b; });
        QTest::newRow("unknown flag") << Bend([](QByteArray b) { PutLe32(b, PayloadAt, 4); return b; });
        // 0x80000000 is one more than the largest 32-bit int and would turn negative if simply
        // converted.
        QTest::newRow("move count past int") << Bend([](QByteArray b) { PutLe32(b, PayloadAt + 4, 0x80000000u); return b; });
        // 4000 is still a possible path length on Linux, where the limit is 4096, so this has to
        // be caught by the bytes that are left; 5000 in the next row is over that limit.
        QTest::newRow("name longer than the file") << Bend([](QByteArray b) { PutLe32(b, PayloadAt + 8, 4000); return b; });
        QTest::newRow("name longer than any path") << Bend([](QByteArray b) { PutLe32(b, PayloadAt + 8, 5000); return b; });
        // With the empty name of these states: the moves' count follows.
        QTest::newRow("moves past the limit") << Bend([](QByteArray b) { PutLe32(b, PayloadAt + 12, 40000); return b; });
        QTest::newRow("more moves than bytes") << Bend([](QByteArray b) { PutLe32(b, PayloadAt + 12, 30000); return b; });
        // The game behind these states has at most six moves, so 99 of them cannot be done.
        QTest::newRow("more done than moves") << Bend([](QByteArray b) { PutLe32(b, PayloadAt + 16, 99); return b; });
        QTest::newRow("a move of no change") << Bend([](QByteArray b) {
            // The first move starts at payload offset 20, after five 32-bit fields and the empty
            // name. Its number of changes is the 16-bit value 8 bytes into it.
            b[PayloadAt + 20 + 8] = 0;
            b[PayloadAt + 20 + 9] = 0;
            return b;
        });
        QTest::newRow("a move of more changes than cells") << Bend([](QByteArray b) {
            // Low byte first, 0x91 and 1 make 0x0191, which is 401 changes, against 16 cells on
            // the board played here.
            b[PayloadAt + 20 + 8] = char(0x91);
            b[PayloadAt + 20 + 9] = 1;
            return b;
        });
        QTest::newRow("bytes after the last move") << Bend([](QByteArray b) {
            // The extra byte goes in before the closing hash and the payload size is raised to
            // match: a file of 200 bytes becomes 201 with a payload of 121. Size and hash then
            // agree, and just the spare byte is left to object to.
            b.insert(b.size() - 32, "x");
            PutLe32(b, 12, quint32(b.size() - 48 - 32));
            return b;
        });
    }
    void soundHashesButBadFields()
    {
        QFETCH(std::function<QByteArray(QByteArray)>, bend);
        auto b = Played();
        const QByteArray kept = "kept", good = EncodeKeptGameState(StateOf(*b), kept);
        // The unbent file sealed the same way must pass, or the refusal below could come from the
        // sealing itself.
        QVERIFY(DecodeKeptGameState(Resealed(good), kept));
        QVERIFY(!DecodeKeptGameState(Resealed(bend(good)), kept));
    }

    // A past longer than a side file holds keeps its newest moves.
    void aPastTooLongIsCutNotRefused()
    {
        KeptGameState state;
        engine::RecordedMove move;
        // One change is the least a move may have; a move without any would be refused on reading.
        move.Changes.resize(1);
        state.History.Moves.assign(engine::HistoryRecord::MaxMoves + 9, move);
        state.History.Done = state.History.Moves.size();
        state.History.MoveCount = int(state.History.Moves.size());
        const QByteArray bytes = EncodeKeptGameState(state, "k");
        QVERIFY(bytes.size() <= 48 + MaxPayloadSize + 32);
        const auto back = DecodeKeptGameState(bytes, "k");
        QVERIFY(back);
        // The nine moves over the limit are gone from the past, but the player's move count still
        // includes them.
        QCOMPARE(back->History.Moves.size(), engine::HistoryRecord::MaxMoves);
        QCOMPARE(back->History.MoveCount, int(engine::HistoryRecord::MaxMoves + 9));
    }

    void sideFileIsNamedAfterTheKeptGame()
    {
        QCOMPARE(KeptGameStatePath("/data/pikora/resume.pkr"), QString("/data/pikora/resume.state"));
        // A name without the .pkr ending gets .state added rather than swapped in, so here the
        // side file cannot fall on the kept game itself.
        QCOMPARE(KeptGameStatePath("/data/x.state"), QString("/data/x.state.state"));
    }

    void longPicturePathsAreCutForTheHeader()
    {
        QCOMPARE(HeaderPictureName("/short/p.jpg"), QString("/short/p.jpg"));
        // 311 bytes in all. The folders are given up first, and the file name that remains is
        // short enough to stay whole.
        const QString longPath = "/" + QString(300, 'd') + "/photo.jpg";
        QVERIFY(!FitsHeader(longPath));
        QCOMPARE(HeaderPictureName(longPath), QString("photo.jpg"));
        const QString longName = "/p/" + QString(200, u'\u00e9') + ".jpg";  // 404 bytes of UTF-8
        const QString cut = HeaderPictureName(longName);
        QVERIFY(FitsHeader(cut));
        // The cut must not drop more than it has to. With two-byte letters it may end a byte short
        // of the limit to avoid splitting one.
        QVERIFY(QFile::encodeName(cut).size() >= 253);
        // mid(3) skips "/p/", so the cut name has to be the beginning of the file name; half a
        // letter at its end would not match.
        QVERIFY(longName.mid(3).startsWith(cut));
    }

    // On real files: kept, then resumed on a fresh board with everything.
    void keptGameComesBackWithEverything_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("longPath");
        QTest::newRow("sliding") << int(engine::Sliding) << false;
        QTest::newRow("jigsaw") << int(engine::Jigsaw) << false;
        QTest::newRow("a picture path the header cannot hold") << int(engine::Sliding) << true;
    }
    void keptGameComesBackWithEverything()
    {
        QFETCH(int, type);
        QFETCH(bool, longPath);
        QString folder = Dir.filePath("pictures");
        // Two folders, because a single name is limited to 255 bytes on common Linux file systems.
        // They bring the path to at least 261 bytes, and the FitsHeader check below confirms that
        // this is too long.
        if (longPath)
            folder += "/" + QString(120, 'a') + "/" + QString(120, 'b');
        QVERIFY(QDir().mkpath(folder));
        const QString picture = folder + "/photo.jpg", kept = Dir.filePath("resume.pkr");
        // The content is never decoded: FakeHost just asks whether the file exists.
        Put(picture, "stand-in");
        QCOMPARE(FitsHeader(picture), !longPath);

        auto saved = Played(std::uint8_t(type));
        saved->History.HelpUsed = true;
        testing_support::ScriptedPrompts prompts;
        QVERIFY(KeepGame(*saved, prompts, nullptr, kept, &picture, 321, true));
        QVERIFY(prompts.Messages().isEmpty());
        QVERIFY(QFileInfo::exists(KeptGameStatePath(kept)));

        // A board of another size than the saved 4 x 4 one, so nothing can seem restored by having
        // been there already.
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const ResumedGame resumed = ResumeKeptGame(board, prompts, nullptr, kept, host);
        QVERIFY2(prompts.Messages().isEmpty(), qPrintable(prompts.Messages().join(' ')));
        // Opened once and by its full path, even in the row where the header has no room for it
        // and the side file has to supply it.
        QCOMPARE(host.Opened, QStringList{picture});
        QCOMPARE(resumed.Game.PictureName, std::optional<QString>(picture));
        QCOMPARE(resumed.Game.ElapsedSeconds, 321);
        QVERIFY(resumed.State);
        QVERIFY(resumed.State->SolveUsed);
        QVERIFY(board.History.HelpUsed);
        QCOMPARE(board.History.Moves(), saved->History.Moves());
        QVERIFY(engine::RecordHistory(board.History) == engine::RecordHistory(saved->History));
        QVERIFY(board.CanUndo() && board.CanRedo());
        // Redoing on both boards and comparing the misplaced pieces shows that the restored moves
        // act on the pieces as the original ones do.
        QVERIFY(board.Redo());
        QVERIFY(saved->Redo());
        QCOMPARE(board.CountMisplaced(), saved->CountMisplaced());
    }

    // Without a sound side file of its own the kept game resumes as a
    // loaded game: no moves, no past, no help mark, and no message.
    void withoutItsSideFileAsToday_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("no side file") << "missing";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("cut short") << "short";
        QTest::newRow("of an earlier kept game") << "earlier";
        QTest::newRow("its own, with a past that does not lead to the board") << "foreign";
        QTest::newRow("a link in its place") << "link";
    }
    void withoutItsSideFileAsToday()
    {
        QFETCH(QString, how);
        const QString picture = Dir.filePath("p.jpg"), kept = Dir.filePath("alone.pkr");
        const QString side = KeptGameStatePath(kept);
        Put(picture, "stand-in");
        auto saved = Played();
        saved->History.HelpUsed = true;
        testing_support::ScriptedPrompts prompts;
        // Each row starts from a sound pair and then spoils the side file in its own way.
        QVERIFY(KeepGame(*saved, prompts, nullptr, kept, &picture, 5, false));
        if (how == "missing")
            QVERIFY(QFile::remove(side));
        if (how == "damaged") {
            QByteArray b = Get(side);
            b[b.size() / 2] = char(b[b.size() / 2] ^ 1);
            Put(side, b);
        }
        if (how == "short")
            Put(side, Get(side).chopped(1));
        if (how == "earlier") {
            // One more move and SaveGame change the kept game but not its side file, which now
            // belongs to bytes that no longer exist.
            saved->KeyMove(saved->CurEmptyX > 0 ? engine::Direction::Right : engine::Direction::Left);
            QVERIFY(SaveGame(*saved, prompts, nullptr, kept, &picture, 6));
        }
        if (how == "foreign") {
            // Another game's past, written against the current kept game: the hashes match, so it
            // can be found out only by trying the moves against the board.
            auto other = Played();
            other->Scramble();
            // Wherever the empty cell lies, at least one of these two keys moves a piece, so the
            // past is not empty.
            other->KeyMove(engine::Direction::Up);
            other->KeyMove(engine::Direction::Down);
            KeptGameState state;
            state.History = engine::RecordHistory(other->History);
            state.History.HelpUsed = true;
            QCOMPARE(WriteKeptGameState(kept, state), platform::ReplaceResult::Replaced);
        }
        if (how == "link") {
            const QString elsewhere = Dir.filePath("elsewhere.state");
            QVERIFY(QFile::rename(side, elsewhere));
            QVERIFY(QFile::link(elsewhere, side));
        }

        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const ResumedGame resumed = ResumeKeptGame(board, prompts, nullptr, kept, host);
        QVERIFY(prompts.Messages().isEmpty());
        // FakeHost set this when the picture was opened; the resume has to have started the game
        // again.
        QVERIFY(!board.NotPlaying);
        QCOMPARE(resumed.Game.PictureName, std::optional<QString>(picture));
        if (how == "link") {
            // Links are followed for reading, like every file the game reads;
            // only writing never goes through one.
            QVERIFY(resumed.State);
            return;
        }
        QCOMPARE(board.History.Moves(), 0);
        QVERIFY(!board.CanUndo());
        // A side file of its own whose past does not fit keeps its help mark.
        const bool own = how == "foreign";
        QCOMPARE(resumed.State.has_value(), own);
        QCOMPARE(board.History.HelpUsed, own);
    }

    // A damaged kept game is refused as a loaded one is, side file or not.
    void aDamagedKeptGameIsRefusedWhateverItsSideFile()
    {
        const QString picture = Dir.filePath("p.jpg"), kept = Dir.filePath("damaged.pkr");
        Put(picture, "stand-in");
        auto saved = Played();
        testing_support::ScriptedPrompts prompts;
        QVERIFY(KeepGame(*saved, prompts, nullptr, kept, &picture, 5, false));
        Put(kept, Get(kept).chopped(35));
        // Written after the cut, so the side file matches the damaged bytes and cannot itself be
        // the reason for the refusal.
        QCOMPARE(WriteKeptGameState(kept, StateOf(*saved)), platform::ReplaceResult::Replaced);
        engine::Board board(3, 3, &Sink, &Random);
        FakeHost host(board, prompts);
        const ResumedGame resumed = ResumeKeptGame(board, prompts, nullptr, kept, host);
        QCOMPARE(prompts.Messages(), QStringList{"This file may be corrupted."});
        QVERIFY(board.NotPlaying);
        QVERIFY(!resumed.State);
        QVERIFY(!board.CanUndo());
    }

    // A kept game that cannot be written leaves the earlier one whole, its
    // own side file with it (that file names the earlier bytes, so it is
    // never taken for a later game's).
    void aFailedKeepLeavesTheEarlierPair()
    {
        const QString kept = Dir.filePath("failed.pkr");
        auto saved = Played();
        testing_support::ScriptedPrompts prompts;
        QVERIFY(KeepGame(*saved, prompts, nullptr, kept, nullptr, 5, false));
        const QByteArray game = Get(kept), side = Get(KeptGameStatePath(kept));
        // Says no at whatever stage it is asked, which makes the save fail as a full disk would.
        const platform::SaveHook fullDisk = [](platform::SaveStage, const QString&) { return false; };
        // The time differs from the first keep, so a file replaced in spite of the failure would
        // not compare equal.
        QVERIFY(!KeepGame(*saved, prompts, nullptr, kept, nullptr, 6, false, fullDisk));
        QCOMPARE(Get(kept), game);
        QCOMPARE(Get(KeptGameStatePath(kept)), side);
        // Equal bytes are not the whole point: the pair must still be accepted as belonging
        // together.
        QVERIFY(ReadKeptGameState(kept));
    }

    void removeTakesBothAndTheirLeftovers()
    {
        const QString kept = Dir.filePath("gone.pkr");
        auto saved = Played();
        testing_support::ScriptedPrompts prompts;
        QVERIFY(KeepGame(*saved, prompts, nullptr, kept, nullptr, 5, false));
        // A name as an interrupted write leaves it: the side file's own name with a random ending.
        const QString leftover = KeptGameStatePath(kept) + ".Ab12Cd";
        Put(leftover, "half");
        QFile f(leftover);
        // The file time can be set only on an open file. An hour back, the leftover does not look
        // like a write still in progress.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        f.close();
        RemoveKeptGame(kept);
        QVERIFY(!QFileInfo::exists(kept));
        QVERIFY(!QFileInfo::exists(KeptGameStatePath(kept)));
        QVERIFY(!QFileInfo::exists(leftover));
    }
};

// No window system is needed, since the host is a fake and no picture is decoded.
QTEST_GUILESS_MAIN(KeptGameStateTest)
#include "test_kept_game_state.moc"
