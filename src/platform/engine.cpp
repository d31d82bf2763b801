#include "platform/engine.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/cache_dir.hpp"
#include "platform/scene_loader.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/store/sqlite_store.hpp"

namespace vexa {

namespace {
Engine* gCurrent = nullptr;
// Comparisons of times absorb the rounding of sums such as 1.6 + 5.
constexpr double kTimeSlack = 1e-9;
}  // namespace

std::uint32_t nextGeneration() {
    static std::atomic<std::uint32_t> counter{0};
    return ++counter;
}

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SimulatedClock>()),
      store_(std::move(config.store)) {
    if (gCurrent) throw std::logic_error("only one engine may exist at a time");
    gCurrent = this;
    log_.setQuiet(config.quietLog);
    if (!config.logFile.empty()) log_.attachFile(config.logFile.string());
    // The store reports to this engine's log, which outlives it.
    if (!store_ && !config.storeFile.empty()) store_ = openSqliteStore(config.storeFile, log_);
    if (!store_) store_ = std::make_unique<MemoryStore>();
    capture_ = std::make_unique<BlankCapture>();
    share_ = std::make_unique<RecordingShareSheet>();
    if (!config.assetsDir.empty()) {
        try {
            settings_ = Settings::read(config.assetsDir / "settings.json");
        } catch (const DataError& e) {
            log_.error(e.what());
        }
        try {
            catalog_ = SceneCatalog::read(config.assetsDir / "scenes");
            platform_.screenWidth = int(catalog_.design.width);
            platform_.screenHeight = int(catalog_.design.height);
        } catch (const DataError& e) {
            log_.error(e.what());
        }
    }
}

Engine::~Engine() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    components_.clear();
    objects_.clear();
    gCurrent = nullptr;
}

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::exists() {
    return gCurrent != nullptr;
}

// --- time ------------------------------------------------------------------------------

void Engine::runFrame() {
    const double now = clock_->advance();
    deltaTime_ = now - time_;
    time_ = now;
    ++frameCount_;
    if (anyPosted_.load(std::memory_order_acquire)) runPosted();
    runStartSteps();
    runFrameSteps();
    tweens_.advance(*this, deltaTime_);
    runDelayedCalls();
    resumeRoutines(Routine::Wait::Seconds);
    resumeRoutines(Routine::Wait::EndOfFrame);
    processLoads();
    if (garbage_) collectDestroyed();
    platform_.backKeyDown = false;
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        runFrame();
}

void Engine::runSeconds(double seconds) {
    const double until = time_ + seconds - kTimeSlack;
    while (time_ < until)
        runFrame();
}

void Engine::runStartSteps() {
    for (std::size_t i = 0; i < componentOrder_.size(); ++i) {
        Component* c = components_[componentOrder_[i]].component.get();
        if (!c || c->started_ || !isActive(*c)) continue;
        c->started_ = true;
        guarded(c, "start", [c] { c->onStart(); });
    }
}

void Engine::runFrameSteps() {
    for (std::size_t i = 0; i < componentOrder_.size(); ++i) {
        Component* c = components_[componentOrder_[i]].component.get();
        if (!c || !c->started_ || !isActive(*c)) continue;
        guarded(c, "frame", [c] { c->onFrame(); });
    }
}

// --- objects ---------------------------------------------------------------------------

ObjectId Engine::createObject(std::string name, ObjectId parent) {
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
    if (SceneObject* p = find(parent)) {
        object.parent_ = parent;
        p->children_.push_back(id);
    } else {
        roots_.push_back(id);
    }
    return id;
}

SceneObject* Engine::find(ObjectId id) {
    return const_cast<SceneObject*>(std::as_const(*this).find(id));
}

const SceneObject* Engine::find(ObjectId id) const {
    if (id.empty() || id.index >= objects_.size()) return nullptr;
    const ObjectSlot& slot = objects_[id.index];
    if (slot.generation != id.generation || !slot.object || slot.object->destroyed_) return nullptr;
    return slot.object.get();
}

bool Engine::activeInHierarchy(ObjectId id) const {
    const SceneObject* o = find(id);
    if (!o) return false;
    while (o) {
        if (!o->active_) return false;
        o = o->parent_.empty() ? nullptr : find(o->parent_);
    }
    return true;
}

