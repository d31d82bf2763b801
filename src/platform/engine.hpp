#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/access/cues.hpp"
#include "platform/access/focus.hpp"
#include "platform/call_arg.hpp"
#include "platform/clock.hpp"
#include "platform/component.hpp"
#include "platform/engine/designer_tools.hpp"
#include "platform/engine/frame_time.hpp"
#include "platform/engine/game_calls.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/object_table.hpp"
#include "platform/engine/scene_switcher.hpp"
#include "platform/engine/scheduler.hpp"
#include "platform/engine/services.hpp"
#include "platform/engine/sound_log.hpp"
#include "platform/engine/step_runner.hpp"
#include "platform/log.hpp"
#include "platform/platform_facts.hpp"
#include "platform/registry.hpp"
#include "platform/routine.hpp"
#include "platform/scene_catalog.hpp"
#include "platform/scene_object.hpp"
#include "platform/screen_share.hpp"
#include "platform/settings.hpp"
#include "platform/sound_record.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/tween.hpp"

namespace vexa {

struct EngineConfig {
    std::filesystem::path assetsDir;       // holds scenes/ ; empty: no scenes
    std::unique_ptr<Clock> clock;          // default: simulated 1/60 s frames
    std::unique_ptr<KeyValueStore> store;  // when given, used as it is
    std::filesystem::path storeFile;       // else the SQLite store there; empty: in memory
    std::filesystem::path logFile;         // the log is appended there too; empty: none
    bool quietLog = false;
    EngineServices services;  // what the front end lends; stand-ins for what it leaves out
};

// The engine layer: scene objects, components and their steps, calls by name, timers,
// routines, scene loading and the services the game reads. One engine lives at a time.
// It is a front over parts with one job each (engine/): the object table, the calls into
// game code, the steps, the scheduler, input, scene switching and the sound log.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Log& log() { return log_; }
    KeyValueStore& store() { return *store_; }
    PlatformFacts& platform() { return platform_; }
    const SceneCatalog& catalog() const { return catalog_; }
    Settings& settings() { return settings_; }
    EngineServices& services() { return services_; }
    DesignerTools& designer() { return designer_; }
    const DesignerTools& designer() const { return designer_; }
    ScreenCapture& screenCapture() { return *services_.screenCapture; }
    ShareSheet& shareSheet() { return *services_.shareSheet; }
    // For services that need the engine's log to be made.
    void setScreenCapture(std::unique_ptr<ScreenCapture> capture);
    void setShareSheet(std::unique_ptr<ShareSheet> sheet);
    std::filesystem::path cacheDir() const;
    Tweens& tweens() { return tweens_; }

    // --- time -------------------------------------------------------------------------
    double deltaTime() const { return time_.delta(); }
    double time() const { return time_.time(); }
    std::uint64_t frameCount() const { return time_.frames(); }
    void runFrame();
    void runFrames(int count);
    void runSeconds(double seconds);
    // When something may next change on screen with no input, in the engine's time: now
    // while anything runs every frame (a tween, a scene load, a routine waiting for the
    // frame's end, a component whose step says so, such as a fade or a spinner), else the
    // earliest delayed call, routine wake or component change (a blink); kNeverDue when
    // only input changes anything. Front ends that draw only changed frames sleep until
    // then.
    double nextChangeDue() const;

