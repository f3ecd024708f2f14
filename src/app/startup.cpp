// Start-up with the window first, and the watch on the board that tells of
// its first paint and its resizes.
#include "app/startup.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace app {

namespace {

// Watches the board widget: its first paint and its resizes.
class BoardWatch final : public QObject {
public:
    BoardWatch(QWidget* board, std::function<void()> painted, std::function<void()> resized)
        : QObject(board), Painted(std::move(painted)), Resized(std::move(resized))
    {
        board->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && Painted) {
            std::exchange(Painted, nullptr)();
            if (!Resized)
                deleteLater();  // its one task done
        } else if (event->type() == QEvent::Resize && Resized)
            Resized();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Painted;
    std::function<void()> Resized;
};

// A frame never painted (started minimized) still gets its game after this long.
constexpr int UnpaintedStartMs = 1000;

} // namespace

Startup::Startup(QWidget& board, std::function<void()> restore, std::function<void()> resized, QObject* parent)
    : QObject(parent), Board(board), Restore(std::move(restore)), Resized(std::move(resized))
{
}

void Startup::WindowFirst(std::optional<QString> file)
{
    First = true;
    File = std::move(file);
}

void Startup::Prepare()
{
    // Before anything is refitted: the board's own resize handling then runs
    // on a board the fit has already sized.
    new BoardWatch(&Board, nullptr, Resized);
    if (First)
        Deferred = true;
    else
        Restore();
}

void Startup::FinishWhenShown()
{
    if (!Deferred)
        return;
    // Queued from the first paint, the restore runs once that paint has been
    // put on the screen.
    new BoardWatch(&Board, [this] { QTimer::singleShot(0, this, [this] { Finish(); }); }, nullptr);
    QTimer::singleShot(UnpaintedStartMs, this, [this] { Finish(); });
}

void Startup::Finish()
{
    if (!Deferred)
        return;
    Deferred = false;
    Restore();
}

} // namespace app
