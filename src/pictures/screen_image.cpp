// Picture memory: an anonymous mapping aligned to the huge page size and
// marked for huge pages, handed to QImage with its own release, so every
// copy of the image (the board's, the thumbnail's) shares it as usual.
#include "pictures/screen_image.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <cstddef>
#include <cstdint>

namespace pictures {

namespace {

#ifdef __linux__
constexpr std::size_t HugePage = std::size_t(2) << 20;
// Below this a picture gains little, and rounding it up to whole huge pages
// would cost more memory than it is worth.
constexpr std::size_t HugeFrom = std::size_t(16) << 20;

struct Mapping {
    void* Base;
    std::size_t Length;
};

void Unmap(void* info)
{
    auto* m = static_cast<Mapping*>(info);
    munmap(m->Base, m->Length);
    delete m;
}
#endif

} // namespace

QImage NewScreenImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
#ifdef __linux__
    const std::size_t stride = std::size_t(width) * 4;
    const std::size_t bytes = stride * std::size_t(height);
    if (bytes >= HugeFrom) {
        // One huge page more than needed, so an aligned start lies inside;
        // the unaligned ends go back at once.
        const std::size_t length = (bytes + HugePage - 1) / HugePage * HugePage;
        void* raw = mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            return {};
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
        if (aligned > start)
            munmap(raw, aligned - start);
        const std::uintptr_t end = start + length + HugePage;
        if (end > aligned + length)
            munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
        void* base = reinterpret_cast<void*>(aligned);
        madvise(base, length, MADV_HUGEPAGE);  // a hint: without it the pages are small, nothing more
        auto* mapping = new Mapping{base, length};
        QImage image(static_cast<uchar*>(base), width, height, qsizetype(stride), QImage::Format_RGB32, Unmap,
                     mapping);
        if (image.isNull())
            Unmap(mapping);
        return image;
    }
#endif
    return QImage(width, height, QImage::Format_RGB32);
}

} // namespace pictures
