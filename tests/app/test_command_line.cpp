// The command line: what the parser takes and refuses, and what the frame
// does with the file it names (a picture, a saved game under its own name
// or another, a missing file, a text file) in place of the settings' picture.
#include "app/startup.h"
#include "app/frame_bars.h"
#include "app/command_line.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "pictures/picture_names.h"
#include "started_frame.h"
#include "support/files.h"
#include "support/gif.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using frame_test::MakeBandedPicture;
using frame_test::StartedFrame;
using testing_support::ScriptedPrompts;
using namespace app;

// Checks the command line at two levels: the parser gets argument lists directly and its answer is
// compared field by field, then whole frames are started with one file named. For such a start the
// temporary folder is stocked first with the settings' picture, the named file and the settings,
// all before the frame exists. StartedFrame's constructor takes the name and shows the window, and
// Finish opens the file, so the checks come after that call. Each row has a fresh folder and sees
// nothing another row left.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row added by the slot of the same name plus _data, so the
    // two must be renamed together or QFETCH finds no data.
    void parses_data();
    void parses();
    void versionAndApplicationId();
    void helpNamesEveryPictureFormat_data();
    void helpNamesEveryPictureFormat();
    void fileTakesTheSettingsPicturesPlace_data();
    void fileTakesTheSettingsPicturesPlace();
};

// Each row gives the argument list as main would, program name first, and the answer wanted. An
// empty file column stands for no file at all, since parses() turns a missing File into an empty
// string.
void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");  // "" for none
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<bool>("error");
    const QString here = QDir::currentPath();
    QTest::addRow("nothing") << QStringList{"pikora"} << "" << false << false << false;
    QTest::addRow("absolute file") << QStringList{"pikora", "/a/b.jpg"} << "/a/b.jpg" << false << false << false;
    QTest::addRow("relative file") << QStringList{"pikora", "p/c.BMP"} << here + "/p/c.BMP" << false << false << false;
    QTest::addRow("--help") << QStringList{"pikora", "--help"} << "" << true << false << false;
    QTest::addRow("-h") << QStringList{"pikora", "-h"} << "" << true << false << false;
    QTest::addRow("--help-all") << QStringList{"pikora", "--help-all"} << "" << true << false << false;
    QTest::addRow("--version") << QStringList{"pikora", "--version"} << "" << false << true << false;
    QTest::addRow("-v") << QStringList{"pikora", "-v"} << "" << false << true << false;
    QTest::addRow("two files") << QStringList{"pikora", "a.bmp", "b.bmp"} << "" << false << false << true;
    QTest::addRow("unknown option") << QStringList{"pikora", "--fullscreen"} << "" << false << false << true;
    // After -- a leading dash no longer makes an option, so -odd.pkr is a file and is joined to
    // the current folder like p/c.BMP above.
    QTest::addRow("a file named like an option")
        << QStringList{"pikora", "--", "-odd.pkr"} << here + "/-odd.pkr" << false << false << false;
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(bool, error);
    const app::CommandLine line = app::ParseCommandLine(arguments);
    QCOMPARE(line.File.value_or(QString()), file);
    QCOMPARE(line.Help, help);
    QCOMPARE(line.Version, version);
    QCOMPARE(!line.Error.isEmpty(), error);
    QVERIFY(line.HelpText.startsWith("Usage: pikora [options] [FILE]\n"));
    QVERIFY(line.HelpText.contains("--version"));
    // The console answer exists exactly for help, version and error; rows with a good file or no
    // arguments get none. For an error its value is 1.
    QCOMPARE(app::AnswerOnConsole(line).has_value(), help || version || error);
    if (error)
        QCOMPARE(*app::AnswerOnConsole(line), 1);
}

void TestCommandLine::versionAndApplicationId()
{
    // Two or three numbers joined by dots pass, such as 2.0 or 2.0.1; 2.0-beta fails because the
    // pattern is anchored at both ends.
    QVERIFY(QRegularExpression("^\\d+\\.\\d+(\\.\\d+)?$").match(app::ProgramVersion()).hasMatch());
    // Reverse DNS, as the desktop entry, metainfo and icon are named.
    QVERIFY(QRegularExpression("^[a-z]+(\\.[a-z]+)+\\.[A-Za-z]+$").match(app::ApplicationId()).hasMatch());
}