SceneObject* Engine::findActiveByName(std::string_view name) {
    for (auto& slot : objects_) {
        SceneObject* o = slot.object.get();
        if (o && !o->destroyed_ && o->name == name && activeInHierarchy(o->id_)) return o;
    }
    return nullptr;
}

ObjectId Engine::findByPath(std::string_view path) const {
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

std::string Engine::pathOf(ObjectId id) const {
    const SceneObject* o = find(id);
    if (!o) return "(none)";
    std::string path = o->name;
    for (o = find(o->parent_); o; o = find(o->parent_))
        path = o->name + "/" + path;
    return path;
}

Vec3 Engine::worldPosition(ObjectId id) const {
    Vec3 sum;
    for (const SceneObject* o = find(id); o; o = find(o->parent_)) {
        sum.x += o->localPosition.x;
        sum.y += o->localPosition.y;
        sum.z += o->localPosition.z;
    }
    return sum;
}

void Engine::destroyObject(ObjectId id) {
    SceneObject* o = find(id);
    if (!o) return;
    if (SceneObject* p = find(o->parent_)) {
        std::erase(p->children_, id);
    } else {
        std::erase(roots_, id);
    }
    destroyObjectTree(*o);
}

void Engine::destroyObjectTree(SceneObject& object) {
    object.destroyed_ = true;
    garbage_ = true;
    for (ComponentId cid : object.components_)
        if (Component* c = find(cid)) killComponent(*c);
    for (ObjectId child : object.children_)
        if (SceneObject* o = find(child)) destroyObjectTree(*o);
}

void Engine::markSurvivesLoads(ObjectId id) {
    SceneObject* o = find(id);
    while (o && find(o->parent_))
        o = find(o->parent_);
    if (o) o->survivesLoads_ = true;
}

// --- components ------------------------------------------------------------------------

Component& Engine::addComponent(ObjectId objectId, const ClassInfo& cls, bool runCreation) {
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
    slot.component = cls.create();
    Component& c = *slot.component;
    c.id_ = {index, slot.generation};
    c.object_ = objectId;
    c.class_ = &cls;
    for (const FieldInfo& f : cls.fields)
        if (f.label) f.label(c, f.name.c_str());
    object->components_.push_back(c.id_);
    componentOrder_.push_back(index);
    if (runCreation) guarded(&c, "create", [&c] { c.onCreate(); });
    return c;
}

Component* Engine::find(ComponentId id) {
    if (id.empty() || id.index >= components_.size()) return nullptr;
    ComponentSlot& slot = components_[id.index];
    if (slot.generation != id.generation || !slot.component || slot.component->destroyed_)
        return nullptr;
    return slot.component.get();
}

bool Engine::isActive(const Component& c) const {
    return !c.destroyed_ && activeInHierarchy(c.object_);
}

Component* Engine::findFirstActive(const ClassInfo& cls) {
    for (std::uint32_t index : componentOrder_) {
        Component* c = components_[index].component.get();
        if (c && c->class_ == &cls && isActive(*c)) return c;
    }
    return nullptr;
}

Component* Engine::componentOn(ObjectId objectId, const ClassInfo& cls) {
    SceneObject* o = find(objectId);
    if (!o) return nullptr;
    for (ComponentId cid : o->components_) {
        Component* c = find(cid);
        if (c && c->class_ == &cls) return c;
    }
    return nullptr;
}

void Engine::destroyComponent(ComponentId id) {
    if (Component* c = find(id)) killComponent(*c);
}

void Engine::killComponent(Component& c) {
    c.destroyed_ = true;
    garbage_ = true;
}

std::size_t Engine::liveComponentCount() const {
    std::size_t n = 0;
    for (const auto& slot : components_)
        if (slot.component && !slot.component->destroyed_) ++n;
    return n;
}

void Engine::collectDestroyed() {
    garbage_ = false;
    for (std::uint32_t i = 0; i < components_.size(); ++i) {
        ComponentSlot& slot = components_[i];
        if (!slot.component || !slot.component->destroyed_) continue;
        if (SceneObject* o = find(slot.component->object_))
            std::erase(o->components_, slot.component->id_);
        slot.component.reset();
        freeComponents_.push_back(i);
    }
    std::erase_if(componentOrder_, [this](std::uint32_t i) { return !components_[i].component; });
    std::erase_if(routines_, [this](RunningRoutine& r) {
        if (find(r.owner)) return false;
        r.handle.destroy();
        return true;
    });
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        ObjectSlot& slot = objects_[i];
        if (!slot.object || !slot.object->destroyed_) continue;
        slot.object.reset();
        freeObjects_.push_back(i);
    }
}

