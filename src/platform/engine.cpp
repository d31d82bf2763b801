#include "platform/engine.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cache_dir.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/store/sqlite_store.hpp"

namespace vexa {

namespace {
Engine* gCurrent = nullptr;
// Larger than any screen; beyond it a design size is a mistake in the catalog.
constexpr float kMaxDesignSide = 100000;
}  // namespace

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SimulatedClock>()),
      store_(std::move(config.store)),
      services_(std::move(config.services)) {
    // Throws before gCurrent is set: a constructor that throws never runs its destructor, so the
    // engine already running stays registered.
    if (gCurrent) throw std::logic_error("only one engine may exist at a time");
    gCurrent = this;
    log_.setQuiet(config.quietLog);
    if (!config.logFile.empty()) log_.attachFile(config.logFile.string());
    // The store reports to this engine's log, which outlives it.
    if (!store_ && !config.storeFile.empty()) store_ = openSqliteStore(config.storeFile, log_);
    // Reached with neither a store nor a file given, or when opening the file gave null; store()
    // dereferences store_ unchecked, so it must be set here.
    if (!store_) store_ = std::make_unique<MemoryStore>();
    if (!services_.screenCapture) services_.screenCapture = std::make_unique<BlankCapture>();
    if (!services_.shareSheet) services_.shareSheet = std::make_unique<RecordingShareSheet>();
    if (!config.assetsDir.empty()) {
        // Settings and scenes are read in separate tries, so bad settings are logged and the
        // scenes still load.
        try {
            settings_ = Settings::read(config.assetsDir / "settings.json");
        } catch (const DataError& e) {
            log_.error(e.what());
        }
        try {
            catalog_ = SceneCatalog::read(config.assetsDir / "scenes");
            // Has to run before the conversions below: turning a float outside int's range into an
            // int is undefined.
            checkDesignSize();
            platform_.screenWidth = int(catalog_.design.width);
            platform_.screenHeight = int(catalog_.design.height);
        } catch (const DataError& e) {
            log_.error(e.what());
        }
    }
}

// Hit tests, drawing and the screen size all divide and convert the design size; a size
// that is not a plain positive number gives way to the default one.
void Engine::checkDesignSize() {
    const Size2 design = catalog_.design;
    auto fits = [](float side) {
        return std::isfinite(side) && side >= 1 && side <= kMaxDesignSide;
    };
    // One bad side replaces both: 0 x 600 becomes the default width and height, not a mix of the
    // two.
    if (fits(design.width) && fits(design.height)) return;
    catalog_.design = SceneCatalog{}.design;
    log_.error((catalog_.directory / "scenes.json").string() +
               ": at (/design): expected a width and a height from 1 to " +
               std::to_string(int(kMaxDesignSide)) + ", keeping " +
               std::to_string(int(catalog_.design.width)) + " x " +
               std::to_string(int(catalog_.design.height)));
}

