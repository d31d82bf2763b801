#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/call_arg.hpp"
#include "platform/clock.hpp"
#include "platform/component.hpp"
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
};

// The engine layer: scene objects, components and their steps, calls by name, timers,
// routines, scene loading and the services the game reads. One engine lives at a time.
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
    ScreenCapture& screenCapture() { return *capture_; }
    ShareSheet& shareSheet() { return *share_; }
    void setScreenCapture(std::unique_ptr<ScreenCapture> capture) { capture_ = std::move(capture); }
    void setShareSheet(std::unique_ptr<ShareSheet> sheet) { share_ = std::move(sheet); }
    std::filesystem::path cacheDir() const;
    Tweens& tweens() { return tweens_; }

    // --- time -------------------------------------------------------------------------
    double deltaTime() const { return deltaTime_; }
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frameCount_; }
    void runFrame();
    void runFrames(int count);
    void runSeconds(double seconds);

    // --- objects ----------------------------------------------------------------------
    ObjectId createObject(std::string name, ObjectId parent = {});
    SceneObject* find(ObjectId id);
    const SceneObject* find(ObjectId id) const;
    bool activeInHierarchy(ObjectId id) const;
    // The first active object with this name, over all loaded scenes.
    SceneObject* findActiveByName(std::string_view name);
    // "Root/Child/Leaf" from the roots, whatever their active state; empty if none.
    ObjectId findByPath(std::string_view path) const;
    std::string pathOf(ObjectId id) const;
    Vec3 worldPosition(ObjectId id) const;
    const std::vector<ObjectId>& roots() const { return roots_; }
    void destroyObject(ObjectId id);
    // The object's root and everything under it stay when another scene loads.
    void markSurvivesLoads(ObjectId id);

    // --- components -------------------------------------------------------------------
    Component& addComponent(ObjectId object, const ClassInfo& cls, bool runCreation = true);
    template <class T>
    T& addComponent(ObjectId object) {
        return static_cast<T&>(addComponent(object, Registry::global().of<T>()));
    }
    Component* find(ComponentId id);
    bool isActive(const Component& c) const;
    Component* findFirstActive(const ClassInfo& cls);
    template <class T>
    T* findFirstActive() {
        return static_cast<T*>(findFirstActive(Registry::global().of<T>()));
    }
    Component* componentOn(ObjectId object, const ClassInfo& cls);
    void destroyComponent(ComponentId id);
    std::size_t liveComponentCount() const;

    // --- calling game code --------------------------------------------------------------
    // Every entry into game code goes through here: an error is logged as one line naming
    // the component and what was called, and the game goes on.
    template <class F>
    bool guarded(const Component* c, std::string_view what, F&& f) noexcept {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            reportFailure(c, what, e);
        } catch (...) {
            reportFailure(c, what, std::runtime_error("unknown error"));
        }
        return false;
    }
    bool call(Component& target, const MethodInfo& op, const CallArg& arg = {});
    // Resolves the operation by name; an unknown name is an error line.
    bool call(Component& target, std::string_view op, const CallArg& arg = {});
    void invokeLater(Component& target, std::string_view op, double seconds);
    // `name` names the routine in error lines; it must outlive the routine (a literal).
    void startRoutine(Component& owner, Routine routine, const char* name);
    // Runs `callback` on the main thread at the start of the next frame, guarded like any
    // call into game code, unless `owner` has ended by then. Safe from any thread: SDK
    // completion callbacks arrive this way.
    void post(ComponentId owner, std::function<void()> callback, std::string what);
    std::size_t pendingCallCount() const { return delayed_.size(); }

    // --- input --------------------------------------------------------------------------
    // Presses the object's button as a tap would; false when it has none or is inactive.
    bool pressButton(ObjectId object);
    // The topmost active object under a point of the screen (design coordinates, origin
    // top left, y down) that takes the finger: a button, a slider, or an enabled image that
    // blocks taps. Empty when there is none.
    ObjectId objectAt(float x, float y) const;
    // Taps a point: presses the button of the object there, if it has one.
    bool tap(float x, float y);
    // Moves a slider as the player's finger would, notifying its bound calls.
    bool slide(ObjectId object, float value);
    void setPaused(bool paused);
    void pressBack() { platform_.backKeyDown = true; }
    // Hands an http or https address to the platform; anything else is refused with an
    // error line, so that no setting can start a program.
    bool openAddress(const std::string& address);
    void quit() { platform_.quitRequested = true; }

    // --- scenes -------------------------------------------------------------------------
    // Loads the catalog's first scene.
    bool boot();
    // Replaces the current scene at once; objects that survive loads stay. On bad data the
    // current scene stays as it was and an error line names the file and the place.
    bool loadScene(std::string_view name);
    // Loads at the end of the current frame (the fader's way).
    void requestLoad(std::string name);
    const std::string& currentScene() const { return currentScene_; }
    // Counts completed loads, so that a reload of the same scene can be told from none.
    std::uint64_t loadCount() const { return loadCount_; }
    // Creates objects and components from already-checked data; used by the loader.
    void runCreationSteps(const std::vector<ComponentId>& created);

    // --- audio ---------------------------------------------------------------------------
    const std::vector<SoundEvent>& soundEvents() const { return soundEvents_; }
    // Gives the object a sound source whose plays are recorded under the object.
    void attachSound(ObjectId object, SoundSource source = {});
    void recordSound(SoundEvent event);

    // Resumes a routine after its seconds wait; used by the awaiter.
    void scheduleRoutineWake(Routine::Handle h, double seconds);

