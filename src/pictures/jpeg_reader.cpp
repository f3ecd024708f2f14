// JPEG decoding into a TEnhancedDib through libjpeg's classic interface,
// 24-bit rows as stored or, for the board, 32-bit rows straight into its
// screen image (libjpeg-turbo's extended colour spaces write the board's own
// blue-green-red-pad order), with an error manager of our own: the library's messages are shown in a
// "JPEG Library Error" box and a fatal error jumps back here, so a bad file
// never takes the program down and never leaves a file or decoder open.
// A photo comes out upright as its Exif orientation says.
#include "pictures/bmp_image.h"

#include "pictures/orientation.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace pictures {

namespace {

struct JpegErrorManager {
    jpeg_error_mgr pub;  // first, so the library's pointer is also ours
    std::jmp_buf jump;
    DecoderMessages messages;  // who hears the library's messages
};

// Every progressive scan walks the whole picture again, and an empty one
// costs a dozen bytes: a small file could keep the program busy for
// minutes. Encoders write about ten scans; a file with more than this many
// is given up.
constexpr int MaxScans = 500;

void LimitScans(j_common_ptr cinfo)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > MaxScans)
        std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// Serves fatal errors (just before the jump back) and the warnings that the
// library's own emit_message lets through: the first one of a decode.
void OutputMessage(j_common_ptr cinfo)
{
    const DecoderMessages& messages = reinterpret_cast<JpegErrorManager*>(cinfo->err)->messages;
    if (!messages.Prompts)
        return;
    char buffer[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, buffer);
    messages.Prompts->Message(messages.Owner, QString::fromLocal8Bit(buffer),
                              QCoreApplication::translate("Pictures", "JPEG Library Error"), platform::MsgIcon::Error);
}

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// One decoded line of samples into one row of blue-green-red bytes, each
// pixel padded to Size bytes (3 for the stored form, 4 for the screen form,
// whose pad byte is 0xFF as the screen image wants it).
template <int Size>
void ConvertLine(const JSAMPLE* in, std::uint8_t* out, JDIMENSION width, int components, bool invertedInk)
{
    if constexpr (Size == 4) {
        for (JDIMENSION i = 0; i < width; ++i)
            out[4 * i + 3] = 0xFF;
    }
    switch (components) {
    case 3:
        for (JDIMENSION i = 0; i < width; ++i, in += 3, out += Size) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
        break;
    case 4:
        // CMYK (the library turns YCCK into CMYK for us). Photoshop and most
        // other writers of four-component files mark them with an Adobe
        // segment and store the inks inverted (255 = no ink), so there the
        // remaining light is simply C x K / 255 for red, M x K / 255 for
        // green and Y x K / 255 for blue. Without that segment the samples
        // are plain ink amounts and are inverted first. This is the naive
        // conversion without a colour profile: good enough to play on.
        for (JDIMENSION i = 0; i < width; ++i, in += 4, out += Size) {
            unsigned c = in[0], m = in[1], y = in[2], k = in[3];
            if (!invertedInk) {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            out[0] = std::uint8_t((y * k + 127) / 255);
            out[1] = std::uint8_t((m * k + 127) / 255);
            out[2] = std::uint8_t((c * k + 127) / 255);
        }
        break;
    default:
        // Grayscale, and any other component count the library might hand
        // out: the first component of each pixel, as a gray level.
        for (JDIMENSION i = 0; i < width; ++i, in += components, out += Size)
            out[0] = out[1] = out[2] = in[0];
        break;
    }
}

// The orientation of the first Exif block among the saved APP1 segments.
int OrientationOf(const jpeg_decompress_struct& cinfo)
{
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        if (m->marker != JPEG_APP0 + 1)
            continue;
        if (m->data_length >= 6 && std::memcmp(m->data, "Exif\0\0", 6) == 0)
            return ExifOrientation(m->data, m->data_length);
    }
    return UprightOrientation;
}

} // namespace

