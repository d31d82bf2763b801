#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/call_arg.hpp"
#include "platform/registry.hpp"
#include "platform/scene_object.hpp"

namespace vexa {

class Engine;

// A scene file read and fully checked, ready to be created in one go.
struct ScenePlan {
    struct Call {
        std::string target;   // empty: the living instance of a single-instance class
        std::string pointer;  // where the call is in the file
        const ClassInfo* cls = nullptr;
        const MethodInfo* op = nullptr;
        CallArg arg;
    };
    struct PlannedComponent {
        const ClassInfo* cls = nullptr;
        const nlohmann::json* fields = nullptr;  // points into `document`
    };
    struct PlannedObject {
        std::string name;
        std::string path;
        int parent = -1;
        bool active = true;
        Vec3 position, rotation;
        Size2 size;
        std::optional<Image> image;
        std::optional<Text> text;
        std::optional<Slider> slider;
        std::vector<Call> sliderCalls;
        std::optional<SoundSource> sound;
        std::optional<Button> button;
        std::vector<Call> buttonCalls;
        std::vector<PlannedComponent> components;
    };

    std::string file;
    std::shared_ptr<const nlohmann::json> document;
    std::vector<PlannedObject> objects;  // parents before their children
    std::unordered_map<std::string, int> byPath;
};

// Reads and checks a scene file. Any fault throws DataError naming the file and the place.
ScenePlan readScene(const std::filesystem::path& file, const Registry& registry);
// The same from text; `file` is only used in messages.
ScenePlan parseScene(const std::string& text, const std::string& file, const Registry& registry);

// Creates the plan's objects and components and fills their fields; creation steps are
// left to the caller. Returns the new components in creation order.
std::vector<ComponentId> instantiateScene(Engine& engine, const ScenePlan& plan);

}  // namespace vexa
