// Benchmark of opening a big JPEG onto the board: encodes a photo-like
// picture (6000 x 4000 unless a width and height are given) at quality 90 to
// a temporary file, then times our loader (file -> board bitmap) against a
// bare libjpeg-turbo decode of the same file into one buffer, in wall time
// and in process CPU time (all threads), and measures the peak memory of
// each (the high-water mark of the resident set, reset before each run)
// against the floor: one 32-bit copy of the picture. Then the same open held
// at the size a 1920 x 1080 screen can show, against a bare decode at the
// same DCT scale.
// "bench_jpeg --write FILE [width height]" only writes the photo, for the
// checks that run the whole game on it.
#include "pictures/picture_loader.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <malloc.h>
#include <sys/mman.h>

namespace {

int Width = 6000;
int Height = 4000;
constexpr int Runs = 5;

// A photo-like picture: soft gradients and large blurry shapes, some edges,
// and sensor-like noise, made one row at a time straight into the encoder.
bool EncodePhoto(const QString& path)
{
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = Width;
    c.image_height = Height;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(Width * 3);
    std::uint32_t noise = 12345;
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        const double fy = double(y) / Height;
        for (int x = 0; x < Width; ++x) {
            const double fx = double(x) / Width;
            noise = noise * 1664525u + 1013904223u;
            const int n = int((noise >> 24) % 13) - 6;
            const double sky = 1.0 - fy;
            const double hills = 0.5 + 0.5 * std::sin(fx * 9.0 + std::sin(fy * 5.0) * 2.0) * std::cos(fy * 7.0);
            const bool edge = ((x / 300 + y / 250) % 7) == 0;
            int r = int(90 + 120 * sky * hills + (edge ? 40 : 0)) + n;
            int g = int(70 + 150 * hills * (0.6 + 0.4 * fy)) + n;
            int b = int(60 + 180 * sky - (edge ? 30 : 0)) + n;
            row[x * 3] = JSAMPLE(std::clamp(r, 0, 255));
            row[x * 3 + 1] = JSAMPLE(std::clamp(g, 0, 255));
            row[x * 3 + 2] = JSAMPLE(std::clamp(b, 0, 255));
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
    return true;
}

// Memory for the bare decode laid out as the loader lays out its picture:
// marked for huge pages, so the two pay the same for fresh memory.
struct HugeBuffer {
    explicit HugeBuffer(std::size_t bytes) : Length(bytes)
    {
        void* p = mmap(nullptr, Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        Base = p == MAP_FAILED ? nullptr : static_cast<JSAMPLE*>(p);
        if (Base)
            madvise(Base, Length, MADV_HUGEPAGE);
    }
    ~HugeBuffer()
    {
        if (Base)
            munmap(Base, Length);
    }
    std::size_t Length;
    JSAMPLE* Base;
};

// libjpeg-turbo alone, with its defaults, into one RGB buffer (from new[],
// or marked for huge pages).
bool BareDecode(const QString& path, std::size_t& bytes, bool huge = false, int eighths = 8)
{
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return false;
    jpeg_decompress_struct d;
    jpeg_error_mgr err;
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_stdio_src(&d, f);
    jpeg_read_header(&d, TRUE);
    d.scale_num = unsigned(eighths);
    d.scale_denom = 8;
    jpeg_start_decompress(&d);
    const std::size_t stride = std::size_t(d.output_width) * d.output_components;
    bytes = stride * d.output_height;
    std::unique_ptr<JSAMPLE[]> plain;
    std::unique_ptr<HugeBuffer> marked;
    JSAMPLE* buffer;
    if (huge) {
        marked = std::make_unique<HugeBuffer>(bytes);
        buffer = marked->Base;
    } else {
        plain.reset(new JSAMPLE[bytes]);
        buffer = plain.get();
    }
    if (!buffer)
        return false;
    while (d.output_scanline < d.output_height) {
        JSAMPROW r = buffer + stride * d.output_scanline;
        jpeg_read_scanlines(&d, &r, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    std::fclose(f);
    return true;
}

long StatusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

// Starts a memory measurement: returns the resident set now, after making
// it the high-water mark.
long ResetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKb("VmRSS");
}

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Timing {
    double Wall = 0;
    double Cpu = 0;
};

template <typename F>
Timing Measure(F f)
{
    const double cpu = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    f();
    Timing t;
    t.Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t.Cpu = ProcessCpuSeconds() - cpu;
    return t;
}

template <typename F>
double Seconds(F f)
{
    return Measure(f).Wall;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const bool writeOnly = argc >= 3 && std::strcmp(argv[1], "--write") == 0;
    const int sizeAt = writeOnly ? 3 : 1;
    if (argc >= sizeAt + 2) {
        Width = std::atoi(argv[sizeAt]);
        Height = std::atoi(argv[sizeAt + 1]);
        if (Width <= 0 || Height <= 0) {
            std::fprintf(stderr, "usage: bench_jpeg [--write FILE] [width height]\n");
            return 2;
        }
    }
    if (writeOnly)
        return EncodePhoto(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SilentPrompts prompts;
    prompts.Report = [](const QString& caption, const QString& text) {
        std::fprintf(stderr, "message [%s]: %s\n", qPrintable(caption), qPrintable(text));
    };

    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    const double encode = Seconds([&] { EncodePhoto(path); });
    std::printf("encoded %d x %d at quality 90: %.1f MB in %.2f s\n", Width, Height,
                double(QFile(path).size()) / 1e6, encode);

    std::vector<double> ours, bare, oursCpu, bareCpu, cpuRatio, hugeCpu, hugeRatio;
    long oursPeakKb = 0, barePeakKb = 0;
    std::size_t bareBytes = 0;
    QSize size;
    for (int run = 0; run < Runs; ++run) {
        long base = ResetPeak();
        const Timing o = Measure([&] {
            auto picture = pictures::LoadPicture(prompts, nullptr, path);
            if (!picture)
                std::exit(1);
            size = picture->Bitmap.size();
        });
        oursPeakKb = std::max(oursPeakKb, StatusKb("VmHWM") - base);

        base = ResetPeak();
        const Timing b = Measure([&] {
            if (!BareDecode(path, bareBytes))
                std::exit(1);
        });
        barePeakKb = std::max(barePeakKb, StatusKb("VmHWM") - base);
        const Timing hb = Measure([&] {
            if (!BareDecode(path, bareBytes, true))
                std::exit(1);
        });
        hugeCpu.push_back(hb.Cpu);
        hugeRatio.push_back(o.Cpu / hb.Cpu);
        ours.push_back(o.Wall);
        bare.push_back(b.Wall);
        oursCpu.push_back(o.Cpu);
        bareCpu.push_back(b.Cpu);
        cpuRatio.push_back(o.Cpu / b.Cpu);
    }
    const double oursTime = Median(ours), bareTime = Median(bare);

    const double bitmapMb = double(size.width()) * size.height() * 4 / 1e6;
    const double peakMb = oursPeakKb * 1024 / 1e6;
    std::printf("open onto the board (file -> bitmap): %.3f s wall, %.3f s CPU (median of %d)\n", oursTime,
                Median(oursCpu), Runs);
    std::printf("bare libjpeg-turbo decode into a buffer: %.3f s wall, %.3f s CPU (median of %d)\n", bareTime,
                Median(bareCpu), Runs);
    std::printf("bare decode into memory marked for huge pages, as the loader's: %.3f s CPU (median of %d)\n",
                Median(hugeCpu), Runs);
    std::printf("peak memory, bare decode: %.1f MB (buffer %.1f MB)\n", barePeakKb * 1024 / 1e6, double(bareBytes) / 1e6);
    std::printf("open peak MB: %.1f\n", peakMb);
    std::printf("open floor MB: %.1f (one 32-bit copy of the %d x %d picture); peak / floor: %.3f\n", bitmapMb,
                size.width(), size.height(), peakMb / bitmapMb);
    std::printf("jpeg open ratio: %.3f\n", oursTime / bareTime);
    std::printf("jpeg open cpu ratio: %.3f\n", Median(cpuRatio));
    std::printf("jpeg open cpu ratio against the bare decode into huge pages: %.3f\n", Median(hugeRatio));

    // Held at the size a 1920 x 1080 screen can show, against the bare
    // decode at the same DCT scale.
    const QSize screen(1920, 1080);
    const int eighths = pictures::HeldReduced(QSize(Width, Height), screen)
                            ? pictures::JpegScaleEighths(QSize(Width, Height), pictures::HeldTarget(QSize(Width, Height), screen))
                            : 8;
    std::vector<double> held, heldBare;
    long heldPeakKb = 0, heldBarePeakKb = 0;
    QSize heldSize;
    for (int run = 0; run < Runs; ++run) {
        long base = ResetPeak();
        held.push_back(Seconds([&] {
            auto picture = pictures::LoadPicture(prompts, nullptr, path, screen);
            if (!picture)
                std::exit(1);
            heldSize = picture->Bitmap.size();
        }));
        heldPeakKb = std::max(heldPeakKb, StatusKb("VmHWM") - base);
        base = ResetPeak();
        heldBare.push_back(Seconds([&] {
            if (!BareDecode(path, bareBytes, false, eighths))
                std::exit(1);
        }));
        heldBarePeakKb = std::max(heldBarePeakKb, StatusKb("VmHWM") - base);
    }
    std::printf("held for a 1920 x 1080 screen: %d x %d (%d/8), %.3f s wall against a bare decode at %d/8 %.3f s "
                "(median of %d)\n",
                heldSize.width(), heldSize.height(), eighths, Median(held), eighths, Median(heldBare), Runs);
    std::printf("held open peak MB: %.1f (bare decode at %d/8: %.1f MB)\n", heldPeakKb * 1024 / 1e6, eighths,
                heldBarePeakKb * 1024 / 1e6);
    std::printf("held open ratio: %.3f\n", Median(held) / Median(heldBare));
    return 0;
}
