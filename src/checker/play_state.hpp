#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checker/scene_binding.hpp"
#include "platform/engine.hpp"

namespace vexa::checker {

struct ObjectState {
    Vec3 position;
    bool active = true;
    bool imageEnabled = true;
    friend bool operator==(const ObjectState& a, const ObjectState& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y &&
               a.position.z == b.position.z && a.active == b.active &&
               a.imageEnabled == b.imageEnabled;
    }
};

// Everything that decides what a later tap does, once the game has settled: the flags,
// every object that game code moves or hides, each lock's display or dials, whether the
// main handler still lives, and the scene.
struct PlayState {
    std::array<std::uint64_t, 4> flags{};
    std::vector<ObjectState> objects;  // SceneBinding::tracked, in order
    std::vector<std::string> keypads;  // displays, by lock
    std::vector<int> dials;            // all dial values, lock after lock
    bool handlersAlive = true;
    std::string scene;

    bool flag(int k) const { return (flags[std::size_t(k) / 64] >> (k % 64)) & 1; }
    std::uint64_t hash() const;
    friend bool operator==(const PlayState&, const PlayState&) = default;
};

PlayState capture(Engine& engine, const SceneBinding& scene);
// The same into `out`, reusing what it holds (the explorer captures after every move).
void capture(Engine& engine, const SceneBinding& scene, PlayState& out);
// Puts the play scene into the state; the scene must be the one `scene` was bound to and
// its main handler alive. Locks are put back through their own operations.
void restore(Engine& engine, const SceneBinding& scene, const PlayState& state);

// Hash of the part of the state that decides which buttons a finger reaches.
std::uint64_t screenHash(const PlayState& state, const SceneBinding& scene);
// The same of the engine's current state, without capturing the rest.
std::uint64_t screenHash(const Engine& engine, const SceneBinding& scene);
// Hash of the progress: everything but the objects.
std::uint64_t progressHash(const PlayState& state);

}  // namespace vexa::checker
