// The floor of the key benchmark (bench/bench_keys.sh): a tiny Qt Widgets
// program, shown maximised, that handles an arrow key as a board would at
// its least: a square steps that way, and only the two cells it left and
// entered are repainted.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Hello final : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QRect old = Cell();
        switch (event->key()) {
        case Qt::Key_Left: X = std::max(0, X - 1); break;
        case Qt::Key_Right: X = std::min(19, X + 1); break;
        case Qt::Key_Up: Y = std::max(0, Y - 1); break;
        case Qt::Key_Down: Y = std::min(19, Y + 1); break;
        default: QWidget::keyPressEvent(event); return;
        }
        update(old);
        update(Cell());
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        painter.fillRect(Cell(), Qt::darkBlue);
    }

private:
    QRect Cell() const { return QRect(X * width() / 20, Y * height() / 20, width() / 20, height() / 20); }
    int X = 10, Y = 10;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Hello window;
    window.setWindowTitle("Pikora");
    window.showMaximized();
    return application.exec();
}
