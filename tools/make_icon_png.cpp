// Build step: renders an SVG icon into square PNGs for the hicolor theme.
// Usage: pikora_icon_png ICON.svg OUTPUT_FOLDER NAME SIZE...
// writes OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing into images only: no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: pikora_icon_png ICON.svg OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    for (int i = 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "pikora_icon_png: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        QImageReader reader(args[1], "svg");
        reader.setScaledSize(QSize(size, size));
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "pikora_icon_png: cannot render %s: %s\n", qPrintable(args[1]),
                         qPrintable(reader.errorString()));
            return 1;
        }
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        QDir().mkpath(folder);
        QImageWriter writer(folder + "/" + args[3] + ".png", "png");
        if (!writer.write(image)) {
            std::fprintf(stderr, "pikora_icon_png: cannot write %s\n", qPrintable(writer.fileName()));
            return 1;
        }
    }
    return 0;
}
