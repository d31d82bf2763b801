#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/asset_watch.hpp"

namespace vexa {
class Engine;
}

namespace vexa::app {

// Prints scene changes and the view on the room panel as they happen; the log echoes to
// stderr by itself. With watchFiles, it also reloads the scene in place when the files it
// is made of change on disk (--watch).
class Watcher {
public:
    explicit Watcher(Engine& engine) : engine_(engine) {}
    void watchFiles(const std::filesystem::path& assets);
    void look();

private:
    void report(const std::string& what);

    Engine& engine_;
    std::string scene_;
    std::optional<int> view_;
    std::unique_ptr<AssetWatch> files_;
};

}  // namespace vexa::app
