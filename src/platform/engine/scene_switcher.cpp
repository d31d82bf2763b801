#include "platform/engine/scene_switcher.hpp"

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
    steps_.closeFailureRuns();
    objects_.destroyScene();
    current_ = std::string(name);
    ++loadCount_;
    const std::vector<ComponentId> created = instantiateScene(engine_, *plan);
    log_.info("scene " + current_ + " loaded");
    runCreationSteps(created);
    return true;
}

void SceneSwitcher::loadRequests() {
    std::vector<std::string> loads;
    loads.swap(requests_);
    for (const std::string& name : loads)
        load(name);
}

void SceneSwitcher::runCreationSteps(const std::vector<ComponentId>& created) {
    for (ComponentId id : created)
        if (Component* c = objects_.find(id)) calls_.guarded(c, "create", [c] { c->onCreate(); });
}

}  // namespace vexa
