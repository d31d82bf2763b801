#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/object_table.hpp"
#include "platform/vec3.hpp"

namespace vexa {

struct ScenePlan;

// What a scene file said of each of its objects when it was loaded, by path: the base that
// a reload in place compares the running scene and the changed file against.
struct SceneLayout {
    std::unordered_map<std::string, int> byPath;
    std::vector<Vec3> positions;
    std::vector<bool> active;

    // Takes the plan's path index; the plan is spent.
    static SceneLayout takeFrom(ScenePlan& plan);
};

// What a reload in place keeps of the running scene. An object's position and active state
// stay as the game left them where the game changed them since the load and the file still
// says what it said then (the room and item panels at their view and close-up, a selection
// frame shown); what the designer changed in the file wins. What the game keeps outside the
// scene's objects (the flags) comes back through the game's own hook, after the new scene's
// start steps, which may have written to it.
class KeptState {
public:
    static KeptState take(const ObjectTable& objects, const SceneLayout& asLoaded,
                          std::function<void()> restoreGame);
    void restore(ObjectTable& objects, const SceneLayout& asLoaded,
                 const SceneLayout& reloaded) const;

private:
    struct Placed {
        Vec3 position;
        bool active;
    };
    std::unordered_map<std::string, Placed> placed_;
    std::function<void()> restoreGame_;
};

}  // namespace vexa
