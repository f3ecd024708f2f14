// Benchmark of opening a big JPEG onto the board: encodes a photo-like
// 6000 x 4000 picture at quality 90 to a temporary file, then times our
// loader (file -> TEnhancedDib -> board bitmap) against a bare libjpeg-turbo
// decode of the same file into one buffer, and measures the peak memory of
// each (the high-water mark of the resident set, reset before each run).
#include "pictures/picture_loader.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <malloc.h>

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;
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

// libjpeg-turbo alone, with its defaults, into one RGB buffer.
bool BareDecode(const QString& path, std::size_t& bytes)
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
    jpeg_start_decompress(&d);
    const std::size_t stride = std::size_t(d.output_width) * d.output_components;
    bytes = stride * d.output_height;
    std::unique_ptr<JSAMPLE[]> buffer(new JSAMPLE[bytes]);
    while (d.output_scanline < d.output_height) {
        JSAMPROW r = buffer.get() + stride * d.output_scanline;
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

template <typename F>
double Seconds(F f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SilentPrompts prompts;
    prompts.Report = [](const QString& caption, const QString& text) {
        std::fprintf(stderr, "message [%s]: %s\n", qPrintable(caption), qPrintable(text));
    };
    platform::SetPrompts(&prompts);

    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    const double encode = Seconds([&] { EncodePhoto(path); });
    std::printf("encoded %d x %d at quality 90: %.1f MB in %.2f s\n", Width, Height,
                double(QFile(path).size()) / 1e6, encode);

    std::vector<double> ours, bare;
    long oursPeakKb = 0, barePeakKb = 0;
    std::size_t bareBytes = 0;
    QSize size;
    for (int run = 0; run < Runs; ++run) {
        long base = ResetPeak();
        ours.push_back(Seconds([&] {
            auto picture = pictures::LoadPicture(nullptr, path);
            if (!picture)
                std::exit(1);
            size = picture->Bitmap.size();
        }));
        oursPeakKb = std::max(oursPeakKb, StatusKb("VmHWM") - base);

        base = ResetPeak();
        bare.push_back(Seconds([&] {
            if (!BareDecode(path, bareBytes))
                std::exit(1);
        }));
        barePeakKb = std::max(barePeakKb, StatusKb("VmHWM") - base);
    }
    std::sort(ours.begin(), ours.end());
    std::sort(bare.begin(), bare.end());
    const double oursTime = ours[Runs / 2], bareTime = bare[Runs / 2];

    const double dibMb = double((Width * 3 + 3) / 4 * 4) * Height / 1e6;
    const double bitmapMb = double(size.width()) * size.height() * 4 / 1e6;
    std::printf("open onto the board (file -> DIB -> bitmap): %.3f s (median of %d)\n", oursTime, Runs);
    std::printf("bare libjpeg-turbo decode into a buffer:    %.3f s (median of %d)\n", bareTime, Runs);
    std::printf("peak memory, open:        %.1f MB (DIB %.1f MB + bitmap %.1f MB = %.1f MB; %.3f of that)\n",
                oursPeakKb * 1024 / 1e6, dibMb, bitmapMb, dibMb + bitmapMb, oursPeakKb * 1024 / 1e6 / (dibMb + bitmapMb));
    std::printf("peak memory, bare decode: %.1f MB (buffer %.1f MB)\n", barePeakKb * 1024 / 1e6, double(bareBytes) / 1e6);
    std::printf("jpeg open ratio: %.3f\n", oursTime / bareTime);
    return 0;
}
