// Small value types shared by the board and everything that draws it.
#pragma once

#include <cstdint>

namespace engine {

// A Windows-style colour value 0x00BBGGRR (red in the low byte), as the
// settings file stores it.
using TColor = std::uint32_t;

constexpr std::uint8_t GetRValue(TColor c) { return c & 0xFF; }
constexpr std::uint8_t GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(TColor c) { return (c >> 16) & 0xFF; }
constexpr TColor RGB(int r, int g, int b) { return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16); }

// Rectangle with exclusive right and bottom edges.
struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const TRect&) const = default;
};

enum GameKindValue : std::uint8_t { Alphabet = 1, Numeric = 2, Picture = 3 };
enum PuzzleTypeValue : std::uint8_t { Sliding = 1, Jigsaw = 2 };

// Sound resources of the moves.
constexpr int SoundSwap = 10;   // jigsaw swap
constexpr int SoundClick = 11;  // slide, jigsaw select and deselect

} // namespace engine
