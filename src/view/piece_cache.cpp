// Pieces and slices kept at screen size. Each is keyed by everything its
// pixels depend on (the picture, the source rectangle, the shown size, the
// density, the look), so nothing kept is ever stale; Reset and Clear only
// free memory.
#include "view/piece_cache.h"

#include "platform/painter.h"

#include <algorithm>
#include <new>

namespace view {

void PieceCache::Reset(qint64 windowArea)
{
    Clear();
    WindowArea = windowArea;
}

uchar* PieceCache::Take(QSize size)
{
    const qint64 budget = qint64(3 * WindowArea * Scale * Scale);
    const qint64 pixels = qint64(size.width()) * size.height();
    if (KeptPixels + pixels > budget)
        return nullptr;
    // Sized to the budget but never written beyond what is kept, so only
    // that much of it is ever resident. Made anew only when the budget has
    // outgrown it or shrunk far below it, and only while nothing is kept.
    if (KeptPixels == 0 && (BlockPixels < budget || BlockPixels > 2 * budget)) {
        Block.reset();
        BlockPixels = 0;
        Block.reset(new (std::nothrow) quint32[std::size_t(budget)]);
        if (Block)
            BlockPixels = budget;
    }
    if (KeptPixels + pixels > BlockPixels)
        return nullptr;
    uchar* room = reinterpret_cast<uchar*>(Block.get() + KeptPixels);
    KeptPixels += pixels;
    return room;
}

void PieceCache::Clear()
{
    Slices.clear();
    Pieces.clear();
    Frames.clear();
    KeptPixels = 0;
    PictureKey = 0;
    Scale = 0;
}

void PieceCache::Release()
{
    Clear();
    Block.reset();
    BlockPixels = 0;
}

void PieceCache::SetEnabled(bool on)
{
    On = on;
    Clear();
}

bool PieceCache::Admit(const QImage& picture, const engine::TRect& source, QSize size, qreal scale)
{
    if (!On || scale <= 0 || size.isEmpty() || picture.isNull() || picture.depth() != 32)
        return false;
    if (source.right <= source.left || source.bottom <= source.top || source.left < 0 || source.top < 0
        || source.right > picture.width() || source.bottom > picture.height())
        return false;
    if (picture.cacheKey() != PictureKey || scale != Scale) {
        const qint64 area = WindowArea;
        Clear();
        WindowArea = area;
        PictureKey = picture.cacheKey();
        Scale = scale;
    }
    return true;
}

const QImage* PieceCache::Slice(const QImage& picture, const engine::TRect& source, QSize size, qreal scale)
{
    if (!Admit(picture, source, size, scale))
        return nullptr;
    const Key key{source.left, source.top, source.right, source.bottom, size.width(), size.height(), 0};
    if (auto kept = Slices.find(key); kept != Slices.end())
        return &kept->second;
    uchar* room = Take(size);
    if (!room)
        return nullptr;
    QImage slice(room, size.width(), size.height(), qsizetype(size.width()) * 4, picture.format());
    platform::StretchInto(slice, QPoint(0, 0), picture, source.left, source.top, source.right, source.bottom,
                          size.width(), size.height(), QRect(QPoint(0, 0), size));
    slice.setDevicePixelRatio(scale);
    return &Slices.insert_or_assign(key, std::move(slice)).first->second;
}

const QImage* PieceCache::FindPiece(const QImage& picture, const engine::TRect& source, QSize size, qreal scale,
                                     int look)
{
    // Only an opaque picture makes opaque pieces; one with an alpha channel
    // is drawn over what lies beneath, slice by slice.
    if (picture.format() != QImage::Format_RGB32 || !Admit(picture, source, size, scale))
        return nullptr;
    const Key key{source.left, source.top, source.right, source.bottom, size.width(), size.height(), look};
    const auto kept = Pieces.find(key);
    return kept != Pieces.end() ? &kept->second : nullptr;
}

const PieceFrame* PieceCache::FindFrame(QSize size, int look) const
{
    const auto kept = Frames.find(Key{0, 0, 0, 0, size.width(), size.height(), look});
    return kept != Frames.end() ? &kept->second : nullptr;
}

const PieceFrame& PieceCache::KeepFrame(QSize size, int look, PieceFrame frame)
{
    return Frames.insert_or_assign(Key{0, 0, 0, 0, size.width(), size.height(), look}, std::move(frame)).first->second;
}

const QImage* PieceCache::MakePiece(const QImage& picture, const engine::TRect& source, QSize size, qreal scale,
                                     int look, const PieceFrame& frame)
{
    if (picture.format() != QImage::Format_RGB32 || !Admit(picture, source, size, scale))
        return nullptr;
    const Key key{source.left, source.top, source.right, source.bottom, size.width(), size.height(), look};
    if (!frame.Covers || frame.Under.size() != size) {
        Pieces.insert_or_assign(key, QImage());
        return nullptr;
    }
    uchar* room = Take(size);
    if (!room)
        return nullptr;
    QImage piece(room, size.width(), size.height(), qsizetype(size.width()) * 4, QImage::Format_RGB32);
    // The frame's edges around the slice, then the slice, then the mark. The
    // frame covers every pixel outside the slice (Covers) and is opaque there,
    // so its pixels are those of plain RGB.
    const QRect& inner = frame.Slice;
    const int w = size.width();
    const uchar* underBits = frame.Under.constBits();
    const qsizetype underStride = frame.Under.bytesPerLine();
    for (int y = 0; y < size.height(); ++y) {
        const auto* under = reinterpret_cast<const quint32*>(underBits + y * underStride);
        auto* out = reinterpret_cast<quint32*>(room) + qsizetype(y) * w;
        if (y < inner.top() || y > inner.bottom()) {
            std::copy(under, under + w, out);
        } else {
            std::copy(under, under + inner.left(), out);
            std::copy(under + inner.right() + 1, under + w, out + inner.right() + 1);
        }
    }
    platform::StretchInto(piece, inner.topLeft(), picture, source.left, source.top, source.right, source.bottom,
                          inner.width(), inner.height(), QRect(QPoint(0, 0), inner.size()));
    if (!frame.Over.isNull()) {
        const uchar* overBits = frame.Over.constBits();
        const qsizetype overStride = frame.Over.bytesPerLine();
        for (int y = 0; y < size.height(); ++y) {
            const auto* over = reinterpret_cast<const QRgb*>(overBits + y * overStride);
            auto* out = reinterpret_cast<QRgb*>(room) + qsizetype(y) * w;
            for (int x = 0; x < w; ++x)
                if (qAlpha(over[x]) == 255)
                    out[x] = over[x];
        }
    }
    piece.setDevicePixelRatio(scale);
    return &Pieces.insert_or_assign(key, std::move(piece)).first->second;
}

} // namespace view
