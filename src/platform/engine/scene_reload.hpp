#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/object_table.hpp"
#include "platform/vec3.hpp"

namespace vexa {

struct ScenePlan;

// What a reload in place keeps of the running scene. An object's position and active state
// stay as the game left them where the game changed them since the load and the file still
// says what it said then (the room and item panels at their view and close-up, a selection
// frame shown); what the designer changed in the file wins. What the game keeps outside the
// scene's objects (the flags) comes back through the game's own hook, after the new scene's
// start steps, which may have written to it.
class KeptState {
public:
    // `asLoaded` is the plan the running scene was made from.
    static KeptState take(const ObjectTable& objects, const ScenePlan& asLoaded,
                          std::function<void()> restoreGame);
    void restore(ObjectTable& objects, const ScenePlan& asLoaded, const ScenePlan& reloaded) const;

private:
    struct Placed {
        Vec3 position;
        bool active;
    };
    std::unordered_map<std::string, Placed> placed_;
    std::function<void()> restoreGame_;
};

}  // namespace vexa
