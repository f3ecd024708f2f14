// TEnhancedDib: a device-independent picture in the Windows DIB layout
// (a 40-byte BITMAPINFOHEADER, a colour table of blue-green-red-reserved
// entries, the three colour masks of a BI_BITFIELDS picture, and the pixel
// rows padded to 4 bytes, bottom row first unless the height is negative),
// with our own readers of BMP files and of JPEG files (through libjpeg) and
// Qt's readers of the other picture formats. Read for the board, it holds its
// pixels in screen form, as the very QImage the board then keeps, so that a
// picture is never in memory twice.
#pragma once

#include "pictures/held_size.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QFile;
class QWidget;

namespace platform {
class IPrompts;
}

namespace pictures {

// Compression values of the info header.
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;

// Largest picture we decode: 2^27 pixels (134,217,728, about 134
// megapixels), and no side longer than 65535 pixels. A 12000 x 8000 photo
// (96 megapixels) fits; at the bound the 32-bit bitmap alone takes 512 MiB,
// so anything beyond it is refused before a byte is allocated.
constexpr std::int64_t MaxPicturePixels = std::int64_t(1) << 27;
constexpr std::int64_t MaxPictureSide = 65535;

// True when a width x height picture lies within the bound above.
bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

// The 40-byte Windows info header, field for field.
struct BitmapInfoHeader {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // negative: rows stored top row first
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = BI_RGB;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// One colour-table entry, in file order.
struct RgbQuad {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;
};

// The pixel layout a reader leaves in the DIB.
enum class DibForm {
    // As the file stores them: a BMP keeps its bit count, colour table and
    // row order, a JPEG becomes 24 bits bottom-up.
    Stored,
    // 32 bits per pixel, top row first (a negative height), BI_RGB, held in a
    // Format_RGB32 QImage (ScreenImage) that DibToImage hands on as it is.
    // The colour table stays (it is the picture's palette). RLE files keep
    // their stored form: the board refuses them.
    Screen,
};

// Where a decoder's word on a damaged file goes (the JPEG library's
// messages, in a "JPEG Library Error" box): to Prompts, owned by Owner;
// nowhere when Prompts is null, as for a decode nobody watches.
struct DecoderMessages {
    platform::IPrompts* Prompts = nullptr;
    QWidget* Owner = nullptr;
};

class TEnhancedDib {
public:
    // Reads the file, choosing the reader by its extension: the text from
    // the last "." of the whole path must be ".BMP" or ".JPG" (any case), or
    // one of the formats Qt reads for us (picture_names.h). Those always
    // come in screen form. In screen form a picture larger than the bound
    // allows (held_size.h) is decoded straight to a reduced size; with no
    // bound, or in the stored form, every picture is read whole.
    bool ReadPictureFile(const QString& path, DibForm form = DibForm::Stored, const HeldBound& bound = {},
                         const DecoderMessages& messages = {});
    // Decodes a JPEG file into a 24-bit bottom-up picture, or in screen form
    // (reduced by libjpeg's DCT scaling under a bound).
    bool ReadJpegFile(const QString& path, DibForm form = DibForm::Stored, const HeldBound& bound = {},
                      const DecoderMessages& messages = {});
    // Reads a PNG, GIF (its first frame), WebP or TIFF file through Qt's
    // image readers, in screen form; the size is checked against our bound
    // before anything is decoded, and under a held bound Qt is asked for
    // the reduced size.
    bool ReadImageFile(const QString& path, const HeldBound& bound = {});
    // Reads a whole BMP file (14-byte "BM" file header first).
    bool ReadBmp(const QByteArray& bytes);
    bool ReadBmp(const std::uint8_t* data, std::size_t size);
    // Reads a packed DIB (info header, masks, colour table, pixels), the
    // form the clipboard carries as image/bmp without a file header.
    bool ReadPackedDib(const std::uint8_t* data, std::size_t size);

    // Makes an empty 24-bit bottom-up picture of the JPEG form; false when
    // the size is out of bounds or memory runs out.
    bool Create24(int width, int height);
    // Makes an empty picture in screen form; false as for Create24.
    bool CreateScreen(int width, int height);
    // Releases the pixel storage (the header stays for inspection).
    void ReleaseBits();
    // Turns a 24-bit or screen-form picture upright as the Exif orientation
    // (1 to 8, orientation.h) says, into new storage of the same form; 1 and
    // any other value leave it as it is. False when memory runs out, which
    // leaves the picture as it was.
    bool TurnUpright(int orientation);

    BitmapInfoHeader Header;
    // The picture's own size, upright, as its file gives it; larger than the
    // pixels held when it was read reduced under a bound.
    QSize FullSize;
    std::vector<RgbQuad> Colors;            // the colour table, in table order
    std::array<std::uint32_t, 3> Masks{};   // red, green, blue; BI_BITFIELDS only
    bool HasMasks = false;

    const std::uint8_t* Bits() const { return Screen.isNull() ? BitsStorage.get() : Screen.constBits(); }
    std::uint8_t* Bits() { return Screen.isNull() ? BitsStorage.get() : Screen.bits(); }
    // The pixels in screen form; null in the stored form.
    const QImage& ScreenImage() const { return Screen; }
    std::size_t BitsSize() const { return BitsLength; }

    int Width() const { return Header.biWidth; }
    int Height() const { return Header.biHeight < 0 ? -Header.biHeight : Header.biHeight; }
    bool TopDown() const { return Header.biHeight < 0; }
    // Bytes per stored row: ((bits x width + 31) / 32) x 4.
    std::size_t Stride() const;
    // Row y of the picture as seen (0 = top), whichever way it is stored.
    const std::uint8_t* ScanLine(int y) const;
    std::uint8_t* ScanLine(int y);

private:
    void Clear();
    bool ParseDib(const std::uint8_t* data, std::size_t size, std::size_t infoOffset, std::size_t bitsOffset);
    bool ReadBmpFile(const QString& path, DibForm form, const HeldBound& bound);
    bool StreamBmp(QFile& file, std::size_t size, const HeldBound& bound);
    void TakeScreenImage(QImage image);

    std::unique_ptr<std::uint8_t[]> BitsStorage;
    QImage Screen;
    std::size_t BitsLength = 0;
};

} // namespace pictures
