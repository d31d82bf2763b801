#pragma once

#include "platform/engine.hpp"
#include "platform/refs.hpp"

namespace vexa {

// Panels come on screen at (0, 0, 0) and park outside it; a slide takes 0.8 s, a jump is
// the same tween with duration 0.
inline constexpr double kSlideSeconds = 0.8;

inline void slideTo(const ObjectRef& panel, Vec3 target, double seconds = kSlideSeconds) {
    Engine& engine = Engine::current();
    engine.tweens().moveTo(engine, panel.get().id(), target, seconds);
}

inline void jumpTo(const ObjectRef& panel, Vec3 target) {
    slideTo(panel, target, 0);
}

}  // namespace vexa
