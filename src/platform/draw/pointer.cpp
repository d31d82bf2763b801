/*
 * Turns presses, moves and releases in design points into slider drags and taps. A press that
 * lands on a slider keeps its id in slider_, each move then sets the value from x, and a release
 * or a failed slide lets go.
 */
#include "platform/draw/pointer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.hpp"

namespace vexa::draw {

ObjectId pointerTargetAt(Engine& engine, Point design) {
    return engine.objectAt(design.x, design.y);
}

float sliderValueAt(Engine& engine, ObjectId id, float designX) {
    const SceneObject* o = engine.find(id);
    if (!o || !o->slider || o->size.width <= 0) return 0;
    // World x counts from the design's middle, designX from its left edge: with a design 1000
    // wide, a slider 200 wide at 0 and designX 550, t is (550 - 500 + 100) / 200 = 0.75.
    const float left = engine.worldPosition(id).x - o->size.width / 2;
    const float t = std::clamp((designX - engine.catalog().design.width / 2 - left) / o->size.width,
                               0.0f, 1.0f);
    return o->slider->min + t * (o->slider->max - o->slider->min);
}

void Pointer::press(Point design) {
    slider_ = {};
    engine_.focus().pointerUsed();
    if (const auto& hook = engine_.services().press; hook && hook(engine_, design)) return;
    const ObjectId target = pointerTargetAt(engine_, design);
    const SceneObject* o = engine_.find(target);
    if (o && o->slider) {
        slider_ = target;
        engine_.slide(slider_, sliderValueAt(engine_, slider_, design.x));
        return;
    }
    engine_.tap(design.x, design.y);
}

void Pointer::move(Point design) {
    if (slider_.empty()) return;
    if (!engine_.slide(slider_, sliderValueAt(engine_, slider_, design.x))) slider_ = {};
}

void Pointer::release() {
    slider_ = {};
}

}  // namespace vexa::draw