    // --- objects ----------------------------------------------------------------------
    ObjectId createObject(std::string name, ObjectId parent = {}) {
        return objects_.create(std::move(name), parent);
    }
    // Out of line on purpose: inlined into the draw list's recursive walk it measured slower.
    SceneObject* find(ObjectId id);
    const SceneObject* find(ObjectId id) const;
    bool activeInHierarchy(ObjectId id) const { return objects_.activeInHierarchy(id); }
    // The first active object with this name, over all loaded scenes.
    SceneObject* findActiveByName(std::string_view name) { return objects_.findActiveByName(name); }
    // "Root/Child/Leaf" from the roots, whatever their active state; empty if none.
    ObjectId findByPath(std::string_view path) const { return objects_.findByPath(path); }
    std::string pathOf(ObjectId id) const { return objects_.pathOf(id); }
    Vec3 worldPosition(ObjectId id) const { return objects_.worldPosition(id); }
    const std::vector<ObjectId>& roots() const { return objects_.roots(); }
    // Every active object with its world position, in drawing order (ObjectTable::eachActive);
    // each caller keeps its own filter.
    template <class Visit>
    void eachActive(Visit&& visit) const {
        objects_.eachActive(std::forward<Visit>(visit));
    }
    void destroyObject(ObjectId id) { objects_.destroy(id); }
    // The object's root and everything under it stay when another scene loads.
    void markSurvivesLoads(ObjectId id) { objects_.markSurvivesLoads(id); }

    // --- components -------------------------------------------------------------------
    Component& addComponent(ObjectId object, const ClassInfo& cls, bool runCreation = true);
    template <class T>
    T& addComponent(ObjectId object) {
        return static_cast<T&>(addComponent(object, Registry::global().of<T>()));
    }
    Component* find(ComponentId id) { return objects_.find(id); }
    bool isActive(const Component& c) const { return objects_.isActive(c); }
    Component* findFirstActive(const ClassInfo& cls) { return objects_.findFirstActive(cls); }
    template <class T>
    T* findFirstActive() {
        return static_cast<T*>(findFirstActive(Registry::global().of<T>()));
    }
    Component* componentOn(ObjectId object, const ClassInfo& cls) {
        return objects_.componentOn(object, cls);
    }
    void destroyComponent(ComponentId id) { objects_.destroy(id); }
    std::size_t liveComponentCount() const { return objects_.liveComponentCount(); }

    // --- calling game code --------------------------------------------------------------
    // Every entry into game code goes through here: an error is logged as one line naming
    // the component and what was called, and the game goes on.
    template <class F>
    bool guarded(const Component* c, std::string_view what, F&& f) noexcept {
        return calls_.guarded(c, what, std::forward<F>(f));
    }
    bool call(Component& target, const MethodInfo& op, const CallArg& arg = {}) {
        return calls_.call(target, op, arg);
    }
    // Resolves the operation by name; an unknown name is an error line.
    bool call(Component& target, std::string_view op, const CallArg& arg = {}) {
        return calls_.call(target, op, arg);
    }
    // The component a button's or a slider's call reaches now: its target, or the living
    // instance of its single-instance class.
    Component* callTarget(const BoundCall& call) { return calls_.targetOf(call); }
    void invokeLater(Component& target, std::string_view op, double seconds);
    // `name` names the routine in error lines; it must outlive the routine (a literal).
    void startRoutine(Component& owner, Routine routine, const char* name) {
        scheduler_.start(owner, std::move(routine), name);
    }
    // Runs `callback` on the main thread at the start of the next frame, guarded like any
    // call into game code, unless `owner` has ended by then; an empty `owner` is the run,
    // which never ends. Safe from any thread: SDK completion callbacks arrive this way.
    void post(ComponentId owner, std::function<void()> callback, std::string what) {
        scheduler_.post(owner, std::move(callback), std::move(what));
    }
    std::size_t pendingCallCount() const { return scheduler_.pendingCallCount(); }

