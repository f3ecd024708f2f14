// Peak memory and time of reading a profile file near the size limit, each
// in a fresh process, against a plain read of the same bytes (the floor).
#include "platform/profile.h"
#include "scores/best_times.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Leaves 4096 bytes of room below the limit. MakeFile ends with the first line that reaches
// Target, so a file runs over by less than one line and still stays under MaxFileSize.
constexpr qsizetype Target = platform::Profile::MaxFileSize - 4096;

struct Shape {
    const char* name;
    // Gets the line's index, so that a shape can make each line different or treat the first one
    // apart.
    std::function<QByteArray(qsizetype)> line;  // line i, its end included
};

const Shape Shapes[] = {
    {"2-byte lines", [](qsizetype) { return QByteArray("a\n"); }},
    {"distinct keys", [](qsizetype i) { return QByteArray::number(i, 36) + "=\n"; }},
    {"distinct sections", [](qsizetype i) { return "[" + QByteArray::number(i, 36) + "]\n"; }},
    {"settings-like", [](qsizetype i) { return "KEY" + QByteArray::number(i) + "=/home/player/pictures/a.jpg\r\n"; }},
    {"best-times list", [](qsizetype i) {
         return i == 0 ? QByteArray("[Alphabet]\r\n") : QByteArray::number(i - 1) + "= 4~ 4~Ann~70\r\n";
     }},
};

QByteArray MakeFile(const Shape& shape)
{
    QByteArray bytes;
    // The spare 256 bytes take the last line's overrun without moving the whole buffer.
    bytes.reserve(Target + 256);
    for (qsizetype i = 0; bytes.size() < Target; ++i)
        bytes += shape.line(i);
    return bytes;
}

// Peak resident memory of this process so far, in bytes.
qint64 PeakResident()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives this figure in kB: "VmHWM:  5120 kB" is cut to "5120" and returned as
    // 5242880 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

double Millis(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// In the child: one measurement, printed as "peak-bytes milliseconds".
int Measure(const QString& what, const QString& path)
{
    // The high-water mark never falls within a process, so the growth above this value is what the
    // measured work added. It is also why each measurement needs a new process.
    const qint64 before = PeakResident();
    const auto start = std::chrono::steady_clock::now();
    double extra = 0;
    if (what == "floor") {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        // The volatile read uses the loaded bytes, so the compiler cannot treat them as unneeded.
        volatile char sink = bytes.isEmpty() ? 0 : bytes.back();
        (void)sink;
    } else {
        const platform::Profile profile = platform::Profile::Load(path);
        const double loaded = Millis(start);
        // The reads of a start-up and of a best-times list, over the giant.
        const auto lookups = std::chrono::steady_clock::now();
        int sum = 0;
        // The stride spreads the key numbers from 0 to 488677 instead of asking for neighbours.
        for (int i = 0; i < 50; ++i)
            sum += profile.Int("PIKORA", QString("KEY%1").arg(i * 9973), 0);
        sum += scores::ReadList(profile, "Alphabet").size();
        extra = Millis(lookups);
        // The profile is still alive here, so the peak covers the load and the lookups together.
        // Printing the sum's parity keeps the lookups' results in use.
        std::printf("%lld %.2f %.2f %d\n", (long long)(PeakResident() - before), loaded, extra, sum & 1);
        return 0;
    }
    std::printf("%lld %.2f 0 0\n", (long long)(PeakResident() - before), Millis(start));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before QCoreApplication, so the child measures without an application object.
    if (argc == 4 && std::strcmp(argv[1], "--measure") == 0)
        return Measure(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("profile load, files of %.1f MB (limit %.0f MB); peak is the growth of the resident set\n",
                Target / 1048576.0, platform::Profile::MaxFileSize / 1048576.0);
    for (const Shape& shape : Shapes) {
        const QString path = dir.filePath("pikora.ini");
        {
            // The inner block closes the file, and so flushes it, before a child opens it.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(MakeFile(shape));
        }
        const auto run = [&](const char* what) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--measure", what, path});
            // Waits without a time limit, as a slow load is a result too.
            child.waitForFinished(-1);
            const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
            // The report indexes up to the third field, so a child that printed less is shown as
            // zeros.
            return f.size() >= 3 ? f : QList<QByteArray>{"0", "0", "0"};
        };
        const auto floor = run("floor");
        const auto load = run("load");
        const double size = double(QFile(path).size());
        std::printf("%-18s load peak MB: %6.1f  floor MB: %5.1f  memory ratio: %4.1f  load ms: %7.1f  floor ms: %5.1f"
                    "  lookups ms: %6.1f\n",
                    shape.name, load[0].toDouble() / 1048576.0, floor[0].toDouble() / 1048576.0,
                    load[0].toDouble() / size, load[1].toDouble(), floor[1].toDouble(), load[2].toDouble());
    }
    return 0;
}