void TestCommandLine::helpNamesEveryPictureFormat_data()
{
    QTest::addColumn<QString>("format");  // as --help names it
    QTest::addColumn<QString>("file");    // a name the game opens as that format
    QTest::addRow("BMP") << "BMP" << "a.bmp";
    QTest::addRow("JPEG") << "JPEG" << "a.jpg";
    QTest::addRow("PNG") << "PNG" << "a.png";
    QTest::addRow("GIF") << "GIF" << "a.gif";
    QTest::addRow("WebP") << "WebP" << "a.webp";
    QTest::addRow("TIFF") << "TIFF" << "a.tif";
}

void TestCommandLine::helpNamesEveryPictureFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, file);
    QVERIFY(pictures::IsPictureName(file));
    const QString help = app::ParseCommandLine({"pikora", "--help"}).HelpText;
    // The word boundaries keep a format from being found inside a longer word.
    QVERIFY2(QRegularExpression("\\b" + format + "\\b").match(help).hasMatch(), qPrintable(help));
    QVERIFY(help.contains("saved game (.pkr)"));
}

void TestCommandLine::fileTakesTheSettingsPicturesPlace_data()
{
    QTest::addColumn<QString>("given");    // the file's name in the test folder
    QTest::addColumn<QString>("content");  // "picture", "game", "text" or "none"
    QTest::addColumn<QString>("message");  // "" for none; "@" stands for the path
    QTest::addColumn<bool>("opened");
    QTest::addRow("BMP picture") << "given.bmp" << "picture" << "" << true;
    // After as: comes the format the bytes are written in, whatever the file is called, so
    // GIVEN.JPG and given.jpeg both hold real JPEG data.
    QTest::addRow("JPEG picture, capitals") << "GIVEN.JPG" << "as:jpg" << "" << true;
    QTest::addRow("JPEG picture named .jpeg") << "given.jpeg" << "as:jpg" << "" << true;
    QTest::addRow("PNG picture") << "given.png" << "as:png" << "" << true;
    QTest::addRow("GIF picture") << "given.gif" << "as:gif" << "" << true;
    QTest::addRow("WebP picture") << "given.webp" << "as:webp" << "" << true;
    QTest::addRow("TIFF picture") << "given.tif" << "as:tiff" << "" << true;
    QTest::addRow("saved game") << "given.pkr" << "game" << "" << true;
    QTest::addRow("saved game, capitals") << "GIVEN.PKR" << "game" << "" << true;
    QTest::addRow("saved game renamed") << "given-game" << "game" << "" << true;
    QTest::addRow("missing picture") << "missing.bmp" << "none" << "Unable to open @." << false;
    QTest::addRow("missing saved game") << "missing.pkr" << "none" << "Unable to open @." << false;
    QTest::addRow("text file") << "notes.txt" << "text" << "Unable to open @." << false;
    // broken.png and notes.pkr hold the same text, yet the picture name gets the general message
    // and the .pkr name the one about Pikora files.
    QTest::addRow("damaged PNG") << "broken.png" << "text" << "Unable to open @." << false;
    QTest::addRow("text named as a saved game") << "notes.pkr" << "text" << "This is not a Pikora file." << false;
}