// --- calling game code -----------------------------------------------------------------

void Engine::reportFailure(const Component* c, std::string_view what, const std::exception& e) {
    std::string line;
    if (c) {
        line += c->className();
        line += '.';
    }
    line += what;
    line += ": ";
    line += e.what();
    if (c) line += " (on " + pathOf(c->object_) + ")";
    log_.error(line);
}

bool Engine::call(Component& target, const MethodInfo& op, const CallArg& arg) {
    if (!find(target.id_)) return false;
    return guarded(&target, op.name, [&] {
        if (!argFits(op.arg, arg))
            throw DataError(std::string("expects ") + argKindName(op.arg) + " argument");
        op.call(target, arg);
    });
}

bool Engine::call(Component& target, std::string_view opName, const CallArg& arg) {
    const MethodInfo* op = target.classInfo().method(opName);
    if (!op) {
        log_.error(std::string(target.className()) + " has no operation " + std::string(opName));
        return false;
    }
    return call(target, *op, arg);
}

void Engine::invokeLater(Component& target, std::string_view opName, double seconds) {
    const MethodInfo* op = target.classInfo().method(opName);
    if (!op) {
        log_.error(std::string(target.className()) + " has no operation " + std::string(opName) +
                   " to call later");
        return;
    }
    DelayedCall call{time_ + seconds, callOrder_++, target.id_, op};
    auto at = std::upper_bound(delayed_.begin(), delayed_.end(), call,
                               [](const DelayedCall& a, const DelayedCall& b) {
                                   return a.due < b.due || (a.due == b.due && a.order < b.order);
                               });
    delayed_.insert(at, call);
}

void Engine::runDelayedCalls() {
    // Calls scheduled while these run wait at least until the next frame.
    const std::uint64_t limit = callOrder_;
    std::size_t i = 0;
    while (i < delayed_.size() && delayed_[i].due <= time_ + kTimeSlack) {
        if (delayed_[i].order >= limit) {
            ++i;
            continue;
        }
        const DelayedCall due = delayed_[i];
        delayed_.erase(delayed_.begin() + std::ptrdiff_t(i));
        if (Component* c = find(due.target)) call(*c, *due.op);
    }
    // Drop calls whose component has ended, so the list never grows with dead entries.
    if (garbage_) std::erase_if(delayed_, [this](const DelayedCall& d) { return !find(d.target); });
}

void Engine::startRoutine(Component& owner, Routine routine, const char* name) {
    Routine::Handle h = routine.release();
    if (!h) return;
    routines_.push_back({owner.id_, h, name ? name : "routine"});
    RunningRoutine r = routines_.back();
    if (!resume(r))
        std::erase_if(routines_, [h](const RunningRoutine& x) { return x.handle == h; });
}

bool Engine::resume(RunningRoutine& r) {
    Component* owner = find(r.owner);
    if (!owner) {
        r.handle.destroy();
        return false;
    }
    r.handle.promise().wait = Routine::Wait::None;
    const bool ok = guarded(owner, r.name, [&] {
        r.handle.resume();
        if (auto error = std::exchange(r.handle.promise().error, nullptr))
            std::rethrow_exception(error);
    });
    if (!ok || r.handle.done()) {
        r.handle.destroy();
        return false;
    }
    return true;
}

void Engine::resumeRoutines(Routine::Wait which) {
    const std::size_t count = routines_.size();
    bool finished = false;
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine r = routines_[i];
        if (!r.handle) continue;
        auto& promise = r.handle.promise();
        if (promise.wait != which) continue;
        if (which == Routine::Wait::Seconds && promise.until > time_ + kTimeSlack) continue;
        if (!resume(r)) {
            routines_[i].handle = {};
            finished = true;
        }
    }
    if (finished) std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void Engine::scheduleRoutineWake(Routine::Handle h, double seconds) {
    h.promise().wait = Routine::Wait::Seconds;
    h.promise().until = time_ + seconds;
}

void SecondsAwaiter::await_suspend(Routine::Handle h) const noexcept {
    Engine::current().scheduleRoutineWake(h, seconds);
}

