/*
 * Each look() compares the engine's state with what the last call saw and prints a timed line for
 * what differs. File changes are handled first, so the scene and view checks after them see the
 * result of a reload.
 */
#include "watcher.hpp"

#include <chrono>
#include <cstdio>

#include "platform/engine.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_at.hpp"

namespace vexa::app {

void Watcher::watchFiles(const std::filesystem::path& assets) {
    files_ = std::make_unique<AssetWatch>(assets);
}

void Watcher::look() {
    if (files_) {
        // Wall time: a paused game or the simulated clock would hold the watch back.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        reloadForChanges(engine_, files_->look(std::chrono::duration<double>(now).count()));
    }
    if (engine_.currentScene() != scene_) {
        scene_ = engine_.currentScene();
        // Forgetting the view makes the new scene's first one print even when its number is
        // unchanged.
        view_.reset();
        report("scene " + (scene_.empty() ? std::string("(none)") : scene_));
    }
    auto* moves = engine_.findFirstActive<MovesVexa>();
    if (!moves || !moves->PanelRooms.valid()) return;
    const auto view = viewAt(moves->PanelRooms->localPosition);
    if (view && view != view_) {
        view_ = view;
        report("view " + std::to_string(*view));
    }
}

void Watcher::report(const std::string& what) {
    std::printf("%8.2f s  %s\n", engine_.time(), what.c_str());
    // Piped output is block-buffered, so without the flush lines would arrive late.
    std::fflush(stdout);
}

}  // namespace vexa::app
