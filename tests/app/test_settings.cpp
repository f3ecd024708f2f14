// The settings file: what a start reads from "pikora.ini" and what the
// frame writes when it goes, with the frame's other seams in the test's
// hand, plus the restored board size and empty home.
#include "app/help_menu.h"
#include "app/frame_bars.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "fake_frame.h"
#include "platform/profile.h"
#include "real_frame.h"
#include "support/files.h"

#include <QClipboard>
#include <QScreen>
#include <QLabel>
#include <QMimeData>
#include <QTest>

using frame_test::Rig;
using namespace app;

namespace {

// The rig's frame reads and writes the settings in the rig's own folder. The folder outlives the
// frame, so the file can be read after the frame has been destroyed.
QString Ini(const Rig& rig) { return rig.Dir.path() + "/pikora.ini"; }

QString Value(const QString& ini, const char* key)
{
    return platform::ReadProfileString(ini, "PIKORA", key, "<none>", 254);
}

// The section's keys in the order the file holds them.
QStringList Keys(const QString& ini) { return platform::Profile::Load(ini).Keys("PIKORA"); }

} // namespace

// Most tests here go through a start and an end. Rig rig(Rig::Later) holds the frame back until
// Start, so that a settings file can be put in place first; a plain Rig starts at once. Destroying
// the frame writes the file, and an answer for the prompt must be queued before that, as nothing
// can be supplied during the reset.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void firstStartEndedAtOnceWritesTheDefaults();
    void normalGeometryOfAFirstStartIsCentred();
    void keptNormalGeometryComesBackOnScreen_data();
    void keptNormalGeometryComesBackOnScreen();
    void startReadsTheFile_data();
    void startReadsTheFile();
    void fileIsReadOnlyForPictures();
    void pictureComesBackAtTheNextStart();
    void unreadablePictureIsNotKept();
    void clipboardPictureComesBackAsLetters();
    void pathWithALineBreakIsNotWritten();
    void boldOnlyForWeight700();
    void otherSectionsAndKeysSurvive();
    void damagedFileGivesTheDefaults();
    void webSiteIsAWebPage_data();
    void webSiteIsAWebPage();
    void boardSizeAndEmptyHomeComeBack_data();
    void boardSizeAndEmptyHomeComeBack();
    void boardAndFontSurviveARestart_data();
    void boardAndFontSurviveARestart();
};

void TestSettings::firstStartEndedAtOnceWritesTheDefaults()
{
    Rig rig;
    const view::BoardLook& look = rig.Window().Look;
    QCOMPARE(rig.Window().BackgroundColor(), 0x808040u);
    QVERIFY(look.ShowGrid && rig.Rules().SoundOn && !look.Effect3D && !look.FitIn && !look.ShowFalse);
    QVERIFY(rig.Frame->Action(CM_GRID)->isChecked());
    QVERIFY(rig.Frame->Action(CM_SOUND)->isChecked());
    QVERIFY(!rig.Frame->Action(CM_3DEFFECT)->isChecked());
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    const QString ini = Ini(rig);
    // This checks the order of the keys as well as their presence. FILE is absent because the
    // board shows letters, and WINDOW is left out of the values below because it depends on the
    // screen.
    QCOMPARE(Keys(ini), (QStringList{"COLOR", "PIECESX", "PIECESY", "EMPTYX", "EMPTYY", "TYPE", "GAME",
                                     "PIECESCOLOR", "FONTCOLOR", "FONTNAME", "FONTSTYLE", "3D", "SOUND", "FITIN",
                                     "GRID", "FALSE", "ANIMATE", "HIDECLOCK", "WINDOW"}));
    const QStringList values = {Value(ini, "COLOR"),       Value(ini, "PIECESX"),   Value(ini, "PIECESY"),
                                Value(ini, "EMPTYX"),      Value(ini, "EMPTYY"),    Value(ini, "TYPE"),
                                Value(ini, "GAME"),        Value(ini, "PIECESCOLOR"), Value(ini, "FONTCOLOR"),
                                Value(ini, "FONTNAME"),    Value(ini, "FONTSTYLE"), Value(ini, "3D"),
                                Value(ini, "SOUND"),       Value(ini, "FITIN"),     Value(ini, "GRID"),
                                Value(ini, "FALSE"),       Value(ini, "ANIMATE"),   Value(ini, "HIDECLOCK")};
    // Colours are written in decimal: 8421440 is the 0x808040 checked above, 12632256 is 0xC0C0C0
    // and 16711680 is 0xFF0000. The empty cell counts from 0, so 2 and 2 is the last corner of a 3
    // x 3 board.
    QCOMPARE(values, (QStringList{"8421440", "3", "3", "2", "2", "1", "1", "12632256", "16711680", "Arial", "0",
                                  "0", "1", "0", "1", "0", "1", "0"}));
    QVERIFY(!platform::Profile::Load(ini).HasSection("MRUL"));
}

