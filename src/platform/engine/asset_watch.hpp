#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace vexa {

class Engine;

// The files scenes are made of (scene files, pictures, clips), watched by their modification
// times and sizes: a cheap look at each file, no more often than every half second.
class AssetWatch {
public:
    static constexpr double kInterval = 0.5;

    // Takes the first look at once, so that only later changes count.
    explicit AssetWatch(std::filesystem::path assetsDir);

    // The files added, changed or removed since the last look, once `now` (seconds on any
    // steady clock) is an interval past it; empty otherwise, and on the first call.
    std::vector<std::filesystem::path> look(double now);

private:
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    using Files = std::map<std::filesystem::path, Stamp>;
    Files scan() const;

    std::filesystem::path dir_;
    Files files_;
    double last_ = -1;
};

// What a change on disk does: the current scene reloads in place (its pictures and clips
// dropped with it), and a changed file of another scene is checked, so that its mistake
// shows now rather than when the game reaches that scene. Nothing when `changed` is empty.
void reloadForChanges(Engine& engine, const std::vector<std::filesystem::path>& changed);

}  // namespace vexa
