/*
 * Finds which asset files changed by comparing a fresh scan of the watched folders with the one
 * kept from before, and applies such changes to the running engine. The constructor takes the
 * first scan and look() replaces it whenever it scans again, so a change is returned once. That
 * list is what reloadForChanges takes: it reloads the current scene, then reads the other changed
 * scene files for their errors.
 */
#include "platform/engine/asset_watch.hpp"

#include <system_error>

#include "platform/engine.hpp"
#include "platform/scene_loader.hpp"

namespace vexa {

namespace fs = std::filesystem;

namespace {
// Where scenes, pictures (and their generated stand-ins) and clips live under the assets.
constexpr const char* kWatched[] = {"scenes", "pictures", "sounds"};
}  // namespace

// dir_ is declared before files_, so scan() already has its folder here.
AssetWatch::AssetWatch(fs::path assetsDir) : dir_(std::move(assetsDir)), files_(scan()) {}

AssetWatch::Files AssetWatch::scan() const {
    Files files;
    for (const char* folder : kWatched) {
        // With an error code the walk does not throw: a missing folder simply adds no files.
        std::error_code ec;
        const auto options = fs::directory_options::skip_permission_denied;
        for (fs::recursive_directory_iterator it(dir_ / folder, options, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code statError;
            if (!it->is_regular_file(statError) || statError) continue;
            Stamp stamp;
            stamp.written = it->last_write_time(statError);
            stamp.size = it->file_size(statError);
            // A file being replaced may vanish between the listing and the look at it.
            if (!statError) files.emplace(it->path(), stamp);
        }
    }
    return files;
}

std::vector<fs::path> AssetWatch::look(double now) {
    std::vector<fs::path> changed;
    // With looks at 10.0, 10.3 and 10.5, the first only starts the clock, the second is too early
    // and leaves last_ alone, and the third scans.
    if (last_ >= 0 && now - last_ < kInterval) return changed;
    const bool first = last_ < 0;
    last_ = now;
    if (first) return changed;
    Files files = scan();
    for (const auto& [file, stamp] : files)
        if (auto it = files_.find(file); it == files_.end() || !(it->second == stamp))
            changed.push_back(file);
    for (const auto& [file, stamp] : files_)
        if (!files.contains(file)) changed.push_back(file);
    files_ = std::move(files);
    return changed;
}

void reloadForChanges(Engine& engine, const std::vector<fs::path>& changed) {
    if (changed.empty()) return;
    engine.reloadScene();
    const SceneCatalog& catalog = engine.catalog();
    const fs::path scenes = catalog.directory.lexically_normal();
    const fs::path current = engine.currentScene().empty()
                                 ? fs::path()
                                 : catalog.fileOf(engine.currentScene()).lexically_normal();
    for (const fs::path& changedFile : changed) {
        const fs::path file = changedFile.lexically_normal();
        if (file.extension() != ".json" || file.parent_path() != scenes ||
            file.filename() == "scenes.json" || file == current)
            continue;
        std::error_code ec;
        // Removed files are in the list too, and they leave nothing to read.
        if (!fs::exists(file, ec)) continue;
        try {
            readScene(file, Registry::global());
        } catch (const DataError& e) {
            engine.log().error(e.what());
            // The first problem is kept, whether from the reload or an earlier file; later ones
            // are only logged.
            if (engine.designer().reloadProblem.empty()) engine.designer().reloadProblem = e.what();
        }
    }
}

}  // namespace vexa
