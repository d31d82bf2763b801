/*
 * Stores scene objects and their components in reusable slots and keeps the lists that order them.
 * A handle is an index plus the generation its slot had when filled, so an old handle fails once
 * the slot is refilled. Destroying an object unlinks it and marks its whole subtree; find() passes
 * over what is marked, and collect() later frees the slots for create() and addComponent(). Both
 * steps advance the activity epoch, which makes isActive() work out its cached answers again.
 */
#include "platform/engine/object_table.hpp"

#include <atomic>

#include "platform/registry.hpp"

namespace vexa {

// One counter serves the objects and components of every table, so two fillings of a slot get
// different numbers until it wraps. The first number is 1, which leaves 0 to slots never filled.
std::uint32_t nextGeneration() {
    static std::atomic<std::uint32_t> counter{0};
    return ++counter;
}

// --- objects ---------------------------------------------------------------------------

ObjectId ObjectTable::create(std::string name, ObjectId parent) {
    std::uint32_t index;
    if (!freeObjects_.empty()) {
        index = freeObjects_.back();
        freeObjects_.pop_back();
    } else {
        index = std::uint32_t(objects_.size());
        objects_.emplace_back();
    }
    ObjectSlot& slot = objects_[index];
    slot.generation = nextGeneration();
    slot.object = std::make_unique<SceneObject>();
    const ObjectId id{index, slot.generation};
    SceneObject& object = *slot.object;
    object.name = std::move(name);
    object.id_ = id;
    // A parent that is empty, stale or destroyed makes the new object a root; it is not an error.
    if (SceneObject* p = find(parent)) {
        object.parent_ = parent;
        p->children_.push_back(id);
    } else {
        roots_.push_back(id);
    }
    return id;
}

// Unlike find(), this also returns an object already marked destroyed, which lets pathOf() name it
// until collect() frees it.
const SceneObject* ObjectTable::slotObject(ObjectId id) const {
    if (id.empty() || id.index >= objects_.size()) return nullptr;
    const ObjectSlot& slot = objects_[id.index];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

SceneObject* ObjectTable::findActiveByName(std::string_view name) {
    for (auto& slot : objects_) {
        SceneObject* o = slot.object.get();
        if (o && !o->destroyed_ && o->name == name && activeInHierarchy(o->id_)) return o;
    }
    return nullptr;
}

// For "Hall/Door" the first round looks for Hall among the roots and the second for Door among
// Hall's children. The first live sibling of a name wins, active or not, and a later namesake is
// not tried when the rest of the path fails. An empty path gives an empty handle.
ObjectId ObjectTable::findByPath(std::string_view path) const {
    const std::vector<ObjectId>* level = &roots_;
    ObjectId found;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        found = {};
        for (ObjectId id : *level) {
            const SceneObject* o = find(id);
            if (o && o->name == part) {
                found = id;
                break;
            }
        }
        if (found.empty()) return {};
        level = &find(found)->children_;
    }
    return found;
}

std::string ObjectTable::pathOf(ObjectId id) const {
    const SceneObject* o = slotObject(id);
    if (!o) return "(none)";
    std::string path = o->name;
    for (o = slotObject(o->parent_); o; o = slotObject(o->parent_))
        path = o->name + "/" + path;
    return path;
}

Vec3 ObjectTable::worldPosition(ObjectId id) const {
    Vec3 sum;
    for (const SceneObject* o = find(id); o; o = find(o->parent_)) {
        sum.x += o->localPosition.x;
        sum.y += o->localPosition.y;
        sum.z += o->localPosition.z;
    }
    return sum;
}

void ObjectTable::destroy(ObjectId id) {
    SceneObject* o = find(id);
    if (!o) return;
    // Only the top object is unlinked; its descendants keep their links, since the whole tree goes
    // with it.
    if (SceneObject* p = find(o->parent_)) {
        std::erase(p->children_, id);
    } else {
        std::erase(roots_, id);
    }
    destroyTree(*o);
}

void ObjectTable::destroyTree(SceneObject& object) {
    object.destroyed_ = true;
    ++SceneObject::activityEpoch();  // a destroyed parent no longer counts in the walk up
    garbage_ = true;
    for (ComponentId cid : object.components_)
        if (Component* c = find(cid)) kill(*c);
    for (ObjectId child : object.children_)
        if (SceneObject* o = find(child)) destroyTree(*o);
}

// The mark goes on the root, where destroyScene() and survivesLoads() read it, so marking a child
// keeps its whole tree.
void ObjectTable::markSurvivesLoads(ObjectId id) {
    SceneObject* o = find(id);
    while (o && find(o->parent_))
        o = find(o->parent_);
    if (o) o->survivesLoads_ = true;
}

bool ObjectTable::survivesLoads(ObjectId id) const {
    const SceneObject* o = find(id);
    while (o && find(o->parent_))
        o = find(o->parent_);
    return o && o->survivesLoads_;
}

void ObjectTable::destroyScene() {
    // A copy, because destroy() erases from roots_ while the loop runs.
    const std::vector<ObjectId> oldRoots = roots_;
    for (ObjectId root : oldRoots) {
        const SceneObject* o = find(root);
        if (o && !o->survivesLoads_) destroy(root);
    }
}

// --- components ------------------------------------------------------------------------

Component& ObjectTable::addComponent(ObjectId objectId, const ClassInfo& cls) {
    SceneObject* object = find(objectId);
    if (!object) throw MissingReference("cannot add " + cls.name + " to a missing object");
    std::uint32_t index;
    if (!freeComponents_.empty()) {
        index = freeComponents_.back();
        freeComponents_.pop_back();
    } else {
        index = std::uint32_t(components_.size());
        components_.emplace_back();
    }
    ComponentSlot& slot = components_[index];
    slot.generation = nextGeneration();
    // A reused slot may hold the failure count of its former component, which must not pass to the
    // new one.
    slot.failedFrames = 0;
    slot.component = cls.create();
    Component& c = *slot.component;
    c.id_ = {index, slot.generation};
    c.object_ = objectId;
    c.class_ = &cls;
    for (const FieldInfo& f : cls.fields)
        if (f.label) f.label(c, f.name.c_str());
    object->components_.push_back(c.id_);
    order_.push_back(index);
    if (cls.steps) stepping_.push_back(index);
    return c;
}

// Creation order decides between several: the oldest active instance of exactly this class is
// returned, and one on an inactive object is passed over.
Component* ObjectTable::findFirstActive(const ClassInfo& cls) {
    for (std::uint32_t index : order_) {
        Component* c = components_[index].component.get();
        if (c && c->class_ == &cls && isActive(*c)) return c;
    }
    return nullptr;
}

Component* ObjectTable::componentOn(ObjectId objectId, const ClassInfo& cls) {
    SceneObject* o = find(objectId);
    if (!o) return nullptr;
    for (ComponentId cid : o->components_) {
        Component* c = find(cid);
        if (c && c->class_ == &cls) return c;
    }
    return nullptr;
}

void ObjectTable::destroy(ComponentId id) {
    if (Component* c = find(id)) kill(*c);
}

void ObjectTable::kill(Component& c) {
    c.destroyed_ = true;
    garbage_ = true;
}

std::size_t ObjectTable::liveComponentCount() const {
    std::size_t n = 0;
    for (const auto& slot : components_)
        if (slot.component && !slot.component->destroyed_) ++n;
    return n;
}

// --- end of frame ----------------------------------------------------------------------

void ObjectTable::collect() {
    // Lowered first, so that anything a destructor destroys during this pass raises it again for
    // the next collect().
    garbage_ = false;
    ++SceneObject::activityEpoch();  // freed slots may be taken by new objects
    for (std::uint32_t i = 0; i < components_.size(); ++i) {
        ComponentSlot& slot = components_[i];
        if (!slot.component || !slot.component->destroyed_) continue;
        // Only a surviving object needs the entry erased; a destroyed one is not found here, and
        // its list goes with it below.
        if (SceneObject* o = find(slot.component->object_))
            std::erase(o->components_, slot.component->id_);
        slot.component.reset();
        freeComponents_.push_back(i);
    }
    // Freed indices must leave both lists before their slots are reused: addComponent() appends
    // the index again, and the new component would be visited twice.
    const auto freed = [this](std::uint32_t i) { return !components_[i].component; };
    std::erase_if(order_, freed);
    std::erase_if(stepping_, freed);
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        ObjectSlot& slot = objects_[i];
        if (!slot.object || !slot.object->destroyed_) continue;
        slot.object.reset();
        freeObjects_.push_back(i);
    }
}

void ObjectTable::clear() {
    components_.clear();
    order_.clear();
    stepping_.clear();
    objects_.clear();
    roots_.clear();
}

}  // namespace vexa
