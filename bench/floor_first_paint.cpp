// The floor of the first-paint benchmark (bench/bench_first_paint.sh): a bare
// Qt program that decodes the photo to the size the game holds it at (the
// largest screen's bound) and shows it, maximised, in one paint; it ends at
// once after that paint has gone to the screen, as the game does there.
//   floor_first_paint PHOTO
#include "pictures/picture_loader.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class Shown final : public QWidget {
public:
    explicit Shown(QImage image) : Image(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), Image);
        QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }

private:
    QImage Image;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor_first_paint PHOTO\n");
        return 2;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize bound = screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize(1920, 1080);
    platform::QtPrompts prompts;
    auto picture = pictures::LoadPicture(prompts, nullptr, QString::fromLocal8Bit(argv[1]), bound);
    if (!picture)
        return 1;
    Shown window(picture->Bitmap);
    window.setWindowTitle("Pikora");
    window.showMaximized();
    return application.exec();
}
