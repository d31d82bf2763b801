#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/screen_share.hpp"

namespace vexa {

// PNG bytes of a 24-bit RGB image (libpng). Throws std::runtime_error when it cannot.
std::vector<std::uint8_t> encodePng(const RgbImage& image);

// Writes the whole file at once: a reader sees the old file or the new one, never a part.
// The folder is made private (makePrivateDir) and the bytes go to a new file of the user's
// alone, created beside the target (never through a link planted there) and renamed over it.
// Throws std::runtime_error naming the file and the cause.
void writeFileWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Writes a file that must not exist yet (no link is followed); false when the name is
// taken. Throws std::runtime_error for any other failure.
bool writeNewFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The whole content of a file; throws std::runtime_error naming the file and the cause.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);

}  // namespace vexa
