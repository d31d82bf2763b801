#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/screen_share.hpp"

namespace vexa {

// PNG bytes of a 24-bit RGB image (libpng). Throws std::runtime_error when it cannot.
std::vector<std::uint8_t> encodePng(const RgbImage& image);

// Writes the whole file at once: a reader sees the old file or the new one, never a part.
void writeFileWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace vexa
