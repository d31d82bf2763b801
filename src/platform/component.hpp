#pragma once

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
};

}  // namespace vexa
