#include "platform/asset_files.hpp"

#include <string>

namespace vexa {

namespace {
// Names come from scene data: one that names a folder or climbs out of the assets is not a
// picture name.
bool plainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}
}  // namespace

std::optional<std::filesystem::path> findAssetFile(const std::filesystem::path& dir,
                                                   std::string_view name,
                                                   std::span<const std::string_view> extensions) {
    if (!plainName(name)) return std::nullopt;
    for (const std::filesystem::path& folder : {dir, dir / kGeneratedFolder}) {
        for (std::string_view ext : extensions) {
            std::filesystem::path file = folder / (std::string(name) + std::string(ext));
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

}  // namespace vexa