// The frame starts maximised; the geometry it takes when a window manager
// un-maximises it is, at a first start, inside the screen's available area
// and centred in it, and it is written for the next start.
void TestSettings::normalGeometryOfAFirstStartIsCentred()
{
    Rig rig;
    const QRect available = rig.Frame->screen()->availableGeometry();
    const QRect normal = rig.Frame->NormalGeometry();
    QVERIFY2(available.contains(normal), qPrintable(QString("%1,%2 %3x%4")
                                                        .arg(normal.x())
                                                        .arg(normal.y())
                                                        .arg(normal.width())
                                                        .arg(normal.height())));
    QVERIFY(normal.width() >= available.width() / 2 && normal.height() >= available.height() / 2);
    // One pixel of play is allowed because the centre of a QRect is a whole number and is rounded
    // when a side has an even length.
    QVERIFY(qAbs(normal.center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(normal.center().y() - available.center().y()) <= 1);

    // Maximised, then un-maximised as a window manager would: the frame
    // takes the normal geometry, not the screen's whole size.
    rig.Frame->showMaximized();
    // Window state changes come through the event loop, and handling one may post more events.
    // Without these rounds the geometry could be read before the frame has settled.
    QCoreApplication::processEvents();
    rig.Frame->showNormal();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // No narrower than the menus and bars allow, though.
    QCOMPARE(rig.Frame->geometry().topLeft(), normal.topLeft());
    QCOMPARE(rig.Frame->size(), normal.size().expandedTo(rig.Frame->minimumSizeHint()));

    // The geometry is taken before the reset, as there is no frame to ask afterwards. It is
    // compared in place of "normal" because the minimum size may have made the frame larger than
    // that.
    const QRect taken = rig.Frame->geometry();
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QCOMPARE(Value(Ini(rig), "WINDOW"),
             QString("%1,%2,%3,%4").arg(taken.x()).arg(taken.y()).arg(taken.width()).arg(taken.height()));
}

// A kept geometry comes back as it was when it fits the screen; one larger
// than the screen, or off its edge (another monitor, a smaller one), is
// brought inside it.
void TestSettings::keptNormalGeometryComesBackOnScreen_data()
{
    QTest::addColumn<QRect>("kept");
    QTest::newRow("fits") << QRect(30, 40, 500, 400);
    QTest::newRow("larger than the screen") << QRect(0, 0, 5000, 4000);
    QTest::newRow("title bar above the screen") << QRect(100, -300, 400, 300);
    QTest::newRow("on a monitor to the right") << QRect(3000, 100, 400, 300);
}
void TestSettings::keptNormalGeometryComesBackOnScreen()
{
    QFETCH(QRect, kept);
    Rig rig(Rig::Later);
    testing_support::Put(Ini(rig), QString("[PIKORA]\nWINDOW=%1,%2,%3,%4\n")
                                       .arg(kept.x())
                                       .arg(kept.y())
                                       .arg(kept.width())
                                       .arg(kept.height())
                                       .toUtf8());
    rig.Start();
    const QRect available = rig.Frame->screen()->availableGeometry();
    const QRect normal = rig.Frame->NormalGeometry();
    QVERIFY(available.contains(normal));
    // The screen of the machine running the test decides which branch applies, not the row's name.
    // On an 800 x 600 area, (3000, 100) with 400 x 300 keeps its size and is only moved, while
    // 5000 x 4000 shrinks to 800 x 600. The new position is not compared, only that it lies
    // inside.
    if (available.contains(kept))
        QCOMPARE(normal, kept);
    else
        QCOMPARE(normal.size(), kept.size().boundedTo(available.size()));
}

void TestSettings::startReadsTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");  // what the board was given
    QTest::addRow("options on") << QByteArray("[PIKORA]\n3D=1\nFALSE=1\nSOUND=0\nFITIN=1\nGRID=0\n")
                                << "3d fit false nosound nogrid";
    // Section and key names match in any letter case, and blanks around a value are dropped, so "
    // 1 " switches FALSE on. 2, 10 and "yes" all mean off. GRID is not in the file and keeps its
    // default of on, hence no "nogrid" in the result.
    QTest::addRow("only exactly 1 is on") << QByteArray("[pikora]\n3d=2\nfalse= 1 \nsound=10\nfitin=yes\n")
                                          << "false nosound";
    QTest::addRow("colours") << QByteArray("[PIKORA]\nPIECESCOLOR=255\nFONTCOLOR=65280\nCOLOR=16711680\n")
                             << "tiles ff labels ff00 back ff0000";
    // A text that is no number gives colour 0 and not the default 0x808040; the default is for a
    // key that is missing.
    QTest::addRow("colour that is no number") << QByteArray("[PIKORA]\nCOLOR=teal\n") << "back 0";
    // FONTSTYLE is a sum of bits: 3 is 1 for bold and 2 for italic, and 12 in the next row is 4
    // for underline and 8 for strike-out. Without the bold bit the weight is 400.
    QTest::addRow("bold italic") << QByteArray("[PIKORA]\nFONTSTYLE=3\nFONTNAME=DejaVu Sans\n")
                                 << "DejaVu Sans 700 italic";
    QTest::addRow("underline strike-out") << QByteArray("[PIKORA]\nFONTSTYLE=12\n") << "Arial 400 underline strike";
    QTest::addRow("numbers") << QByteArray("[PIKORA]\nTYPE=2\n") << "kind 2 type 1";
    // Type 2, the jigsaw, is accepted only with a picture, kind 3. With letters it falls back to
    // type 1, and so do kinds and types outside the known values in the next row.
    QTest::addRow("letters never jigsaw") << QByteArray("[PIKORA]\nTYPE=1\nGAME=2\n") << "kind 1 type 1";
    QTest::addRow("unknown kind") << QByteArray("[PIKORA]\nTYPE=9\nGAME=7\n") << "kind 1 type 1";
    QTest::addRow("picture without a file") << QByteArray("[PIKORA]\nTYPE=3\nGAME=2\nFILE=\n") << "kind 3 type 2";
    // A size out of range becomes the default 3 and is not cut to the nearest limit. The two
    // directions are judged separately, so the 4 is kept.
    QTest::addRow("board size") << QByteArray("[PIKORA]\nPIECESX=25\nPIECESY=4\n") << "size 3 x 4";
}