    // --- input --------------------------------------------------------------------------
    // Presses the object's button as a tap would; false when it has none or is inactive.
    bool pressButton(ObjectId object) { return input_.pressButton(object); }
    // The topmost active object under a point of the screen (design coordinates, origin
    // top left, y down) that takes the finger: a button, a slider, or an enabled image that
    // blocks taps. Empty when there is none.
    ObjectId objectAt(float x, float y) const { return input_.objectAt(x, y); }
    void hitTargets(std::vector<HitTarget>& out) const { input_.hitTargets(out); }
    ObjectId topmostIn(const std::vector<HitTarget>& targets, float x, float y) const {
        return input_.topmostIn(targets, x, y);
    }
    // Taps a point: presses the button of the object there, if it has one.
    bool tap(float x, float y) { return input_.tap(x, y); }
    // Moves a slider as the player's finger would, notifying its bound calls.
    bool slide(ObjectId object, float value) { return input_.slide(object, value); }
    void setPaused(bool paused) { input_.setPaused(paused); }
    void pressBack() { input_.pressBack(); }
    // Hands an http or https address to the platform; anything else is refused with an
    // error line, so that no setting can start a program.
    bool openAddress(const std::string& address);
    // Asks the front end to end the app, after the components' quit steps.
    void quit() { input_.quit(); }
    // The keyboard's and the screen reader's way through the screen (platform/access/).
    FocusModel& focus() { return focus_; }
    const FocusModel& focus() const { return focus_; }
    // What sounds tell, also shown (a lock's refusal, a pickup); drawn over the scene.
    void showCue(Cue cue) { cues_.show(cue, time_.time()); }
    const VisualCues& cues() const { return cues_; }
    // Scene texts are drawn this many times their size (large text for small phones).
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = std::clamp(scale, 0.5f, 3.0f); }

    // --- scenes -------------------------------------------------------------------------
    // Loads the catalog's first scene.
    bool boot() { return scenes_.boot(); }
    // Replaces the current scene at once; objects that survive loads stay. On bad data the
    // current scene stays as it was and an error line names the file and the place.
    bool loadScene(std::string_view name) { return scenes_.load(name); }
    // The designer's reload in place (F5, --watch): drops the front end's pictures, loads
    // the current scene's file again keeping what the game changed (KeptState), and drops
    // its clips. A file that fails its checks leaves the scene as it was, clips and all; its
    // reason is logged and shown on screen (DesignerTools::reloadProblem) until a reload
    // succeeds.
    bool reloadScene();
    // Loads at the end of the current frame (the fader's way).
    void requestLoad(std::string name) { scenes_.request(std::move(name)); }
    const std::string& currentScene() const { return scenes_.current(); }
    // A listed scene's checked plan without loading it (null when it fails its checks), for
    // looking ahead at what the next scene will show.
    std::shared_ptr<const ScenePlan> scenePlan(std::string_view name) { return scenes_.plan(name); }
    // Counts completed loads, so that a reload of the same scene can be told from none.
    std::uint64_t loadCount() const { return scenes_.loadCount(); }
    // Creates objects and components from already-checked data; used by the loader.
    void runCreationSteps(const std::vector<ComponentId>& created) {
        scenes_.runCreationSteps(created);
    }

    // --- audio ---------------------------------------------------------------------------
    // The recent sound events; indices count from the start of the run (SoundLog).
    const SoundLog& soundEvents() const { return sounds_; }
    // Gives the object a sound source whose plays are recorded under the object.
    void attachSound(ObjectId object, SoundSource source = {});
    void recordSound(SoundEvent event);

    // Resumes a routine after its seconds wait; used by the awaiter.
    void scheduleRoutineWake(Routine::Handle h, double seconds);

private:
    void checkDesignSize();

    Log log_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<KeyValueStore> store_;
    PlatformFacts platform_;
    SceneCatalog catalog_;
    Settings settings_;
    EngineServices services_;
    DesignerTools designer_;
    SoundLog sounds_;
    Tweens tweens_;
    FrameTime time_;

    ObjectTable objects_;
    GameCalls calls_{objects_, log_};
    StepRunner steps_{objects_, calls_};
    Scheduler scheduler_{objects_, calls_};
    Input input_{objects_, calls_, steps_, platform_, catalog_.design};
    SceneSwitcher scenes_{*this, objects_, calls_, steps_, catalog_, log_};
    FocusModel focus_{*this};
    VisualCues cues_;
    float textScale_ = 1;
};

template <class T>
bool ComponentRef<T>::valid() const {
    return Engine::exists() && Engine::current().find(id_) != nullptr;
}

}  // namespace vexa
