#pragma once

#include <vector>

#include "platform/handles.hpp"
#include "platform/vec3.hpp"

namespace vexa {

class Engine;

// Moves objects' local positions to targets over time, one frame at a time. The curve is
// an ease-out (fast start, gentle stop), which suits panels sliding into place.
class Tweens {
public:
    Tweens() { running_.reserve(16); }

    // A new tween of an object replaces the one running on it, so a jump issued during a
    // slide is not undone by the slide's remaining frames. Duration 0 jumps at once.
    void moveTo(Engine& engine, ObjectId object, Vec3 target, double seconds);
    bool moving(ObjectId object) const;
    bool any() const { return !running_.empty(); }
    void advance(Engine& engine, double dt);

    static float ease(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

private:
    struct Tween {
        ObjectId object;
        Vec3 from, to;
        double duration;
        double elapsed = 0;
    };
    std::vector<Tween> running_;
};

}  // namespace vexa