void TestSettings::startReadsTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    Rig rig(Rig::Later);
    testing_support::Put(Ini(rig), file);
    rig.Start();
    const engine::Board& b = rig.Rules();
    const view::TPuzzle& w = rig.Window();
    const view::BoardLook& look = w.Look;
    // The filter drops the empty strings of options at their default; otherwise join would leave
    // stray blanks and the comparison would fail.
    const QString options = QStringList{look.Effect3D ? "3d" : "", look.FitIn ? "fit" : "", look.ShowFalse ? "false" : "",
                                        b.SoundOn ? "" : "nosound", look.ShowGrid ? "" : "nogrid"}
                                .filter(QRegularExpression(".")).join(' ');
    const QString colours = QString("tiles %1 labels %2 back %3")
                                .arg(QString::number(b.Pieces[0][0]->Color, 16), QString::number(look.FontColor, 16),
                                     QString::number(w.BackgroundColor(), 16));
    const QString font = QString("%1 %2%3%4%5")
                             .arg(QString::fromStdString(w.Font.lfFaceName))
                             .arg(w.Font.lfWeight)
                             .arg(w.Font.lfItalic ? " italic" : "", w.Font.lfUnderline ? " underline" : "",
                                  w.Font.lfStrikeOut ? " strike" : "");
    const QString kinds = QString("kind %1 type %2").arg(b.GameKind).arg(b.PuzzleType);
    // The start of the expected text picks the one thing a row checks; a capital letter means a
    // font name, and what matches nothing is taken as options. The "back" branch compares in
    // decimal while "tiles" uses hexadecimal, which matters for a new row with a background other
    // than 0.
    if (expected.startsWith("tiles"))
        QCOMPARE(colours, expected);
    else if (expected.startsWith("back"))
        QCOMPARE(QString("back %1").arg(w.BackgroundColor()), expected);
    else if (expected.startsWith("kind"))
        QCOMPARE(kinds, expected);
    else if (expected.startsWith("size"))
        QCOMPARE(QString("size %1 x %2").arg(b.PiecesX).arg(b.PiecesY), expected);
    else if (expected.contains(QRegularExpression("^[A-Z]")))
        QCOMPARE(font, expected);
    else
        QCOMPARE(options, expected);
    // The check marks say what the board does.
    QCOMPARE(rig.Frame->Action(CM_3DEFFECT)->isChecked(), look.Effect3D);
    QCOMPARE(rig.Frame->Action(CM_FITIN)->isChecked(), look.FitIn);
    QCOMPARE(rig.Frame->Action(CM_SHOWFALSE)->isChecked(), look.ShowFalse);
    QCOMPARE(rig.Frame->Action(CM_SOUND)->isChecked(), b.SoundOn);
    QCOMPARE(rig.Frame->Action(CM_GRID)->isChecked(), look.ShowGrid);
}

