#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.hpp"
#include "platform/scene_object.hpp"

namespace vexa {

struct ClassInfo;

// What a walk over the active objects does after an object's visit: go on into its
// children, or leave its whole subtree out.
enum class Walk { Children, SkipChildren };

// Scene objects and components in slots with generations, so that a stale handle fails a
// check instead of reaching a reused slot. Destroying only marks; the slots are freed by
// collect() at the end of the frame, so that nothing a step still holds goes away under it.
class ObjectTable {
public:
    struct ComponentSlot {
        std::unique_ptr<Component> component;
        std::uint32_t generation = 0;
        std::uint32_t failedFrames = 0;  // frame steps failed in a row
    };

    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // --- objects ----------------------------------------------------------------------
    ObjectId create(std::string name, ObjectId parent);
    const SceneObject* find(ObjectId id) const {
        if (id.empty() || id.index >= objects_.size()) return nullptr;
        const ObjectSlot& slot = objects_[id.index];
        if (slot.generation != id.generation || !slot.object || slot.object->destroyed_)
            return nullptr;
        return slot.object.get();
    }
    SceneObject* find(ObjectId id) {
        return const_cast<SceneObject*>(std::as_const(*this).find(id));
    }
    // Inline: every step of every component asks it, every frame.
    bool activeInHierarchy(ObjectId id) const {
        const SceneObject* o = find(id);
        if (!o) return false;
        while (o) {
            if (!o->active_) return false;
            o = o->parent_.empty() ? nullptr : find(o->parent_);
        }
        return true;
    }
    SceneObject* findActiveByName(std::string_view name);
    ObjectId findByPath(std::string_view path) const;
    // "(none)" for an object that is gone; one destroyed in this frame still has its path.
    std::string pathOf(ObjectId id) const;
    Vec3 worldPosition(ObjectId id) const;
    const std::vector<ObjectId>& roots() const { return roots_; }
    // The one walk over the active objects, in drawing order (parents before children, later
    // siblings after): visit(id, object, world position) for each object active in the
    // hierarchy; the position is the sum of its and its parents' local positions (z 0).
    // A visit that returns Walk::SkipChildren leaves that object's subtree out. The visit
    // must not create or destroy objects.
    template <class Visit>
    void eachActive(Visit&& visit) const {
        for (ObjectId root : roots_)
            visitActive(root, Vec3{}, visit);
    }
    void destroy(ObjectId id);
    void markSurvivesLoads(ObjectId id);
    // Whether the object's root stays when another scene loads.
    bool survivesLoads(ObjectId id) const;
    // Destroys every root that does not survive loads.
    void destroyScene();

    // --- components -------------------------------------------------------------------
    // A new component with its fields labelled; its creation step is the caller's.
    Component& addComponent(ObjectId object, const ClassInfo& cls);
    Component* find(ComponentId id) {
        if (id.empty() || id.index >= components_.size()) return nullptr;
        ComponentSlot& slot = components_[id.index];
        if (slot.generation != id.generation || !slot.component || slot.component->destroyed_)
            return nullptr;
        return slot.component.get();
    }
    bool isActive(const Component& c) const {
        if (c.destroyed_) return false;
        const std::uint64_t epoch = SceneObject::activityEpoch();
        if (c.activeEpoch_ != epoch) {
            c.activeCached_ = activeInHierarchy(c.object_);
            c.activeEpoch_ = epoch;
        }
        return c.activeCached_;
    }
    Component* findFirstActive(const ClassInfo& cls);
    Component* componentOn(ObjectId object, const ClassInfo& cls);
    void destroy(ComponentId id);
    std::size_t liveComponentCount() const;

    // Components in creation order; the count grows when a step adds one.
    std::size_t orderedCount() const { return order_.size(); }
    ComponentSlot& ordered(std::size_t i) { return components_[order_[i]]; }
    const ComponentSlot& ordered(std::size_t i) const { return components_[order_[i]]; }
    // The same order, of the components whose class has start or frame steps only.
    std::size_t steppingCount() const { return stepping_.size(); }
    ComponentSlot& stepping(std::size_t i) { return components_[stepping_[i]]; }
    const ComponentSlot& stepping(std::size_t i) const { return components_[stepping_[i]]; }

    // --- end of frame -----------------------------------------------------------------
    bool hasGarbage() const { return garbage_; }
    void collect();
    // Components first: their destructors may still look at their objects.
    void clear();

private:
    struct ObjectSlot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 0;
    };

    const SceneObject* slotObject(ObjectId id) const;
    template <class Visit>
    void visitActive(ObjectId id, Vec3 origin, Visit& visit) const {
        const SceneObject* o = find(id);
        if (!o || !o->activeSelf()) return;
        const Vec3 at{origin.x + o->localPosition.x, origin.y + o->localPosition.y, 0};
        if constexpr (std::is_same_v<decltype(visit(id, *o, at)), Walk>) {
            if (visit(id, *o, at) == Walk::SkipChildren) return;
        } else {
            visit(id, *o, at);
        }
        for (ObjectId child : o->children())
            visitActive(child, at, visit);
    }
    void destroyTree(SceneObject& object);
    void kill(Component& c);

    std::vector<ObjectSlot> objects_;
    std::vector<std::uint32_t> freeObjects_;
    std::vector<ObjectId> roots_;
    std::vector<ComponentSlot> components_;
    std::vector<std::uint32_t> freeComponents_;
    std::vector<std::uint32_t> order_;     // creation order of live components
    std::vector<std::uint32_t> stepping_;  // of those, the ones with steps (ClassInfo::steps)
    bool garbage_ = false;
};

}  // namespace vexa
