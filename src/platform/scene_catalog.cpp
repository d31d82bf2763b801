#include "platform/scene_catalog.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/handles.hpp"

namespace vexa {

bool SceneCatalog::contains(std::string_view name) const {
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}

std::filesystem::path SceneCatalog::fileOf(std::string_view name) const {
    return directory / (std::string(name) + ".json");
}

SceneCatalog SceneCatalog::read(const std::filesystem::path& scenesDir) {
    const std::filesystem::path file = scenesDir / "scenes.json";
    const std::string where = file.string();
    std::ifstream in(file);
    if (!in) throw DataError(where + ": cannot be read");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(where + ": bad JSON: " + e.what());
    }
    SceneCatalog catalog;
    catalog.directory = scenesDir;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() ||
        doc["scenes"].empty())
        throw DataError(where + ": at (/scenes): expected a non-empty list of scene names");
    for (std::size_t i = 0; i < doc["scenes"].size(); ++i) {
        const auto& name = doc["scenes"][i];
        if (!name.is_string() || name.get<std::string>().empty())
            throw DataError(where + ": at (/scenes/" + std::to_string(i) +
                            "): expected a scene name");
        catalog.scenes.push_back(name.get<std::string>());
    }
    if (doc.contains("design")) {
        const auto& d = doc["design"];
        if (!d.is_array() || d.size() != 2 || !d[0].is_number() || !d[1].is_number() ||
            d[0].get<float>() <= 0 || d[1].get<float>() <= 0)
            throw DataError(where + ": at (/design): expected [width, height]");
        catalog.design = {d[0].get<float>(), d[1].get<float>()};
    }
    return catalog;
}

}  // namespace vexa