void TestSettings::fileIsReadOnlyForPictures()
{
    Rig rig(Rig::Later);
    const QString picture = rig.MakePicture("cat.bmp");
    // The picture exists and could be read, so it is TYPE=1 alone that keeps it from being opened.
    // As the board then ends with letters, the FILE key is removed from the settings.
    testing_support::Put(Ini(rig), "[PIKORA]\nTYPE=1\nFILE=" + picture.toUtf8() + "\n");
    rig.Start();
    QVERIFY(rig.Model().Picture().isNull());  // not opened
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Alphabet));
    QVERIFY(!rig.Frame->PictureName());
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QCOMPARE(Value(Ini(rig), "FILE"), QString("<none>"));  // removed at exit
}

void TestSettings::pictureComesBackAtTheNextStart()
{
    Rig rig;
    const QString picture = rig.MakePicture("cat.bmp");
    // The answer of the file dialog is set before the command that asks for it. The picture also
    // has to be open before the jigsaw is chosen, since letters are never cut as one.
    rig.Choose(picture);
    rig.Frame->Command(CM_OPENIMAGE);
    rig.Frame->Command(CM_JIGSAW);
    rig.Frame->Command(CommandOfSize(5));
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QCOMPARE(Value(Ini(rig), "FILE"), picture);
    QCOMPARE(Value(Ini(rig), "TYPE"), QString("3"));
    QCOMPARE(Value(Ini(rig), "GAME"), QString("2"));

    // The same rig starts a second frame in the same folder, so it reads exactly what the first
    // one left.
    rig.Start();
    QCOMPARE(rig.Model().Picture().size(), QSize(300, 200));
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(picture));
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Picture));
    QCOMPARE(rig.Rules().PuzzleType, std::uint8_t(engine::Jigsaw));
    QCOMPARE(rig.Rules().PiecesX, 5);
    // 300 x 200 cut in 5 x 5 gives pieces of 60 x 40. Row 0, column 1 therefore covers x from 60
    // to 120 and y from 0 to 40, which shows that the cut was made again for the restored size.
    QCOMPARE(rig.Rules().Pieces[0][1]->SrcRect, (engine::TRect{60, 0, 120, 40}));  // cut in 5 x 5
    QVERIFY(rig.Frame->Action(CM_JIGSAW)->isChecked());
    QVERIFY(rig.Frame->Action(CommandOfSize(5))->isChecked());
    QCOMPARE(rig.Frame->Bars().MessageLabel()->text(), picture);
    QVERIFY(rig.Rules().NotPlaying);  // a game in progress is not kept
}

void TestSettings::unreadablePictureIsNotKept()
{
    Rig rig(Rig::Later);
    const QString gone = rig.Dir.path() + "/gone.bmp";
    testing_support::Put(Ini(rig), "[PIKORA]\nTYPE=3\nFILE=" + gone.toUtf8() + "\n");
    rig.Start();
    // The failed picture is reported once, at the start, and the board falls back to letters.
    // Because that is also what gets written at the end, the next start does not try the missing
    // file again.
    QCOMPARE(rig.Prompts.Messages().size(), 1);  // the board's own report
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Alphabet));
    QVERIFY(!rig.Frame->PictureName());
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QCOMPARE(Value(Ini(rig), "FILE"), QString("<none>"));
    QCOMPARE(Value(Ini(rig), "TYPE"), QString("1"));
}

