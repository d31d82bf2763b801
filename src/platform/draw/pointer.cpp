#include "platform/draw/pointer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.hpp"

namespace vexa::draw {

namespace {
PressHook& pressHook() {
    static PressHook hook;
    return hook;
}
}  // namespace

PressHook setPressHook(PressHook hook) {
    return std::exchange(pressHook(), std::move(hook));
}

ObjectId pointerTargetAt(Engine& engine, Point design) {
    const Size2 screen = engine.catalog().design;
    const float wx = design.x - screen.width / 2;
    const float wy = screen.height / 2 - design.y;
    ObjectId hit;
    auto visit = [&](auto& self, ObjectId id, float originX, float originY) -> void {
        const SceneObject* o = engine.find(id);
        if (!o || !o->activeSelf()) return;
        const float x = originX + o->localPosition.x;
        const float y = originY + o->localPosition.y;
        const bool catches =
            o->button || o->slider || (o->image && o->image->enabled && o->image->blocksTaps);
        if (catches && o->size.width > 0 && std::abs(wx - x) * 2 <= o->size.width &&
            std::abs(wy - y) * 2 <= o->size.height)
            hit = id;
        for (ObjectId child : o->children())
            self(self, child, x, y);
    };
    for (ObjectId root : engine.roots())
        visit(visit, root, 0.0f, 0.0f);
    return hit;
}

float sliderValueAt(Engine& engine, ObjectId id, float designX) {
    const SceneObject* o = engine.find(id);
    if (!o || !o->slider || o->size.width <= 0) return 0;
    const float left = engine.worldPosition(id).x - o->size.width / 2;
    const float t = std::clamp((designX - engine.catalog().design.width / 2 - left) / o->size.width,
                               0.0f, 1.0f);
    return o->slider->min + t * (o->slider->max - o->slider->min);
}

void Pointer::press(Point design) {
    slider_ = {};
    if (const PressHook& hook = pressHook(); hook && hook(engine_, design)) return;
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
