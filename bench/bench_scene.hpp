#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::bench {

// The flag that the frame benchmark flips every frame; every generated BenchVisibility
// shows its target exactly when it is set (its other flags stay false).
inline constexpr int kToggleFlag = 250;

struct GeneratedScene {
    std::string text;  // scene JSON
    std::size_t objectCount = 0;
    std::vector<std::string> holders;  // objects carrying a BenchVisibility, in order
};

// Canvas/Panel/RoomNN/SpotNN/LeafNN: 10 rooms of 10 spots of 24 leaves (2,512 objects),
// images on rooms, spots and two leaves in three, and `visibilityComponents` (at most 50)
// BenchVisibility components on leaves, each targeting a leaf of another spot.
GeneratedScene makeBenchScene(int visibilityComponents = 40);

// A scenes folder in the temporary directory holding the bundled boot scene and one
// generated scene, so that Engine::loadScene reads it the real way. Removed on destruction.
class TempAssets {
public:
    TempAssets(const std::string& sceneName, const std::string& sceneText);
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path sceneFile() const { return file_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path file_;
};

}  // namespace vexa::bench