void TestSettings::clipboardPictureComesBackAsLetters()
{
    Rig rig;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QApplication::clipboard()->setImage(image);
    rig.Frame->Command(CM_PASTE);
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>("[clipboard]"));
    rig.Frame->Command(CM_JIGSAW);
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    // "[clipboard]" is a name to show and not a path that could be opened later, so the board is
    // written as kind 1. Its type goes back to 1 with it, although a jigsaw was on the board. FILE
    // is written empty here, whereas a board that ends with letters has no FILE key.
    QCOMPARE(Value(Ini(rig), "TYPE"), QString("1"));
    QCOMPARE(Value(Ini(rig), "GAME"), QString("1"));
    QCOMPARE(Value(Ini(rig), "FILE"), QString(""));
}

// Such a path would be read back cut at its line break, as some other file.
void TestSettings::pathWithALineBreakIsNotWritten()
{
    Rig rig(Rig::Later);
    testing_support::Put(Ini(rig), "[PIKORA]\nTYPE=3\nFILE=/old/cat.bmp\n[MRUL]\n1=/old/cat.bmp\n");
    rig.Start();
    const QString odd = rig.MakePicture("two\nlines.bmp");
    rig.Choose(odd);
    rig.Frame->Command(CM_OPENIMAGE);
    QCOMPARE(rig.Frame->PictureName(), std::optional<QString>(odd));
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    // The old FILE value must not stay behind, or the next start would go for a picture that was
    // not the last one shown. It is overwritten with an empty text. The recent list on disk is
    // unchanged: the odd path enters neither slot 1 nor slot 2.
    QCOMPARE(Value(Ini(rig), "TYPE"), QString("1"));
    QCOMPARE(Value(Ini(rig), "FILE"), QString(""));
    QCOMPARE(platform::ReadProfileString(Ini(rig), "MRUL", "1", "<none>", 254), QString("/old/cat.bmp"));
    QCOMPARE(platform::ReadProfileString(Ini(rig), "MRUL", "2", "<none>", 254), QString("<none>"));
}

void TestSettings::boldOnlyForWeight700()
{
    Rig rig;
    platform::FontDescription font;
    font.lfFaceName = "Serif";
    // 600 looks bold but does not set the bold bit, so the style is 2 for italic alone. As the
    // file keeps no weight, such a font comes back with 400.
    font.lfWeight = 600;
    font.lfItalic = true;
    rig.Prompts.Fonts = {font};
    rig.Frame->Command(CM_SETFONT);
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QCOMPARE(Value(Ini(rig), "FONTSTYLE"), QString("2"));
    QCOMPARE(Value(Ini(rig), "FONTNAME"), QString("Serif"));
}

void TestSettings::otherSectionsAndKeysSurvive()
{
    Rig rig(Rig::Later);
    // FIRST and WEBSITE are not among the keys the frame writes when it goes, and [OTHER] is not
    // its section. They survive because the frame changes its own keys in the existing file and
    // does not write a new one.
    testing_support::Put(Ini(rig), "[PIKORA]\nFIRST=1\nWEBSITE=https://example.com/p\n[OTHER]\nx=y\n");
    rig.Start();
    QCOMPARE(rig.Frame->HelpPages().WebSite(), QString("https://example.com/p"));
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QCOMPARE(Value(Ini(rig), "FIRST"), QString("1"));
    QCOMPARE(platform::ReadProfileString(Ini(rig), "OTHER", "x", "", 254), QString("y"));
}

void TestSettings::damagedFileGivesTheDefaults()
{
    Rig rig(Rig::Later);
    QByteArray junk;
    // The bytes look random but are the same in each run. 7919 is odd, so any 256 steps in a row
    // go through all byte values, including zero, line breaks and brackets. The line break added
    // next gives the section header a line of its own.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 7919 + 13) & 0xFF);
    junk += "\n[PIKORA]\nPIECESX=99999999999999999999\nTYPE=-4\nCOLOR=\nFONTNAME=" + QByteArray(400, 'x') + "\n";
    testing_support::Put(Ini(rig), junk);
    rig.Start();
    QCOMPARE(rig.Rules().GameKind, std::uint8_t(engine::Alphabet));
    QCOMPARE(rig.Rules().PuzzleType, std::uint8_t(engine::Sliding));
    // COLOR is present but empty and gives 0, while PIECESCOLOR is missing and gives its default.
    // The difference lasts, as both values are written back at the end.
    QCOMPARE(rig.Window().BackgroundColor(), 0u);  // an empty colour is no number
    QCOMPARE(rig.Rules().Pieces[0][0]->Color, 0xC0C0C0u);
    QCOMPARE(rig.Window().Font.lfFaceName.size(), std::size_t(31));  // a face name is at most 31 characters
    rig.Prompts.Answers.push_back(platform::MsgAnswer::Yes);
    rig.Frame.reset();
    QCOMPARE(Value(Ini(rig), "TYPE"), QString("1"));
    QCOMPARE(Value(Ini(rig), "COLOR"), QString("0"));
    QCOMPARE(Value(Ini(rig), "PIECESCOLOR"), QString("12632256"));
}

