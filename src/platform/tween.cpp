/*
 * Runs position slides frame by frame. moveTo records where an object is now and where it must go,
 * and each advance adds dt and writes the eased position until the time is up. Tweens store an
 * object's id, not a pointer, so the object is looked up again on every frame.
 */
#include "platform/tween.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace vexa {

namespace {
Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

void Tweens::moveTo(Engine& engine, ObjectId object, Vec3 target, double seconds) {
    SceneObject* o = engine.find(object);
    if (!o) throw MissingReference("missing reference: cannot move a missing object");
    std::erase_if(running_, [object](const Tween& t) { return t.object == object; });
    if (seconds <= 0) {
        o->localPosition = target;
        return;
    }
    // The slide starts from the current position, so one that replaces a running slide carries on
    // from wherever that had got to.
    running_.push_back({object, o->localPosition, target, seconds});
}

bool Tweens::moving(ObjectId object) const {
    return std::any_of(running_.begin(), running_.end(),
                       [object](const Tween& t) { return t.object == object; });
}

void Tweens::advance(Engine& engine, double dt) {
    for (Tween& t : running_) {
        SceneObject* o = engine.find(t.object);
        if (!o) {
            t.duration = -1;  // its object is gone
            continue;
        }
        t.elapsed += dt;
        // Capped at 1, so a long frame cannot overshoot. After 0.5 of 2 seconds progress is 0.25,
        // which ease turns into 0.4375 of the way.
        const float progress = float(std::min(t.elapsed / t.duration, 1.0));
        o->localPosition = lerp(t.from, t.to, ease(progress));
        if (progress >= 1.0f) t.duration = -1;
    }
    // A negative duration marks a finished tween; removal waits until here because erasing inside
    // the loop would invalidate its iterators.
    std::erase_if(running_, [](const Tween& t) { return t.duration < 0; });
}

}  // namespace vexa
