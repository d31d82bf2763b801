#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/handles.hpp"

namespace vexa {

class Engine;
class SceneObject;
struct ClassInfo;

// Marks a component class of which one instance lives for the whole run, whichever scene
// made it: a button in any scene may call it by its class alone.
struct SingleInstance {};

// Base of every scene component. The engine runs the steps; game code overrides those
// it needs. A destroyed component gets no further calls.
// What a component's nextChangeDue() says when only taps and calls change what it shows.
inline constexpr double kNeverDue = std::numeric_limits<double>::infinity();

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Runs when the component's scene loads, before any start step of that scene.
    virtual void onCreate() {}
    // Runs once, before the first frame step, when the object is active.
    virtual void onStart() {}
    virtual void onFrame() {}
    // The app went to the background (true) or came back (false).
    virtual void onPause(bool /*paused*/) {}
    // The app is about to end at the player's word (the quit confirmation, the window
    // closed): the last moment to keep anything. Runs once.
    virtual void onQuit() {}
    // When, in the engine's time, the frame step next changes what is shown with no tap or
    // call: the time now for a step that changes something every frame. Front ends that
    // draw only changed frames sleep until the earliest of these.
    virtual double nextChangeDue() const { return kNeverDue; }

    ComponentId id() const { return id_; }
    ObjectId objectId() const { return object_; }
    const ClassInfo& classInfo() const { return *class_; }
    std::string_view className() const;
    bool alive() const;

    SceneObject& object() const;
    Engine& engine() const;

    // Calls one of this component's operations by name after `seconds`; dropped if the
    // component ends first.
    void invoke(std::string_view operation, double seconds);
    void destroySelf();
    void destroyObject();

private:
    friend class Engine;
    friend class ObjectTable;
    friend class StepRunner;
    ComponentId id_;
    ObjectId object_;
    const ClassInfo* class_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
    // Whether the object is active in its hierarchy, as of SceneObject::activityEpoch().
    mutable bool activeCached_ = false;
    mutable std::uint64_t activeEpoch_ = 0;
};

}  // namespace vexa
