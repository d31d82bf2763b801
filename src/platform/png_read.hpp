#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa {

// The most a PNG's header may ask for: pictures are drawn at most at the screen's size, and
// a header is only a claim (a 545-byte file may claim 30000 x 30000).
inline constexpr int kMaxPictureSide = 8192;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t(8192) * 8192;

// 8-bit RGBA, straight alpha, rows top to bottom without padding.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes a PNG straight to at most `maxWidth` x `maxHeight` (its own size when smaller, the
// shape kept), reading it row by row: what it costs is the picture at that size and one row
// of the file, whatever size its header claims, and a file cut short costs no more than its
// real data. A header beyond the limits above is refused before anything is decoded.
// Returns false with the reason in `problem`. Safe from any thread.
bool readPngScaled(const std::filesystem::path& file, int maxWidth, int maxHeight, RgbaImage& out,
                   std::string& problem);

}  // namespace vexa
