#include "app/file_drops.h"

#include "app/given_file.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace app {

namespace {

// The one local, regular picture or saved-game file a drag carries. A copy
// is asked for: a file manager that was told "moved" would delete the file.
std::optional<QString> DroppedFile(const QDropEvent& event)
{
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasUrls() || !(event.possibleActions() & Qt::CopyAction))
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return std::nullopt;
    const QString path = urls.first().toLocalFile();
    if (!QFileInfo(path).isFile() || ClassifyGivenFile(path) == GivenFile::Other)
        return std::nullopt;
    return path;
}

void Answer(QDropEvent& event, bool take)
{
    if (take) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.ignore();
    }
}

} // namespace

FileDrops::FileDrops(QWidget& target, std::function<void(const QString&)> open)
    : QObject(&target), Target(target), Open(std::move(open))
{
    target.installEventFilter(this);
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &Target)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDropEvent&>(*event);
        Answer(drag, DroppedFile(drag).has_value());
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        const std::optional<QString> path = DroppedFile(drop);
        Answer(drop, path.has_value());
        // Opened once the drop is over: a message box inside it would hold
        // the file manager's drag until it was answered.
        if (path)
            QMetaObject::invokeMethod(this, [this, file = *path] { Open(file); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

} // namespace app
