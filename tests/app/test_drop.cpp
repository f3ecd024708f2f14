// Drag and drop onto the frame: one picture or saved game is taken and
// opened once the drop is over; text, several files, a folder, a remote
// address or a file of another kind are refused while they are dragged.
#include "app/startup.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "started_frame.h"
#include "support/files.h"

#include <QImage>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using frame_test::MakeBandedPicture;
using frame_test::StartedFrame;
using testing_support::ScriptedPrompts;
using namespace app;

namespace {

// What the drag carries: "@" in a URL stands for the test folder.
std::unique_ptr<QMimeData> Carrying(const QString& what, const QString& folder)
{
    auto data = std::make_unique<QMimeData>();
    // The prefix is five characters long, so mid(5) leaves the bare path. It goes in as plain text
    // with no URL list, although it spells a picture's path.
    if (what.startsWith("text:")) {
        data->setText(what.mid(5));
        return data;
    }
    QList<QUrl> urls;
    // Splitting comes before the folder is put in, so a space in the folder's own path cannot cut
    // one file in two.
    for (const QString& item : what.split(' ')) {
        QString spelled = item;
        spelled.replace("@", folder);
        // A path needs fromLocalFile to get the file scheme; plain QUrl would leave it without
        // one. The remote row already carries its scheme.
        urls << (spelled.startsWith('/') ? QUrl::fromLocalFile(spelled) : QUrl(spelled));
    }
    data->setUrls(urls);
    return data;
}

} // namespace

class TestDrop : public QObject {
    Q_OBJECT

private slots:
    void dropOpensOnePictureOrSavedGame_data();
    void dropOpensOnePictureOrSavedGame();
};

void TestDrop::dropOpensOnePictureOrSavedGame_data()
{
    QTest::addColumn<QString>("carried");
    QTest::addColumn<QString>("opens");  // "picture", "game" or "" when refused
    QTest::addRow("a picture") << "@/dropped.bmp" << "picture";
    QTest::addRow("a PNG picture") << "@/dropped.png" << "picture";
    QTest::addRow("a saved game") << "@/dropped.pkr" << "game";
    // Either of these files is accepted when it comes alone, so the refusal is down to their
    // number.
    QTest::addRow("two files") << "@/dropped.bmp @/dropped.pkr" << "";
    QTest::addRow("text") << "text:/tmp/dropped.bmp" << "";
    QTest::addRow("a folder") << "@" << "";
    QTest::addRow("a remote picture") << "https://example.com/dropped.bmp" << "";
    QTest::addRow("a text file") << "@/notes.txt" << "";
    // The name has a picture's ending but the test never makes the file, so the ending alone must
    // not be enough.
    QTest::addRow("a picture that is not there") << "@/gone.bmp" << "";
}

void TestDrop::dropOpensOnePictureOrSavedGame()
{
    QFETCH(QString, carried);
    QFETCH(QString, opens);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString picture = MakeBandedPicture(dir.path() + "/dropped.bmp", 240, 120);
    // Saved from the bitmap, the PNG has the same 240 by 120 size, so one size check serves both
    // picture rows.
    QVERIFY(QImage(picture).save(dir.path() + "/dropped.png", "PNG"));
    const QString game = dir.path() + "/dropped.pkr";
    testing_support::Put(dir.path() + "/notes.txt", "notes");
    {
        // This first frame serves to write the saved game, with the picture's path and 30 seconds
        // in it. The block ends its life before the ini file is removed and the frame under test
        // starts.
        StartedFrame maker(prompts, dir.path(), picture);
        maker.Frame->StartUp().Finish();
        maker.Frame->Command(CM_SCRAMBLE);
        QVERIFY(maker.Frame->Model().SaveGame(game, &picture, 30));
    }
    QFile::remove(dir.path() + "/pikora.ini");  // a first start: letters
    // Both frames share these prompts, and the check for no messages below must see the second
    // frame's alone.
    prompts.Clear();

    StartedFrame frame(prompts, dir.path());
    frame.Frame->StartUp().Finish();
    QVERIFY(frame.Frame->acceptDrops());
    const QStringList before = frame.Cells();
    // The three events borrow this pointer without owning it, so the data has to outlive the drop.
    const std::unique_ptr<QMimeData> data = Carrying(carried, dir.path());
    const QPoint middle = frame.Frame->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    QDragEnterEvent enter(middle, offered, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.Frame.get(), &enter);
    QCOMPARE(enter.isAccepted(), !opens.isEmpty());
    QDragMoveEvent move(middle, offered, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.Frame.get(), &move);
    QCOMPARE(move.isAccepted(), !opens.isEmpty());
    if (!opens.isEmpty())
        QCOMPARE(move.dropAction(), Qt::CopyAction);  // never a move: the file manager keeps its file

    QDropEvent drop(middle, offered, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.Frame.get(), &drop);
    QCOMPARE(drop.isAccepted(), !opens.isEmpty());
    // sendEvent returns once the handler has run, and the board must still show letters even for
    // an accepted drop; the opening waits in the event queue until sendPostedEvents below.
    QVERIFY(frame.Frame->Rules().GameKind == engine::Alphabet);  // nothing opened inside the drop
    QCoreApplication::sendPostedEvents();
    QVERIFY(prompts.Messages().isEmpty());
    if (opens.isEmpty()) {
        QCOMPARE(frame.Frame->Rules().GameKind, std::uint8_t(engine::Alphabet));
        QCOMPARE(frame.Cells(), before);
        QVERIFY(!frame.Frame->PictureName());
    } else if (opens == "picture") {
        const QString dropped = QString(carried).replace("@", dir.path());
        QCOMPARE(frame.Frame->PictureName(), std::optional<QString>(dropped));
        QCOMPARE(frame.Frame->Model().Picture().size(), QSize(240, 120));
        QVERIFY(frame.Frame->Rules().NotPlaying);
        QCOMPARE(frame.Frame->Recent().Path(0), std::optional<QString>(dropped));
    } else {
        QVERIFY(!frame.Frame->Rules().NotPlaying);
        QCOMPARE(frame.Frame->GameFileName(), std::optional<QString>(game));
        // The game's picture comes back under the path given to SaveGame, and its 30 seconds read
        // 0:00:30 on the clock.
        QCOMPARE(frame.Frame->PictureName(), std::optional<QString>(picture));
        QCOMPARE(frame.Clock(), QString("0:00:30"));
    }
}

QTEST_MAIN(TestDrop)
#include "test_drop.moc"
