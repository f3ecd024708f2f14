// Prints, for each file named, the MIME type the desktop's shared MIME
// database gives it: "path: type" a line.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase types;
    for (const QString& path : QCoreApplication::arguments().mid(1))
        out << path << ": " << types.mimeTypeForFile(path).name() << "\n";
    return 0;
}
