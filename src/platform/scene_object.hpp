#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/call_arg.hpp"
#include "platform/handles.hpp"
#include "platform/text_align.hpp"
#include "platform/text_face.hpp"
#include "platform/vec3.hpp"

namespace vexa {

struct MethodInfo;
struct ClassInfo;

// A call that a button or a slider makes: an operation of a component on some object, or
// with no target, of the living instance of a single-instance class, found when it is made.
struct BoundCall {
    ComponentId target;
    const MethodInfo* op = nullptr;
    CallArg arg;
    const ClassInfo* byClass = nullptr;
};

class Image {
public:
    bool enabled = true;
    std::string picture;
    bool blocksTaps = true;  // an enabled image stops taps from reaching what lies below

    float fill() const { return fill_; }
    void setFill(float amount) { fill_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fill_ = 1.0f;
};

struct Text {
    std::string text;
    int fontSize = 24;
    TextFace face = TextFace::Interface;
    TextAlign align = TextAlign::Centre;
};

struct Slider {
    float value = 0.0f;
    float min = 0.0f;
    float max = 1.0f;
    std::vector<BoundCall> onChange;
    // Pictures for its groove, the groove's part left of the knob, and the knob; a slider
    // without them is drawn in plain colours.
    std::string track, filled, knob;
};

class SoundSource {
public:
    std::string clip;
    bool loop = false;
    bool playOnStart = false;

    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }
    bool playing() const { return playing_; }

    // Start the source's own clip from the beginning (also when it is already playing).
    void play();
    void stop();
    // Mix `oneShot` over what is playing. `effect` is the sound-effect number, or -1.
    void playOneShot(const std::string& oneShot, int effect = -1);

private:
    friend class Engine;
    ObjectId owner_;
    float volume_ = 1.0f;
    bool playing_ = false;
};

struct Button {
    std::vector<BoundCall> calls;
    bool interactable = true;
};

// A node of the scene tree. The scene creates and destroys objects; game code only
// reads and changes them through references.
class SceneObject {
public:
    std::string name;
    Vec3 localPosition;
    Vec3 rotation;  // absolute, degrees
    Size2 size;     // the rectangle drawn and hit-tested, centred on the object

    std::optional<Image> image;
    std::optional<Text> text;
    std::optional<Slider> slider;
    std::optional<SoundSource> sound;
    std::optional<Button> button;

    ObjectId id() const { return id_; }
    ObjectId parent() const { return parent_; }
    const std::vector<ObjectId>& children() const { return children_; }
    const std::vector<ComponentId>& components() const { return components_; }

    bool activeSelf() const { return active_; }
    void setActive(bool active) {
        if (active_ == active) return;
        active_ = active;
        ++activityEpoch();
    }
    // Counts every change of any object's active flag, so that whether a component's object
    // is active in its hierarchy is walked up again only after something changed.
    static std::uint64_t& activityEpoch() {
        static std::uint64_t epoch = 1;
        return epoch;
    }

private:
    friend class ObjectTable;
    // Together, so that the walk up the parents for every step reads one cache line each.
    ObjectId id_;
    ObjectId parent_;
    bool active_ = true;
    bool survivesLoads_ = false;
    bool destroyed_ = false;
    std::vector<ObjectId> children_;
    std::vector<ComponentId> components_;
};

}  // namespace vexa
