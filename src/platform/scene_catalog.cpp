/*
 * Reads the list of scene names and the optional design size from scenes.json, and turns a scene
 * name into the path of its file. read() loads the text, has parse() check it and build the
 * catalog, then sets the directory that fileOf() needs. A malformed entry throws DataError with
 * its place in the document.
 */
#include "platform/scene_catalog.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/handles.hpp"
#include "platform/json_text.hpp"

namespace vexa {

namespace {
constexpr double kMaxDesignSide = 16384;

// A scene name becomes a file name in the scenes folder: it must not reach out of it.
bool plainSceneName(const std::string& name) {
    constexpr std::size_t kLongest = 64;
    if (name.empty() || name.size() > kLongest) return false;
    // Dots and slashes are refused, so "../x" fails at its first character. Spelled-out ranges do
    // not depend on the locale, as isalnum would.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}
}  // namespace

bool SceneCatalog::contains(std::string_view name) const {
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}

std::filesystem::path SceneCatalog::fileOf(std::string_view name) const {
    return directory / (std::string(name) + ".json");
}

SceneCatalog SceneCatalog::read(const std::filesystem::path& scenesDir) {
    const std::filesystem::path file = scenesDir / "scenes.json";
    const std::string where = file.string();
    SceneCatalog catalog = parse(readDataFile(file), where);
    catalog.directory = scenesDir;
    return catalog;
}

SceneCatalog SceneCatalog::parse(const std::string& text, const std::string& where) {
    const nlohmann::json doc = parseJsonText(text, where);
    SceneCatalog catalog;
    // The order matters: doc is const, and indexing a const object by a missing key is undefined,
    // so contains() comes first.
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() ||
        doc["scenes"].empty())
        throw DataError(where + ": at (/scenes): expected a non-empty list of scene names");
    for (std::size_t i = 0; i < doc["scenes"].size(); ++i) {
        const auto& name = doc["scenes"][i];
        // The reported index counts from zero: a bad second name is placed at /scenes/1.
        if (!name.is_string() || !plainSceneName(name.get<std::string>()))
            throw DataError(where + ": at (/scenes/" + std::to_string(i) +
                            "): expected a scene name (letters, digits, '_' and '-')");
        catalog.scenes.push_back(name.get<std::string>());
    }
    if (doc.contains("design")) {
        // The design size becomes the screen size in pixels.
        const auto inRange = [](const nlohmann::json& n) {
            // is_number() goes first, since get() on a string would throw the library's own error
            // instead of DataError. Both ends count: 16384 passes, 16385 does not.
            return n.is_number() && n.get<double>() >= 1 && n.get<double>() <= kMaxDesignSide;
        };
        const auto& d = doc["design"];
        if (!d.is_array() || d.size() != 2 || !inRange(d[0]) || !inRange(d[1]))
            throw DataError(where + ": at (/design): expected [width, height], each 1 to " +
                            std::to_string(int(kMaxDesignSide)));
        catalog.design = {d[0].get<float>(), d[1].get<float>()};
    }
    return catalog;
}

}  // namespace vexa
