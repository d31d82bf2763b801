#pragma once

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

// A finger or the mouse on the screen, in design points: a press on a slider grabs it and
// the slider follows until release; any other press is a tap. The engine's press hook
// (EngineServices) sees every press first.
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
