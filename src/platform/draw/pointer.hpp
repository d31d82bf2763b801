#pragma once

#include <functional>

#include "platform/draw/letterbox.hpp"
#include "platform/handles.hpp"

namespace vexa {
class Engine;
}

namespace vexa::draw {

// The topmost active object under a design point that takes the pointer (Engine::objectAt).
ObjectId pointerTargetAt(Engine& engine, Point design);

// The value a slider takes when the finger is at this design x, within its range.
float sliderValueAt(Engine& engine, ObjectId slider, float designX);

// Sees every press first; returning true keeps it from the scene (something drawn over the
// game, such as a full-screen ad, took it). One hook at a time; returns the previous one.
using PressHook = std::function<bool(Engine&, Point)>;
PressHook setPressHook(PressHook hook);

// A finger or the mouse on the screen, in design points: a press on a slider grabs it and
// the slider follows until release; any other press is a tap.
class Pointer {
public:
    explicit Pointer(Engine& engine) : engine_(engine) {}

    void press(Point design);
    void move(Point design);
    void release();
    bool dragging() const { return !slider_.empty(); }

private:
    Engine& engine_;
    ObjectId slider_;
};

}  // namespace vexa::draw
