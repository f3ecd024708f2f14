// Named pipes under picture and saved-game names: the readers and the open
// dialog's preview refuse them at once instead of waiting for a writer.
#include "engine/board.h"
#include "pictures/custom_open_dialog.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_loader.h"
#include "pictures/saved_game.h"
#include "support/named_pipe.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pictures;

namespace {

// A board window whose pictures come from the real loader.
class LoaderHost : public ISavedGameHost {
public:
    // Both references are kept, so the board and the prompts must outlive the host; the tests
    // declare them before it.
    LoaderHost(engine::Board& board, platform::IPrompts& prompts) : Board(board), Prompts(prompts) {}
    void DropPicture() override { Board.ClearPicture(); }
    // A null name or "[clipboard]" loads nothing and counts as success. The result is false only
    // when LoadPicture hands back no picture, and then the board's picture size stays as it was.
    bool OpenPicture(const QString* name, bool layOut) override
    {
        bool ok = true;
        if (name && *name != "[clipboard]") {
            const auto picture = LoadPicture(Prompts, nullptr, *name);
            ok = picture.has_value();
            if (ok)
                Board.SetPictureSize(picture->Bitmap.width(), picture->Bitmap.height());
        }
        // The layout does not depend on ok: a saved game whose picture failed to load still gets
        // its pieces laid out.
        if (layOut) {
            Board.Unscramble();
            Board.LayOutPicture();
        }
        return ok;
    }
    engine::Board& Board;
    platform::IPrompts& Prompts;
};

} // namespace

class TestNamedPipes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Nothing ever opens these pipes for writing, so a reader that opened one in blocking mode
        // would hang the test instead of failing it. "pipe.bmp" and "pipe.BMP" are two files only
        // where file names are case-sensitive.
        for (const char* name : {"pipe.bmp", "pipe.jpg", "pipe.BMP", "pipe.pkr"})
            QVERIFY(testing_support::MakeNamedPipe(dir.filePath(name)));
    }

    void picturesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("BMP") << "pipe.bmp";
        QTest::newRow("JPEG") << "pipe.jpg";
        QTest::newRow("BMP in capitals") << "pipe.BMP";
    }
    void picturesAreRefused()
    {
        QFETCH(QString, name);
        const QString path = dir.filePath(name);
        TEnhancedDib dib;
        QVERIFY(!dib.ReadPictureFile(path));
        testing_support::ScriptedPrompts prompts;
        QVERIFY(!LoadPicture(prompts, nullptr, path));
        // Exact equality also proves that no second message was shown, such as one from the JPEG
        // library for pipe.jpg.
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + path.left(50) + "."});

        // The preview leaves its square as it was.
        TCustomOpenDialog dialog(nullptr, prompts, "Open Image", dir.path());
        dialog.ShowPreviewOf(path);
        QVERIFY(dialog.Preview()->Picture().isNull());
    }

    void savedGameIsRefused()
    {
        engine::Board board(4, 4);
        testing_support::ScriptedPrompts prompts;
        LoaderHost host(board, prompts);
        const QString path = dir.filePath("pipe.pkr");
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + path.left(50) + "."});
        QVERIFY(!game.PictureName);
        // The refused load must not start a game; compare the next test, where NotPlaying ends up
        // false.
        QVERIFY(board.NotPlaying);
    }

    // A saved game whose picture name is a pipe comes back without it.
    void savedGameOfAPipeComesBackWithoutIt()
    {
        engine::Board saved(3, 3);
        saved.SetPictureSize(90, 90);
        saved.SetPieces(3, 3);
        saved.Scramble();
        const QString picture = dir.filePath("pipe.jpg"), path = dir.filePath("game.pkr");
        testing_support::ScriptedPrompts prompts;
        // The same prompts serve the save and the load, so the single message expected below also
        // shows that saving under a pipe's name raised none.
        QVERIFY(SaveGame(saved, prompts, nullptr, path, &picture, 4));
        engine::Board board(3, 3);
        LoaderHost host(board, prompts);
        const LoadedGame game = LoadGame(board, prompts, nullptr, path, host);
        // The message names the picture and not game.pkr: the game file itself was read, and only
        // its picture was refused.
        QCOMPARE(prompts.Messages(), QStringList{"Unable to open " + picture.left(50) + "."});
        // The name survives the failed load, while the board has no bitmap and the game is in play
        // all the same.
        QCOMPARE(game.PictureName, std::optional<QString>(picture));
        QVERIFY(!board.HasBitmap());
        QVERIFY(!board.NotPlaying);
    }

private:
    // Lives as long as the test object, so the pipes made in initTestCase serve every test and go
    // away with the folder.
    QTemporaryDir dir;
};

QTEST_MAIN(TestNamedPipes)
#include "test_named_pipes.moc"
