#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_calls.hpp"
#include "platform/engine/object_table.hpp"
#include "platform/engine/scene_plan_cache.hpp"
#include "platform/engine/scene_reload.hpp"
#include "platform/engine/step_runner.hpp"
#include "platform/log.hpp"
#include "platform/scene_catalog.hpp"

namespace vexa {

class Engine;

// Which scene is loaded: the boot scene, loads at once, and loads requested for the end of
// the frame (the fader's way).
class SceneSwitcher {
public:
    SceneSwitcher(Engine& engine, ObjectTable& objects, GameCalls& calls, StepRunner& steps,
                  const SceneCatalog& catalog, Log& log)
        : engine_(engine),
          objects_(objects),
          calls_(calls),
          steps_(steps),
          catalog_(catalog),
          log_(log) {}

    bool boot();
    // On bad data the current scene stays as it was and an error line names the place.
    bool load(std::string_view name);
    // Reads the current scene's file again and loads it in place (KeptState); false, with
    // the reason in `problem` and the scene as it was, when the file fails its checks.
    bool reload(std::string& problem);
    void request(std::string name) { requests_.push_back(std::move(name)); }
    bool loadPending() const { return !requests_.empty(); }
    void loadRequested() {
        if (!requests_.empty()) loadRequests();
    }
    void runCreationSteps(const std::vector<ComponentId>& created);

    const std::string& current() const { return current_; }
    std::uint64_t loadCount() const { return loadCount_; }
    // The checked plan of a listed scene, read once and kept while its file stays the same;
    // null when it is not listed or fails its checks (logged when it is loaded).
    std::shared_ptr<const ScenePlan> plan(std::string_view name);

private:
    void loadRequests();
    void enter(std::string_view name, std::shared_ptr<const ScenePlan> plan);

    Engine& engine_;  // the loader builds the scene through the engine's own calls
    ObjectTable& objects_;
    GameCalls& calls_;
    StepRunner& steps_;
    const SceneCatalog& catalog_;
    Log& log_;
    std::vector<std::string> requests_;
    std::string current_;
    std::shared_ptr<const ScenePlan> loaded_;  // the current scene's file as loaded
    std::uint64_t loadCount_ = 0;
    ScenePlanCache plans_;
};

}  // namespace vexa
