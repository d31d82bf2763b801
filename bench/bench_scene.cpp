/*
 * Generates a large, fully deterministic scene as JSON text and puts it on disk as a small assets
 * folder that an engine can boot from. makeBenchScene first works out which spots carry a
 * visibility component, then builds the tree from the leaves up, counting objects as it goes. Its
 * text is what TempAssets writes beside a copy of the boot scene; the folder lives as long as the
 * TempAssets object, so that must outlive the loads that read it.
 */
#include "bench_scene.hpp"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vexa::bench {

namespace {

using nlohmann::json;

constexpr int kRooms = 10;
constexpr int kSpots = 10;
constexpr int kLeaves = 24;

// Pads to two digits, so 3 with the stem Room gives Room03; lookups by path must use the same
// padded names.
std::string numbered(const char* stem, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", stem, n);
    return name;
}

std::string leafPath(int room, int spot, int leaf) {
    return "Canvas/Panel/" + numbered("Room", room) + "/" + numbered("Spot", spot) + "/" +
           numbered("Leaf", leaf);
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

GeneratedScene makeBenchScene(int visibilityComponents) {
    // Holders sit on Spot 0..4 and targets on Spot 5..9, so no component hides itself.
    if (visibilityComponents < 0 || visibilityComponents > kRooms * kSpots / 2)
        throw std::invalid_argument("makeBenchScene: 0..50 components");
    GeneratedScene scene;
    std::vector<std::vector<json>> holderComponents(kRooms * kSpots);
    // Components go round the rooms first and move to the next spot after every tenth: number 13
    // lands in room 3, spot 1. With at most 50 of them, no spot gets two.
    for (int i = 0; i < visibilityComponents; ++i) {
        const int room = i % kRooms;
        const int spot = i / kRooms;
        // The target is in the same room, five spots on, and never leaf 0, where the holders are.
        // For number 13 that is spot 5 + 1 = 6 and leaf 1 + 91 % 23 = 23. Its other flags are 213
        // and 229; over all components they stay within 200..215 and 216..231, clear of
        // kToggleFlag.
        json fields = {{"target", leafPath(room, kSpots / 2 + spot, 1 + (i * 7) % (kLeaves - 1))},
                       {"showFlag", kToggleFlag},
                       {"orFlag", 200 + i % 16},
                       {"hideFlag", 216 + i % 16}};
        holderComponents[room * kSpots + spot].push_back(
            {{"class", "BenchVisibility"}, {"fields", std::move(fields)}});
        scene.holders.push_back(leafPath(room, spot, 0));
    }

    json rooms = json::array();
    for (int r = 0; r < kRooms; ++r) {
        json spots = json::array();
        for (int s = 0; s < kSpots; ++s) {
            json leaves = json::array();
            for (int l = 0; l < kLeaves; ++l) {
                json leaf = {{"name", numbered("Leaf", l)},
                             {"position", {40 * l - 480, 20 * (l % 5)}},
                             {"size", {80, 80}}};
                // Leaves 0 and 1 of each three get a picture and the third a text, so a spot has
                // 16 images and 8 labels.
                if (l % 3 != 2)
                    leaf["image"] = {{"picture", "prop" + std::to_string(l)},
                                     {"blocksTaps", false}};
                else
                    leaf["text"] = {{"text", "label " + std::to_string(l)}, {"fontSize", 20}};
                // Only leaf 0 carries components, matching the holder paths recorded above; spots
                // without any leave the key out.
                if (l == 0 && !holderComponents[r * kSpots + s].empty())
                    leaf["components"] = holderComponents[r * kSpots + s];
                leaves.push_back(std::move(leaf));
                ++scene.objectCount;
            }
            spots.push_back({{"name", numbered("Spot", s)},
                             {"position", {100 * s - 500, 0}},
                             {"size", {540, 960}},
                             {"image", {{"picture", "spot" + std::to_string(s)}}},
                             {"children", std::move(leaves)}});
            ++scene.objectCount;
        }
        rooms.push_back({{"name", numbered("Room", r)},
                         {"position", {2500 * r, 0}},
                         {"size", {1080, 1920}},
                         {"image", {{"picture", "room" + std::to_string(r)}}},
                         {"children", std::move(spots)}});
        ++scene.objectCount;
    }
    json panel = {{"name", "Panel"}, {"children", std::move(rooms)}};
    json canvas = {{"name", "Canvas"}, {"size", {1080, 1920}}, {"children", json::array({panel})}};
    // Panel and Canvas are made outside the loops: 2400 leaves + 100 spots + 10 rooms + 2 = 2512.
    scene.objectCount += 2;
    scene.text = json{{"objects", json::array({std::move(canvas)})}}.dump();
    return scene;
}

TempAssets::TempAssets(const std::string& sceneName, const std::string& sceneText) {
    // The process id keeps benchmarks running at the same time out of each other's folders. Two
    // objects with the same scene name in one process would share one.
    dir_ = std::filesystem::temp_directory_path() /
           ("vexa_bench_" + std::to_string(::getpid()) + "_" + sceneName);
    const std::filesystem::path scenes = dir_ / "scenes";
    std::filesystem::create_directories(scenes);
    // Overwriting lets a folder left behind by a killed run with the same process id be used again
    // instead of failing the copy.
    std::filesystem::copy_file(std::filesystem::path(VEXA_ASSETS_DIR) / "scenes" / "boot.json",
                               scenes / "boot.json",
                               std::filesystem::copy_options::overwrite_existing);
    file_ = scenes / (sceneName + ".json");
    writeFile(file_, sceneText);
    writeFile(scenes / "scenes.json",
              json{{"scenes", {"boot", sceneName}}, {"design", {1080, 1920}}}.dump());
}

TempAssets::~TempAssets() {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

}  // namespace vexa::bench