// --- input -----------------------------------------------------------------------------

void Engine::invokeBound(const BoundCall& bound, const CallArg& arg) {
    // A target that has ended (a removed duplicate, a finished ending) ignores the tap.
    if (Component* c = find(bound.target)) call(*c, *bound.op, arg);
}

bool Engine::pressButton(ObjectId objectId) {
    SceneObject* o = find(objectId);
    if (!o || !o->button || !o->button->interactable || !activeInHierarchy(objectId)) return false;
    const std::size_t count = o->button->calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject* again = find(objectId);  // an earlier call may have destroyed it
        if (!again || !again->button || i >= again->button->calls.size()) break;
        const BoundCall bound = again->button->calls[i];
        invokeBound(bound, bound.arg);
    }
    return true;
}

ObjectId Engine::objectAt(float x, float y) const {
    const float wx = x - catalog_.design.width / 2;
    const float wy = catalog_.design.height / 2 - y;
    ObjectId hit;
    // Later siblings draw on top, so the last object containing the point wins.
    auto visit = [&](auto& self, ObjectId id, Vec3 origin) -> void {
        const SceneObject* o = find(id);
        if (!o || !o->active_) return;
        const Vec3 at{origin.x + o->localPosition.x, origin.y + o->localPosition.y, 0};
        const bool catches =
            o->button || o->slider || (o->image && o->image->enabled && o->image->blocksTaps);
        if (catches && std::abs(wx - at.x) * 2 <= o->size.width &&
            std::abs(wy - at.y) * 2 <= o->size.height && o->size.width > 0)
            hit = id;
        for (ObjectId child : o->children_)
            self(self, child, at);
    };
    for (ObjectId root : roots_)
        visit(visit, root, Vec3{});
    return hit;
}

bool Engine::tap(float x, float y) {
    const ObjectId hit = objectAt(x, y);
    return !hit.empty() && pressButton(hit);
}

bool Engine::slide(ObjectId objectId, float value) {
    SceneObject* o = find(objectId);
    if (!o || !o->slider || !activeInHierarchy(objectId)) return false;
    o->slider->value = std::clamp(value, o->slider->min, o->slider->max);
    const float now = o->slider->value;
    // A drag calls this on every move, so the calls are not copied; a call may end the object.
    for (std::size_t i = 0;; ++i) {
        SceneObject* again = find(objectId);
        if (!again || !again->slider || i >= again->slider->onChange.size()) break;
        const BoundCall& bound = again->slider->onChange[i];
        if (bound.op && bound.op->arg == ArgKind::Float)
            invokeBound(bound, CallArg(double(now)));
        else
            invokeBound(bound, bound.arg);
    }
    return true;
}

void Engine::setPaused(bool paused) {
    platform_.paused = paused;
    for (std::size_t i = 0; i < componentOrder_.size(); ++i) {
        Component* c = components_[componentOrder_[i]].component.get();
        if (c && isActive(*c))
            guarded(c, paused ? "pause" : "resume", [c, paused] { c->onPause(paused); });
    }
}

bool Engine::openAddress(const std::string& address) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& ch : out)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return out;
    };
    const std::string start = lower(address.substr(0, 8));
    const bool web = start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
    const bool plain = std::none_of(address.begin(), address.end(), [](char ch) {
        return static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f;
    });
    if (!web || !plain || address.size() <= 8) {
        log_.error("refused to open \"" + address + "\": only http and https addresses are opened");
        return false;
    }
    platform_.openedAddresses.push_back(address);
    if (platform_.addressOpener) platform_.addressOpener(address);
    return true;
}

std::filesystem::path Engine::cacheDir() const {
    if (!platform_.cacheDir.empty()) return platform_.cacheDir;
    return userCacheDir();
}

void Engine::post(ComponentId owner, std::function<void()> callback, std::string what) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back({owner, std::move(callback), std::move(what)});
    anyPosted_.store(true, std::memory_order_release);
}

void Engine::runPosted() {
    std::vector<Posted> due;
    {
        std::lock_guard lock(postedMutex_);
        due.swap(posted_);
        anyPosted_.store(false, std::memory_order_release);
    }
    for (Posted& p : due)
        if (Component* c = find(p.owner)) guarded(c, p.what, p.callback);
}

// --- scenes ----------------------------------------------------------------------------

