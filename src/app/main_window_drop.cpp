// Drag and drop onto the frame: one picture or saved game from a file
// manager opens as it would from the command line; anything else is
// refused while it is still being dragged, so a drop never starts to open.
#include "app/given_file.h"
#include "app/main_window.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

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

void TMyWindow::dragEnterEvent(QDragEnterEvent* event) { Answer(*event, DroppedFile(*event).has_value()); }

void TMyWindow::dragMoveEvent(QDragMoveEvent* event) { Answer(*event, DroppedFile(*event).has_value()); }

void TMyWindow::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = DroppedFile(*event);
    Answer(*event, path.has_value());
    if (!path)
        return;
    // Opened once the drop is over: a message box inside it would hold the
    // file manager's drag until it was answered.
    QMetaObject::invokeMethod(this, [this, file = *path] { OpenHandedFile(file); }, Qt::QueuedConnection);
}

} // namespace app