void TestCommandLine::fileTakesTheSettingsPicturesPlace()
{
    QFETCH(QString, given);
    QFETCH(QString, content);
    QFETCH(QString, message);
    QFETCH(bool, opened);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    // Three sizes tell the pictures apart: 300x100 for the settings' picture, 160x160 for the one
    // in the saved game and 200x150 for the given file.
    const QString restored = MakeBandedPicture(dir.path() + "/restored.bmp", 300, 100);
    const QString path = dir.path() + "/" + given;
    const QString gamePicture = MakeBandedPicture(dir.path() + "/in-game.bmp", 160, 160);
    if (content == "picture")
        MakeBandedPicture(path, 200, 150);
    else if (content.startsWith("as:")) {
        // Written in that format under a name of its own, then given its name.
        const QByteArray format = content.mid(3).toLatin1();
        // Qt reads GIF but does not write it, so this file comes from the test support's encoder:
        // one frame of 200 * 150 = 30000 pixels, all of value 2.
        if (format == "gif") {
            const std::vector<int> pixels(200 * 150, 2);
            testing_support::Put(path, testing_support::Gif(200, 150, {pixels}));
        } else {
            QImage image(200, 150, QImage::Format_RGB32);
            image.fill(qRgb(40, 120, 200));
            // The format is passed explicitly because the .tmp suffix names none; the rename then
            // gives the file its real name and leaves the bytes as they are.
            QVERIFY2(image.save(path + ".tmp", format), format.constData());
            QVERIFY(QFile::rename(path + ".tmp", path));
        }
    }
    else if (content == "text")
        testing_support::Put(path, "Just some notes, long enough to be read as a saved game's header... "
                                       + QByteArray(300, '.'));
    else if (content == "game") {
        // A game in progress at 0:00:42, saved by the program itself.
        StartedFrame maker(prompts, dir.path(), gamePicture);
        // The order matters: Finish opens in-game.bmp, the scramble starts a game with it, and
        // then there is a game in progress to save. The 42 is in seconds and is read back below as
        // 0:00:42.
        maker.Frame->StartUp().Finish();
        maker.Frame->Command(CM_SCRAMBLE);
        QVERIFY(maker.Frame->Model().SaveGame(path, &gamePicture, 42));
    }
    // Written once the maker frame is gone, so nothing it stores while closing can replace these
    // settings.
    testing_support::Put(dir.path() + "/pikora.ini",
                         "[PIKORA]\nTYPE=3\nGAME=2\nPIECESX=4\nPIECESY=4\nFILE=" + restored.toUtf8() + "\n");
    // The maker used the same prompts; its messages must not count among those of the start being
    // tested.
    prompts.Clear();

    StartedFrame game(prompts, dir.path(), path);
    game.Frame->StartUp().Finish();
    // The message holds at most the first 50 characters of the path: a path of 60 would lose its
    // last ten. A text without @ is compared as it stands.
    const QStringList expected = message.isEmpty() ? QStringList{} : QStringList{QString(message).replace("@", path.left(50))};
    QCOMPARE(prompts.Messages(), expected);
    if (!opened) {
        // As without the file: the settings' picture and board.
        QCOMPARE(game.Frame->PictureName(), std::optional<QString>(restored));
        QCOMPARE(game.Frame->Model().Picture().size(), QSize(300, 100));
        QCOMPARE(game.Board().PiecesX, 4);
        QCOMPARE(game.Board().PuzzleType, std::uint8_t(engine::Jigsaw));
        QVERIFY(game.Frame->Rules().NotPlaying);
        QVERIFY(!game.Frame->GameFileName());
        QCOMPARE(game.Clock(), QString("0:00:00"));
        return;
    }
    QCOMPARE(game.Frame->Recent().Path(0), std::optional<QString>(path));
    if (content == "game") {
        // As Load game: the game goes on from its time, under its own name.
        QVERIFY(!game.Frame->Rules().NotPlaying);
        // The picture is the one named in the save, in-game.bmp, not restored.bmp from the
        // settings.
        QCOMPARE(game.Frame->PictureName(), std::optional<QString>(gamePicture));
        QCOMPARE(game.Frame->GameFileName(), std::optional<QString>(path));
        QCOMPARE(game.Clock(), QString("0:00:42"));
        QVERIFY(game.Frame->ClockRunning());
    } else {
        // As Open image: the picture cut for the settings' board, no game yet.
        QCOMPARE(game.Frame->PictureName(), std::optional<QString>(path));
        QCOMPARE(game.Frame->Model().Picture().size(), QSize(200, 150));
        QCOMPARE(game.Board().PiecesX, 4);
        QVERIFY(game.Frame->Rules().NotPlaying);
        QCOMPARE(game.Frame->Bars().MessageLabel()->text(), path);
    }
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
