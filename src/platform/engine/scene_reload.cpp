#include "platform/engine/scene_reload.hpp"

#include "platform/registry.hpp"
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
        const std::size_t before = path.size();
        if (!path.empty()) path += '/';
        path += o->name;
        visit(id, *o, path);
        for (ObjectId child : o->children())
            self(self, child);
        path.resize(before);
    };
    for (ObjectId root : objects.roots())
        if (!objects.survivesLoads(root)) walk(walk, root);
}

// Plain values only; a kept field never names an object.
class NoPaths final : public FieldContext {
public:
    ObjectId object(std::string_view, const char*) const override { return {}; }
    ComponentId component(std::string_view, const ClassInfo&) const override { return {}; }
    std::string pathOf(ObjectId) const override { return {}; }
};

}  // namespace

SceneLayout SceneLayout::takeFrom(ScenePlan& plan) {
    SceneLayout layout;
    layout.positions.reserve(plan.objects.size());
    layout.active.reserve(plan.objects.size());
    for (const auto& o : plan.objects) {
        layout.positions.push_back(o.position);
        layout.active.push_back(o.active);
    }
    layout.byPath = std::move(plan.byPath);
    return layout;
}

KeptState KeptState::take(ObjectTable& objects, const SceneLayout& asLoaded) {
    KeptState kept;
    eachSceneObject(objects, [&](ObjectId, const SceneObject& o, const std::string& path) {
        if (asLoaded.byPath.contains(path))
            kept.placed_.emplace(path, Placed{o.localPosition, o.activeSelf()});
    });
    for (std::size_t i = 0; i < objects.orderedCount(); ++i) {
        const Component* c = objects.ordered(i).component.get();
        if (!c || !objects.find(c->id()) || !objects.survivesLoads(c->objectId())) continue;
        const auto& fields = c->classInfo().fields;
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (!fields[f].label) kept.fields_.push_back({c->id(), f, fields[f].dump(*c)});
    }
    return kept;
}

void KeptState::restore(ObjectTable& objects, const SceneLayout& asLoaded,
                        const SceneLayout& reloaded) const {
    eachSceneObject(objects, [&](ObjectId, SceneObject& o, const std::string& path) {
        const auto was = placed_.find(path);
        const auto before = asLoaded.byPath.find(path);
        const auto now = reloaded.byPath.find(path);
        if (was == placed_.end() || before == asLoaded.byPath.end() || now == reloaded.byPath.end())
            return;
        const std::size_t b = std::size_t(before->second);
        const std::size_t n = std::size_t(now->second);
        if (reloaded.positions[n] == asLoaded.positions[b]) o.localPosition = was->second.position;
        if (reloaded.active[n] == asLoaded.active[b]) o.setActive(was->second.active);
    });
    const NoPaths noPaths;
    for (const Field& kept : fields_)
        if (Component* c = objects.find(kept.component)) {
            try {
                c->classInfo().fields[kept.field].fill(c, kept.value, noPaths);
            } catch (const DataError&) {
                // A value the field gave out always reads back; nothing to keep otherwise.
            }
        }
}

}  // namespace vexa
