/*
 * Replaces the running scene with another, or with a fresh reading of its own file. Each way in
 * gets a checked plan first and then goes through enter, which destroys the old objects, builds
 * the new ones and runs their create steps. Data faults therefore show before anything is
 * destroyed. A reload wraps the same path in a take and a restore of the kept state.
 */
#include "platform/engine/scene_switcher.hpp"

#include "platform/engine.hpp"
#include "platform/registry.hpp"
#include "platform/scene_loader.hpp"

namespace vexa {

bool SceneSwitcher::boot() {
    if (catalog_.scenes.empty()) {
        log_.error("no scenes to boot: " + (catalog_.directory / "scenes.json").string());
        return false;
    }
    return load(catalog_.scenes.front());
}

bool SceneSwitcher::load(std::string_view name) {
    if (!catalog_.contains(name)) {
        log_.error("no scene named \"" + std::string(name) + "\" in " +
                   (catalog_.directory / "scenes.json").string());
        return false;
    }
    std::shared_ptr<const ScenePlan> plan;
    try {
        plan = plans_.get(catalog_.fileOf(name), Registry::global());
    } catch (const DataError& e) {
        log_.error(e.what());
        return false;
    }
    enter(name, std::move(plan));
    return true;
}

// The order matters: failure runs are told while their components still exist, and the name, count
// and plan are set before the create steps, so that game code run there sees the new scene as
// current.
void SceneSwitcher::enter(std::string_view name, std::shared_ptr<const ScenePlan> plan) {
    steps_.closeFailureRuns();
    objects_.destroyScene();
    current_ = std::string(name);
    ++loadCount_;
    loaded_ = std::move(plan);
    const std::vector<ComponentId> created = instantiateScene(engine_, *loaded_);
    log_.info("scene " + current_ + " loaded");
    runCreationSteps(created);
}

bool SceneSwitcher::reload(std::string& problem) {
    if (current_.empty() || !loaded_) {
        problem = "no scene is loaded to reload";
        return false;
    }
    // Read again whatever the file's time says: a save within the file system's time grain
    // keeps it.
    plans_.clear();
    std::shared_ptr<const ScenePlan> plan;
    try {
        plan = plans_.get(catalog_.fileOf(current_), Registry::global());
    } catch (const DataError& e) {
        problem = e.what();
        log_.error(problem);
        return false;
    }
    // Entering replaces loaded_, so this second owner keeps the old plan alive for the comparison
    // in restore.
    const std::shared_ptr<const ScenePlan> asLoaded = loaded_;
    const auto& keepGame = engine_.services().keepForReload;
    // Taken while the old objects still exist; enter destroys them.
    const KeptState kept =
        KeptState::take(objects_, *asLoaded, keepGame ? keepGame(engine_) : nullptr);
    const std::string name = current_;
    enter(name, plan);
    // The start steps run now rather than in the next frame, so that what they reset (a
    // selection, a panel) is put back before anything is drawn.
    steps_.runStartSteps();
    kept.restore(objects_, *asLoaded, *plan);
    return true;
}

// Shares the cache with load, so a plan asked for ahead of time makes the later load skip the
// parsing.
std::shared_ptr<const ScenePlan> SceneSwitcher::plan(std::string_view name) {
    if (!catalog_.contains(name)) return nullptr;
    try {
        return plans_.get(catalog_.fileOf(name), Registry::global());
    } catch (const DataError&) {
        return nullptr;
    }
}

void SceneSwitcher::loadRequests() {
    std::vector<std::string> loads;
    // Swapped out first, so a request made by a scene's create step waits for the next call
    // instead of changing the list being walked. Several requests load in order, and the last one
    // that succeeds stays.
    loads.swap(requests_);
    for (const std::string& name : loads)
        load(name);
}

void SceneSwitcher::runCreationSteps(const std::vector<ComponentId>& created) {
    // Looked up by id each time, because an earlier create step may have destroyed a later
    // component.
    for (ComponentId id : created)
        if (Component* c = objects_.find(id)) calls_.guarded(c, "create", [c] { c->onCreate(); });
}

}  // namespace vexa