bool Engine::boot() {
    if (catalog_.scenes.empty()) {
        log_.error("no scenes to boot: " + (catalog_.directory / "scenes.json").string());
        return false;
    }
    return loadScene(catalog_.scenes.front());
}

bool Engine::loadScene(std::string_view name) {
    if (!catalog_.contains(name)) {
        log_.error("no scene named \"" + std::string(name) + "\" in " +
                   (catalog_.directory / "scenes.json").string());
        return false;
    }
    ScenePlan plan;
    try {
        plan = readScene(catalog_.fileOf(name), Registry::global());
    } catch (const DataError& e) {
        log_.error(e.what());
        return false;
    }
    const std::vector<ObjectId> oldRoots = roots_;
    for (ObjectId root : oldRoots) {
        const SceneObject* o = find(root);
        if (o && !o->survivesLoads_) destroyObject(root);
    }
    currentScene_ = std::string(name);
    ++loadCount_;
    const std::vector<ComponentId> created = instantiateScene(*this, plan);
    log_.info("scene " + currentScene_ + " loaded");
    runCreationSteps(created);
    return true;
}

void Engine::requestLoad(std::string name) {
    pendingLoads_.push_back(std::move(name));
}

void Engine::processLoads() {
    if (pendingLoads_.empty()) return;
    std::vector<std::string> loads;
    loads.swap(pendingLoads_);
    for (const std::string& name : loads)
        loadScene(name);
}

void Engine::runCreationSteps(const std::vector<ComponentId>& created) {
    for (ComponentId id : created)
        if (Component* c = find(id)) guarded(c, "create", [c] { c->onCreate(); });
}

void Engine::attachSound(ObjectId objectId, SoundSource source) {
    SceneObject* o = find(objectId);
    if (!o) return;
    source.owner_ = objectId;
    o->sound = std::move(source);
}

void Engine::recordSound(SoundEvent event) {
    event.time = time_;
    soundEvents_.push_back(std::move(event));
}

// --- pieces that need the engine -------------------------------------------------------

std::string_view Component::className() const {
    return class_ ? std::string_view(class_->name) : std::string_view("Component");
}
bool Component::alive() const {
    return !destroyed_ && Engine::exists();
}
SceneObject& Component::object() const {
    return detail::resolveObject(object_, "own object");
}
Engine& Component::engine() const {
    return Engine::current();
}
void Component::invoke(std::string_view operation, double secs) {
    engine().invokeLater(*this, operation, secs);
}
void Component::destroySelf() {
    engine().destroyComponent(id_);
}
void Component::destroyObject() {
    engine().destroyObject(object_);
}

void SoundSource::play() {
    playing_ = true;
    if (Engine::exists()) Engine::current().recordSound({SoundEvent::Kind::Play, owner_, clip});
}

void SoundSource::stop() {
    playing_ = false;
    if (Engine::exists()) Engine::current().recordSound({SoundEvent::Kind::Stop, owner_, clip});
}

void SoundSource::playOneShot(const std::string& oneShot, int effect) {
    if (Engine::exists())
        Engine::current().recordSound({SoundEvent::Kind::OneShot, owner_, oneShot, effect});
}

namespace detail {

SceneObject& resolveObject(ObjectId id, const char* label) {
    if (Engine::exists())
        if (SceneObject* o = Engine::current().find(id)) return *o;
    std::string what = "missing reference";
    if (label) what += std::string(" ") + label;
    what += id.empty() ? " (not set)" : " (destroyed)";
    throw MissingReference(what);
}

Component& resolveComponent(ComponentId id, const char* label) {
    if (Engine::exists())
        if (Component* c = Engine::current().find(id)) return *c;
    std::string what = "missing reference";
    if (label) what += std::string(" ") + label;
    what += id.empty() ? " (not set)" : " (destroyed)";
    throw MissingReference(what);
}

void missingPart(const char* label, const char* part) {
    throw MissingReference(std::string("missing reference ") + (label ? label : "") +
                           " (the object has no " + part + ")");
}

}  // namespace detail

bool ObjectRef::valid() const {
    return Engine::exists() && Engine::current().find(id_) != nullptr;
}

nlohmann::json dumpObjectId(ObjectId id) {
    if (id.empty() || !Engine::exists() || !Engine::current().find(id)) return nullptr;
    return Engine::current().pathOf(id);
}

}  // namespace vexa
