// The board's picture at screen size: every raised piece (bevel, slice and
// mark) made once at the size it is shown at, in device pixels, and every
// slice a pressed piece needs stretched once, both kept until the picture,
// the layout or the pixel density changes, so that painting a piece is one
// copy. A piece is made without a painter: its frame (the bevel beneath the
// slice, the mark above it) is drawn once per size, and the slice stretched
// straight into the piece between the frame's edges. Pieces and slices live
// in one block of memory that outlasts a layout, so laying the board out
// anew does not pay for fresh memory again.
#pragma once

#include "engine/types.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace view {

// What every raised piece of one size and look has in common.
struct PieceFrame {
    QImage Under;         // the bevel on a see-through canvas (premultiplied ARGB), device pixels
    QImage Over;          // the mark, likewise; null when the piece has none
    QRect Slice;          // where the slice lands, device pixels from the piece's top-left
    bool Covers = false;  // the bevel and the slice together cover every pixel
};

class PieceCache {
public:
    // Forgets everything kept; `windowArea` (logical pixels) sets how much
    // may be kept from now on: three windows' worth at the device's density,
    // enough for a board zoomed a step beyond its window and never more.
    void Reset(qint64 windowArea);
    // Forgets everything kept (the memory stays for what is kept next).
    void Clear();
    // Forgets everything and gives the memory back: no picture to keep.
    void Release();

    // The slice `source` of `picture` stretched to `size` device pixels, for
    // a device of `scale` device pixels per logical one (the slice's device
    // pixel ratio), made now if it is not kept yet. Null when it cannot be
    // kept: an empty or outside source, no scale, the budget spent, no memory.
    const QImage* Slice(const QImage& picture, const engine::TRect& source, QSize size, qreal scale);

    // The kept raised piece of `size` device pixels showing `source` of
    // `picture` in the look `look` (the caller's bit set: bevel, mark), or
    // null when it is not made yet. What is handed out stays valid until
    // Reset, Clear or Release, or a request for another picture or density. A kept null image means the piece cannot
    // be kept (its frame leaves pixels uncovered): the caller draws it.
    const QImage* FindPiece(const QImage& picture, const engine::TRect& source, QSize size, qreal scale, int look);
    // The frame kept for the size and look, or null.
    const PieceFrame* FindFrame(QSize size, int look) const;
    const PieceFrame& KeepFrame(QSize size, int look, PieceFrame frame);
    // Makes and keeps the piece from its frame (FindPiece first). Null when
    // it cannot be kept.
    const QImage* MakePiece(const QImage& picture, const engine::TRect& source, QSize size, qreal scale, int look,
                            const PieceFrame& frame);

    // Off: nothing is kept and every paint stretches afresh, the reference
    // the kept pixels are compared with.
    void SetEnabled(bool on);
    bool Enabled() const { return On; }

    int Count() const { return int(Slices.size() + Pieces.size()); }
    qint64 Pixels() const { return KeptPixels; }

private:
    struct Key {
        int L, T, R, B, W, H, Look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept { return qHashMulti(0, k.L, k.T, k.R, k.B, k.W, k.H, k.Look); }
    };
    // Node-based, so what a lookup hands out stays where it is while more is
    // kept: a paint takes every piece of the region before drawing any.
    template <typename T>
    using Table = std::unordered_map<Key, T, KeyHash>;
    // Makes sure what is kept belongs to this picture and density; false
    // when nothing can be kept for this request.
    bool Admit(const QImage& picture, const engine::TRect& source, QSize size, qreal scale);
    // Room for a picture of `size` in the block, or null when it is spent.
    uchar* Take(QSize size);

    Table<QImage> Slices;
    Table<QImage> Pieces;
    Table<PieceFrame> Frames;
    qint64 PictureKey = 0;
    qreal Scale = 0;
    qint64 WindowArea = 0;
    qint64 KeptPixels = 0;
    std::unique_ptr<quint32[]> Block;
    qint64 BlockPixels = 0;
    bool On = true;
};

} // namespace view
