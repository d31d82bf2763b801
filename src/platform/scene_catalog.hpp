#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vec3.hpp"

namespace vexa {

// scenes/scenes.json: the scenes in build order (the first is the boot scene) and the
// design resolution that scene coordinates are laid out in.
struct SceneCatalog {
    std::filesystem::path directory;
    std::vector<std::string> scenes;
    Size2 design{1080, 1920};

    bool contains(std::string_view name) const;
    std::filesystem::path fileOf(std::string_view name) const;

    // Throws DataError naming the file and the place.
    static SceneCatalog read(const std::filesystem::path& scenesDir);
    // The same from text, `where` naming it; `directory` is left empty.
    static SceneCatalog parse(const std::string& text, const std::string& where);
};

}  // namespace vexa
