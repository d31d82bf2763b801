#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/call_arg.hpp"
#include "platform/platform_facts.hpp"
#include "platform/vec3.hpp"

namespace vexa {

// A component as a script names it: "MovesVexa" (the first active instance) or
// "Canvas/GameController:MovesVexa" (the instance on that object).
struct ComponentTarget {
    std::string path;  // empty: the first active instance
    std::string className;
};

// An object as a script names it: a path, or a component's reference field
// ("MovesVexa.PanelRooms"). A component without a field is accepted only by print.
struct ObjectSpec {
    std::string written;
    std::string path;
    std::optional<ComponentTarget> owner;
    std::string field;
};

namespace step {
struct Call {
    ComponentTarget target;
    std::string operation;
    CallArg arg;
};
struct TapObject {
    std::string path;
};
struct TapPoint {
    float x, y;
};
struct Slide {
    std::string path;
    float value;
};
struct Wait {
    double seconds;
};
struct Frames {
    int count;
};
struct Load {
    std::string scene;
};
struct BackKey {};
struct Pause {
    bool paused;
};
struct SetLanguage {
    SystemLanguage language;
};
struct SetPlatform {
    RuntimePlatform platform;
};
struct SetFlag {
    int index;
    bool value;
};
struct ExpectScene {
    std::string scene;
};
struct ExpectFlag {
    int index;
    bool value;
};
struct ExpectView {
    int view;
};
struct ExpectPosition {
    ObjectSpec object;
    Vec3 at;
};
struct ExpectActive {
    ObjectSpec object;
    bool active;
};
struct ExpectText {
    ObjectSpec object;
    std::string text;
};
struct ExpectPlaying {
    ObjectSpec object;
    bool playing;
};
struct ExpectLog {
    std::string text;
};
// No effects: `expect nosound`.
struct ExpectSound {
    std::vector<int> effects;
};
struct Print {
    enum class What { Flags, Scene, Log, Sounds, Object } what;
    ObjectSpec object;
};
struct Screenshot {
    std::string file;
};
}  // namespace step

using StepAction =
    std::variant<step::Call, step::TapObject, step::TapPoint, step::Slide, step::Wait, step::Frames,
                 step::Load, step::BackKey, step::Pause, step::SetLanguage, step::SetPlatform,
                 step::SetFlag, step::ExpectScene, step::ExpectFlag, step::ExpectView,
                 step::ExpectPosition, step::ExpectActive, step::ExpectText, step::ExpectPlaying,
                 step::ExpectLog, step::ExpectSound, step::Print, step::Screenshot>;

struct ScriptStep {
    int line;
    StepAction action;
};

struct ScriptError {
    int line;
    std::string message;
};

struct PlayScript {
    std::string file;  // as messages name it
    std::vector<ScriptStep> steps;
    std::vector<ScriptError> errors;  // malformed lines, in line order
};

// Reads every line; malformed lines are collected in `errors` rather than thrown, so that a
// script with several typos reports them all at once.
PlayScript parseScript(std::string_view text, std::string file);

}  // namespace vexa