bool TEnhancedDib::ReadJpegFile(const QString& path, DibForm form, const HeldBound& bound,
                                const DecoderMessages& messages)
{
    Clear();
    const QByteArray encoded = QFile::encodeName(path);
    // A folder opens for reading on some systems; the library would then
    // call it an empty file.
    std::FILE* file = QFileInfo(path).isDir() ? nullptr : std::fopen(encoded.constData(), "rb");
    if (!file) {
        std::fprintf(stderr, "can't open %s\n", encoded.constData());
        return false;
    }

    // Everything with a destructor lives outside the part that may jump.
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    JpegErrorManager errors;
    errors.messages = messages;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = ErrorExit;
    errors.pub.output_message = OutputMessage;

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
        Clear();
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    cinfo.progress = &progress;
    jpeg_stdio_src(&cinfo, file);
    // The Exif block, for the way up; an APP1 segment holds at most 64 kB.
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    const int orientation = OrientationOf(cinfo);

    // More than four components are no picture we can show, and the library
    // would keep all of them, at two bytes a pixel each, for a progressive
    // file.
    bool ok = PictureSizeAllowed(cinfo.image_width, cinfo.image_height) && cinfo.num_components <= 4;
    // A colour file is decoded straight into the DIB's rows in its own
    // blue-green-red order, which saves a copy of every line; the pixels are
    // the same as converting the library's default RGB output. The screen
    // form takes a gray file the same way: the library copies the level into
    // all three bytes, as our own conversion does.
    const bool screen = form == DibForm::Screen;
    const bool direct = cinfo.out_color_space == JCS_RGB || (screen && cinfo.out_color_space == JCS_GRAYSCALE);
    if (direct)
        cinfo.out_color_space = screen ? JCS_EXT_BGRX : JCS_EXT_BGR;
    // Under a bound a big photo is decoded at the smallest M/8 of its size
    // that still reaches the size it is shown at: the library scales in its
    // inverse DCT, so the whole picture is never in memory.
    const QSize stored(int(cinfo.image_width), int(cinfo.image_height));
    const QSize upright = SwapsSides(orientation) ? stored.transposed() : stored;
    if (ok && screen && HeldReduced(upright, bound)) {
        cinfo.scale_num = unsigned(JpegScaleEighths(upright, HeldTarget(upright, bound)));
        cinfo.scale_denom = 8;
    }
    if (ok) {
        jpeg_start_decompress(&cinfo);
        ok = screen ? CreateScreen(int(cinfo.output_width), int(cinfo.output_height))
                    : Create24(int(cinfo.output_width), int(cinfo.output_height));
    }
    if (ok) {
        JSAMPARRAY line = nullptr;
        if (!direct)
            line = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                               cinfo.output_width * JDIMENSION(cinfo.output_components), 1);
        const std::size_t used = std::size_t(cinfo.output_width) * (screen ? 4 : 3);
        const std::size_t padding = Stride() - used;
        const bool invertedInk = cinfo.saw_Adobe_marker;
        while (ok && cinfo.output_scanline < cinfo.output_height) {
            // The first line decoded is the top of the picture, stored last.
            std::uint8_t* row = ScanLine(int(cinfo.output_scanline));
            if (direct) {
                JSAMPROW target = row;
                ok = jpeg_read_scanlines(&cinfo, &target, 1) == 1;
            } else {
                ok = jpeg_read_scanlines(&cinfo, line, 1) == 1;
                if (ok && screen)
                    ConvertLine<4>(line[0], row, cinfo.output_width, cinfo.output_components, invertedInk);
                else if (ok)
                    ConvertLine<3>(line[0], row, cinfo.output_width, cinfo.output_components, invertedInk);
            }
            if (padding)
                std::memset(row + used, 0, padding);
        }
        if (ok)
            jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    // Turned once, here, so that everything after sees the upright picture.
    if (ok)
        ok = TurnUpright(orientation);
    if (!ok) {
        Clear();
        return false;
    }
    FullSize = upright;
    return true;
}

} // namespace pictures