private:
    struct ObjectSlot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 0;
    };
    struct ComponentSlot {
        std::unique_ptr<Component> component;
        std::uint32_t generation = 0;
    };
    struct DelayedCall {
        double due;
        std::uint64_t order;
        ComponentId target;
        const MethodInfo* op;
    };
    struct RunningRoutine {
        ComponentId owner;
        Routine::Handle handle;
        const char* name;
    };

    void reportFailure(const Component* c, std::string_view what, const std::exception& e);
    void runPosted();
    void runStartSteps();
    void runFrameSteps();
    void runDelayedCalls();
    void resumeRoutines(Routine::Wait which);
    bool resume(RunningRoutine& r);
    void processLoads();
    void collectDestroyed();
    void destroyObjectTree(SceneObject& object);
    void killComponent(Component& c);
    void invokeBound(const BoundCall& call, const CallArg& arg);

    Log log_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<KeyValueStore> store_;
    PlatformFacts platform_;
    SceneCatalog catalog_;
    Settings settings_;
    std::unique_ptr<ScreenCapture> capture_;
    std::unique_ptr<ShareSheet> share_;
    struct Posted {
        ComponentId owner;
        std::function<void()> callback;
        std::string what;
    };
    std::mutex postedMutex_;
    std::vector<Posted> posted_;
    std::atomic<bool> anyPosted_{false};
    Tweens tweens_;

    double time_ = 0;
    double deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;

    std::vector<ObjectSlot> objects_;
    std::vector<std::uint32_t> freeObjects_;
    std::vector<ObjectId> roots_;
    std::vector<ComponentSlot> components_;
    std::vector<std::uint32_t> freeComponents_;
    std::vector<std::uint32_t> componentOrder_;  // creation order of live components
    bool garbage_ = false;

    std::vector<DelayedCall> delayed_;  // kept sorted by (due, order)
    std::uint64_t callOrder_ = 0;
    std::vector<RunningRoutine> routines_;
    std::vector<std::string> pendingLoads_;
    std::string currentScene_;
    std::uint64_t loadCount_ = 0;
    std::vector<SoundEvent> soundEvents_;
};

template <class T>
bool ComponentRef<T>::valid() const {
    return Engine::exists() && Engine::current().find(id_) != nullptr;
}

}  // namespace vexa