void TestSettings::webSiteIsAWebPage_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    QTest::addRow("https") << QByteArray("https://example.com/pikora") << true;
    QTest::addRow("http") << QByteArray("http://example.com/") << true;
    QTest::addRow("local file") << QByteArray("file:///usr/bin/xterm") << false;
    QTest::addRow("bare path") << QByteArray("/usr/bin/xterm") << false;
    QTest::addRow("other scheme") << QByteArray("javascript:alert(1)") << false;
    // The scheme alone is not enough: three slashes leave the host empty, and the address is
    // refused.
    QTest::addRow("no host") << QByteArray("https:///x") << false;
}

void TestSettings::webSiteIsAWebPage()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    Rig rig(Rig::Later);
    testing_support::Put(Ini(rig), "[PIKORA]\nWEBSITE=" + value + "\n");
    rig.Start();
    // Anything but a web page is no site at all: the command shows the manual.
    QCOMPARE(rig.Frame->HelpPages().WebSite(), kept ? QString::fromUtf8(value) : QString());
    rig.Frame->Command(CM_WEBSITE);
    // The rig records the addresses that would be opened. The command does one of two things: it
    // opens the site once and creates no viewer, or it opens nothing and shows the manual in the
    // viewer.
    QCOMPARE(rig.Opened, kept ? QList<QUrl>{QUrl(QString::fromUtf8(value))} : QList<QUrl>{});
    QCOMPARE(rig.Frame->HelpPages().Viewer() != nullptr, !kept);
}

void TestSettings::boardSizeAndEmptyHomeComeBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<QPoint>("home");
    QTest::addRow("defaults") << QByteArray() << QSize(3, 3) << QPoint(2, 2);
    // The width falls back to 3 and the height stays 4. With no EMPTYX or EMPTYY the home is the
    // last corner of the resulting board, counted from 0: (2, 3).
    QTest::addRow("clamped size") << QByteArray("PIECESX=25\nPIECESY=4\n") << QSize(3, 4) << QPoint(2, 3);
    QTest::addRow("home inside") << QByteArray("PIECESX=5\nPIECESY=6\nEMPTYX=1\nEMPTYY=4\n") << QSize(5, 6)
                                 << QPoint(1, 4);
    // (2, 2) is the default corner of a 3 x 3 board but an ordinary cell of this one. It has to be
    // kept and not moved to the new corner (7, 7).
    QTest::addRow("home at the old corner") << QByteArray("PIECESX=8\nPIECESY=8\nEMPTYX=2\nEMPTYY=2\n")
                                            << QSize(8, 8) << QPoint(2, 2);
    QTest::addRow("home outside") << QByteArray("PIECESX=4\nPIECESY=4\nEMPTYX=9\nEMPTYY=-1\n") << QSize(4, 4)
                                  << QPoint(3, 3);
    // 257 and 258 are reduced to their low byte, 1 and 2, before the range is checked. In the row
    // above, -1 becomes 255 that way, which is outside a board of 4, so the corner is used.
    QTest::addRow("low byte only") << QByteArray("PIECESX=6\nPIECESY=6\nEMPTYX=257\nEMPTYY=258\n") << QSize(6, 6)
                                   << QPoint(1, 2);
}

