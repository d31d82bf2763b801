/*
 * Turns points, slider values and pause or quit requests into calls on game components. A tap
 * takes the last active catcher containing its point and presses that object's button; hitTargets
 * and topmostIn split the same test into a snapshot and a lookup. Presses and slides find the
 * object again before each bound call, since the one before may have destroyed it.
 */
#include "platform/engine/input.hpp"

#include <algorithm>
#include <cmath>

#include "platform/registry.hpp"

namespace vexa {

bool Input::pressButton(ObjectId objectId) {
    SceneObject* o = objects_.find(objectId);
    if (!o || !o->button || !o->button->interactable || !objects_.activeInHierarchy(objectId))
        return false;
    // The count is taken before the first call, so calls appended to the button during the press
    // wait for the next one.
    const std::size_t count = o->button->calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject* again = objects_.find(objectId);  // an earlier call may have destroyed it
        if (!again || !again->button || i >= again->button->calls.size()) break;
        const BoundCall bound = again->button->calls[i];
        calls_.callBound(bound, bound.arg);
    }
    return true;
}

template <class F>
void Input::eachCatcher(F&& catcher) const {
    // Later siblings draw on top, so the last catcher containing a point wins.
    objects_.eachActive([&](ObjectId id, const SceneObject& o, Vec3 at) {
        const bool catches =
            o.button || o.slider || (o.image && o.image->enabled && o.image->blocksTaps);
        if (catches && o.size.width > 0) catcher(id, at, o);
    });
}

ObjectId Input::objectAt(float x, float y) const {
    // On an 800 by 600 design, the top left corner (0, 0) becomes (-400, 300).
    const float wx = x - design_.width / 2;
    const float wy = design_.height / 2 - y;
    ObjectId hit;
    eachCatcher([&](ObjectId id, Vec3 at, const SceneObject& o) {
        if (contains(wx, wy, at, o.size)) hit = id;
    });
    return hit;
}

void Input::hitTargets(std::vector<HitTarget>& out) const {
    out.clear();
    eachCatcher([&](ObjectId id, Vec3 at, const SceneObject& o) {
        out.push_back({id, at.x, at.y, o.size.width, o.size.height});
    });
}

ObjectId Input::topmostIn(const std::vector<HitTarget>& targets, float x, float y) const {
    const float wx = x - design_.width / 2;
    const float wy = design_.height / 2 - y;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (contains(wx, wy, Vec3{it->x, it->y, 0}, Size2{it->width, it->height})) return it->id;
    return {};
}

bool Input::tap(float x, float y) {
    const ObjectId hit = objectAt(x, y);
    // An image that blocks taps can be the hit without having a button; the tap then ends there
    // and gives false.
    return !hit.empty() && pressButton(hit);
}

bool Input::slide(ObjectId objectId, float value) {
    SceneObject* o = objects_.find(objectId);
    // A NaN would pass through std::clamp unchanged, so values that are not finite are refused.
    if (!o || !o->slider || !objects_.activeInHierarchy(objectId) || !std::isfinite(value))
        return false;
    o->slider->value = std::clamp(value, o->slider->min, o->slider->max);
    const float now = o->slider->value;
    // A drag calls this on every move, so the calls are not copied; a call may end the object.
    for (std::size_t i = 0;; ++i) {
        SceneObject* again = objects_.find(objectId);
        if (!again || !again->slider || i >= again->slider->onChange.size()) break;
        const BoundCall& bound = again->slider->onChange[i];
        // An operation taking a float gets the clamped value, such as 1 for 1.4 on a slider from 0
        // to 1; others get the argument stored with the call.
        if (bound.op && bound.op->arg == ArgKind::Float)
            calls_.callBound(bound, CallArg(double(now)));
        else
            calls_.callBound(bound, bound.arg);
    }
    return true;
}

void Input::setPaused(bool paused) {
    platform_.paused = paused;
    steps_.runPauseSteps(paused);
}

void Input::quit() {
    if (platform_.quitRequested) return;
    // Set before the steps run, so that a quit() from one of them returns at once.
    platform_.quitRequested = true;
    steps_.runQuitSteps();
}

}  // namespace vexa
