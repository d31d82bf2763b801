/*
 * Carries the running scene's positions and active states over a reload, matching objects by their
 * path of names. The take step records them from the old objects, and restore runs once the new
 * ones exist. Both walk the object tree the same way, so a path built in one finds its match in
 * the other.
 */
#include "platform/engine/scene_reload.hpp"

#include "platform/scene_loader.hpp"

namespace vexa {

namespace {

// Walks the scene's own objects (not those that outlive loads) with their paths.
template <class Table, class Visit>
void eachSceneObject(Table& objects, Visit&& visit) {
    std::string path;
    auto walk = [&](auto& self, ObjectId id) -> void {
        auto* o = objects.find(id);
        if (!o) return;
        // One string serves the whole walk: at "Room" the length kept is 0, at its child "Door" it
        // is 4, and cutting back to 4 leaves "Room" for the next child.
        const std::size_t before = path.size();
        if (!path.empty()) path += '/';
        path += o->name;
        visit(*o, path);
        for (ObjectId child : o->children())
            self(self, child);
        path.resize(before);
    };
    for (ObjectId root : objects.roots())
        if (!objects.survivesLoads(root)) walk(walk, root);
}

}  // namespace

KeptState KeptState::take(const ObjectTable& objects, const ScenePlan& asLoaded,
                          std::function<void()> restoreGame) {
    KeptState kept;
    eachSceneObject(objects, [&](const SceneObject& o, const std::string& path) {
        // Objects the game made itself have no path in the plan, so they are not recorded.
        if (asLoaded.byPath.contains(path))
            kept.placed_.emplace(path, Placed{o.localPosition, o.activeSelf()});
    });
    kept.restoreGame_ = std::move(restoreGame);
    return kept;
}

void KeptState::restore(ObjectTable& objects, const ScenePlan& asLoaded,
                        const ScenePlan& reloaded) const {
    eachSceneObject(objects, [&](SceneObject& o, const std::string& path) {
        const auto was = placed_.find(path);
        const auto before = asLoaded.byPath.find(path);
        const auto now = reloaded.byPath.find(path);
        if (was == placed_.end() || before == asLoaded.byPath.end() || now == reloaded.byPath.end())
            return;
        const auto& b = asLoaded.objects[std::size_t(before->second)];
        const auto& n = reloaded.objects[std::size_t(now->second)];
        // With 2 in both plans and 5 in the running scene, the object goes back to 5; if the file
        // now says 3, it stays at 3. Position and active state are judged separately.
        if (n.position == b.position) o.localPosition = was->second.position;
        if (n.active == b.active) o.setActive(was->second.active);
    });
    if (restoreGame_) restoreGame_();
}

}  // namespace vexa