void TestSettings::boardSizeAndEmptyHomeComeBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, board);
    QFETCH(QPoint, home);
    // The folder is declared before the frame and so destroyed after it; the frame still has a
    // place to write its settings when it goes. The file must be there before the frame is built,
    // because it is read at the start.
    QTemporaryDir dir;
    testing_support::Put(dir.path() + "/pikora.ini", "[PIKORA]\n" + file);
    frame_test::RealFrame game(5, dir.path());
    engine::Board& b = game.Board();
    QCOMPARE(QSize(b.PiecesX, b.PiecesY), board);
    QCOMPARE(QPoint(b.EmptyX, b.EmptyY), home);
    // Every piece home, the empty cell in its own.
    QCOMPARE(b.Pieces[home.y()][home.x()]->Number, 0);
    QCOMPARE(b.CountMisplaced(), 0);
    QCOMPARE(game.Frame->Bars().PiecesLabel()->text(),
             QString("Puzzle pieces: %1 x %2").arg(board.height()).arg(board.width()));
}

// What one run leaves, the next brings back: boards that are not square,
// an empty home off the diagonal, and each style bit of the font on its own.
void TestSettings::boardAndFontSurviveARestart_data()
{
    QTest::addColumn<QSize>("board");
    QTest::addColumn<QPoint>("home");
    QTest::addColumn<int>("style");  // 1 bold, 2 italic, 4 underline, 8 strike-out
    // The sides differ so that a swap of x and y cannot pass unseen: column 14 would not exist on
    // a board 3 wide.
    QTest::addRow("3 x 20, underlined") << QSize(3, 20) << QPoint(1, 14) << 4;
    QTest::addRow("20 x 3, struck out") << QSize(20, 3) << QPoint(17, 0) << 8;
    QTest::addRow("7 x 4, every style") << QSize(7, 4) << QPoint(0, 3) << 15;
    QTest::addRow("4 x 9, bold italic") << QSize(4, 9) << QPoint(3, 5) << 3;
}

void TestSettings::boardAndFontSurviveARestart()
{
    QFETCH(QSize, board);
    QFETCH(QPoint, home);
    QFETCH(int, style);
    QTemporaryDir dir;
    platform::FontDescription font;
    font.lfFaceName = "Liberation Serif";
    // The weight is 700 or 400 because just one bit of it is saved; another weight could not come
    // back equal.
    font.lfWeight = (style & 1) ? 700 : 400;
    font.lfItalic = (style & 2) != 0;
    font.lfUnderline = (style & 4) != 0;
    font.lfStrikeOut = (style & 8) != 0;
    {
        // The block ends the first frame, and that is what writes the file. Without it the values
        // below would be read too early, and two frames would be alive on the same settings.
        frame_test::RealFrame first(5, dir.path());
        engine::Board& b = first.Board();
        b.SetPieces(board.width(), board.height());
        b.EmptyX = home.x();
        b.EmptyY = home.y();
        // The new home is set before the pieces are put in place, so that the empty cell ends up
        // there and not in the corner.
        b.Unscramble();
        // SetFont is given a copy, so "font" remains unchanged as the measure for the comparison
        // after the restart.
        platform::FontDescription chosen = font;
        first.Window().SetFont(chosen, 0x00FF00);
    }
    const QString ini = dir.path() + "/pikora.ini";
    QCOMPARE(Value(ini, "PIECESX"), QString::number(board.width()));
    QCOMPARE(Value(ini, "PIECESY"), QString::number(board.height()));
    QCOMPARE(Value(ini, "EMPTYX"), QString::number(home.x()));
    QCOMPARE(Value(ini, "EMPTYY"), QString::number(home.y()));
    QCOMPARE(Value(ini, "FONTSTYLE"), QString::number(style));

    frame_test::RealFrame next(5, dir.path());
    const engine::Board& b = next.Board();
    QCOMPARE(QSize(b.PiecesX, b.PiecesY), board);
    QCOMPARE(QPoint(b.EmptyX, b.EmptyY), home);
    // The home has to come back on the board itself and not just in EmptyX and EmptyY: the piece
    // in that cell must be the empty one.
    QCOMPARE(b.Pieces[home.y()][home.x()]->Number, 0);
    const platform::FontDescription back = next.Window().Font;
    QCOMPARE(back.lfFaceName, font.lfFaceName);
    QCOMPARE(back.lfWeight, font.lfWeight);
    QCOMPARE(back.lfItalic, font.lfItalic);
    QCOMPARE(back.lfUnderline, font.lfUnderline);
    QCOMPARE(back.lfStrikeOut, font.lfStrikeOut);
    QCOMPARE(next.Window().Look.FontColor, 0x00FF00u);
}

// The frames are real widgets and one test uses the clipboard, so a full application object is
// needed.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