Engine::~Engine() {
    // The parts are emptied while gCurrent is still set, so component code that runs during the
    // clearing can reach the engine. After the last line exists() is false, and so is alive() for
    // whatever asks later.
    scheduler_.clear();
    steps_.closeFailureRuns();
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

void Engine::setScreenCapture(std::unique_ptr<ScreenCapture> capture) {
    services_.screenCapture = capture ? std::move(capture) : std::make_unique<BlankCapture>();
}

void Engine::setShareSheet(std::unique_ptr<ShareSheet> sheet) {
    services_.shareSheet = sheet ? std::move(sheet) : std::make_unique<RecordingShareSheet>();
}

// --- time ------------------------------------------------------------------------------

void Engine::runFrame() {
    // Time moves first, so the steps, tweens, delayed calls and routines below all work with the
    // same time and delta.
    time_.advance(*clock_);
    if (scheduler_.anyPosted()) scheduler_.runPosted();
    steps_.runStartSteps();
    steps_.runFrameSteps();
    tweens_.advance(*this, time_.delta());
    scheduler_.runDueCalls(time_.time());
    scheduler_.resume(Routine::Wait::Seconds, time_.time());
    scheduler_.resume(Routine::Wait::EndOfFrame, time_.time());
    // A load requested by any of the calls above happens here, once they have all run, so the
    // scene is not swapped under them.
    scenes_.loadRequested();
    if (objects_.hasGarbage()) {
        // Failure runs of ended components are closed before collect removes the garbage, and the
        // scheduler drops what belonged to ended owners after it.
        steps_.closeEndedFailureRuns();
        objects_.collect();
        scheduler_.dropEnded();
    }
    if (focus_.inUse()) focus_.update();
    input_.endFrame();
}

double Engine::nextChangeDue() const {
    const double now = time_.time();
    if (tweens_.any() || scenes_.loadPending() || cues_.showing(now)) return now;
    return std::min(scheduler_.nextDue(now), steps_.nextChangeDue(now));
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        runFrame();
}

void Engine::runSeconds(double seconds) {
    // The slack absorbs rounding in the summed frame times: if 60 frames of 1/60 s add up to a
    // hair under 1, runSeconds(1) still stops there instead of running a 61st.
    const double until = time_.time() + seconds - kFrameTimeSlack;
    while (time_.time() < until)
        runFrame();
}

SceneObject* Engine::find(ObjectId id) {
    return objects_.find(id);
}

const SceneObject* Engine::find(ObjectId id) const {
    return objects_.find(id);
}

bool Engine::reloadScene() {
    // Pictures go before the load, so they are dropped even when the reload then fails, unlike the
    // clips below.
    if (services_.forgetPictures) services_.forgetPictures();
    std::string problem;
    if (!scenes_.reload(problem)) {
        designer_.reloadProblem = problem;
        return false;
    }
    // Dropping clips stops what plays: only once the new scene's sources are there to start
    // again (their plays reach the front end in the next frame).
    if (services_.forgetClips) services_.forgetClips();
    designer_.reloadProblem.clear();
    log_.info("scene " + scenes_.current() + " reloaded in place");
    return true;
}

// --- components and calls --------------------------------------------------------------

Component& Engine::addComponent(ObjectId objectId, const ClassInfo& cls, bool runCreation) {
    Component& c = objects_.addComponent(objectId, cls);
    // An error in onCreate is logged by guarded and the component is still returned. With
    // runCreation false the caller has to see to the creation step.
    if (runCreation) calls_.guarded(&c, "create", [&c] { c.onCreate(); });
    return c;
}

void Engine::invokeLater(Component& target, std::string_view opName, double seconds) {
    // The name is resolved now, not when the time comes, so an unknown one is reported at the call
    // and nothing is scheduled.
    if (const MethodInfo* op = calls_.method(target, opName, "to call later"))
        scheduler_.callAt(target, *op, time_.time() + seconds);
}

void Engine::scheduleRoutineWake(Routine::Handle h, double seconds) {
    // Only marks the routine as waiting; runFrame resumes it through resume(Wait::Seconds) once
    // the engine's time reaches `until`.
    h.promise().wait = Routine::Wait::Seconds;
    h.promise().until = time_.time() + seconds;
}

void SecondsAwaiter::await_suspend(Routine::Handle h) const noexcept {
    // Needs a living engine: current() throws without one, and an exception leaving a noexcept
    // function ends the program.
    Engine::current().scheduleRoutineWake(h, seconds);
}

// --- services --------------------------------------------------------------------------

bool Engine::openAddress(const std::string& address) {
    if (!isOpenableAddress(address)) {
        log_.error("refused to open \"" + address + "\": only http and https addresses are opened");
        return false;
    }
    // Recorded even when the front end lent no opener, and the result is true then too.
    platform_.openedAddresses.push_back(address);
    if (services_.addressOpener) services_.addressOpener(address);
    return true;
}

std::filesystem::path Engine::cacheDir() const {
    if (!platform_.cacheDir.empty()) return platform_.cacheDir;
    return userCacheDir();
}

void Engine::attachSound(ObjectId objectId, SoundSource source) {
    SceneObject* o = find(objectId);
    if (!o) return;
    // Set on every attach, whatever owner the source came with, so its plays are recorded under
    // this object; a source already there is replaced.
    source.owner_ = objectId;
    o->sound = std::move(source);
}

void Engine::recordSound(SoundEvent event) {
    // Stamped here, so the senders below leave the time out.
    event.time = time_.time();
    sounds_.record(std::move(event));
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
    // The flag changes even without an engine; only the record is skipped. playOneShot leaves the
    // flag alone, so a one-shot does not count as playing.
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
    // An empty id was never set; one that is set but finds nothing counts as destroyed, which is
    // also the wording when no engine exists.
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
    // An id that leads nowhere is dumped as JSON null, so a dump never throws for a lost object as
    // resolveObject would.
    if (id.empty() || !Engine::exists() || !Engine::current().find(id)) return nullptr;
    return Engine::current().pathOf(id);
}

}  // namespace vexa
