// Every class, field and operation that the bundled scenes name is registered, whether or
// not a test loads that scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/registry.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Walks a scene's object tree and looks up its names in the registry. Findings are collected
// rather than thrown, so one run can list the wrong names of several scenes together.
class SceneNames {
public:
    explicit SceneNames(const Registry& registry) : registry_(registry) {}

    void checkFile(const fs::path& file) {
        std::ifstream in(file);
        // A file that cannot be opened or is not valid JSON makes parse throw, so it cannot pass
        // as a scene without problems.
        const json scene = json::parse(in);
        file_ = file.filename().string();
        for (const json& object : scene.value("objects", json::array()))
            checkObject(object, "");
    }

    std::vector<std::string> problems;
    // The two counters let the test prove that the walk met something to check.
    int classesNamed = 0;
    int callsNamed = 0;

private:
    void checkObject(const json& object, const std::string& parent) {
        // The path grows on the way down, as in Room/Lamp, and an object without a name appears as
        // a question mark.
        const std::string path = parent + object.value("name", "?");
        for (const json& component : object.value("components", json::array())) {
            ++classesNamed;
            const std::string name = component.value("class", "");
            const ClassInfo* cls = registry_.find(name);
            if (!cls) {
                problem(path, "class " + name + " is not registered");
                // Without the class there is nothing to look its fields up in, so they are left
                // out of the report.
                continue;
            }
            // items() refers to the object it is called on, so the fields need a variable that
            // outlives the loop.
            const json fields = component.value("fields", json::object());
            for (const auto& [field, value] : fields.items())
                if (!cls->field(field)) problem(path, name + " has no field " + field);
        }
        // A missing key yields null, which checkCalls returns from at once.
        if (object.contains("button")) checkCalls(object["button"].value("calls", json()), path);
        if (object.contains("slider")) checkCalls(object["slider"].value("onChange", json()), path);
        for (const json& child : object.value("children", json::array()))
            checkObject(child, path + "/");
    }

    void checkCalls(const json& calls, const std::string& path) {
        if (!calls.is_array()) return;
        for (const json& call : calls) {
            ++callsNamed;
            const std::string name = call.value("class", "");
            const std::string op = call.value("op", "");
            // The lookup goes by the class the call names; its target object is not checked here.
            const ClassInfo* cls = registry_.find(name);
            if (!cls)
                problem(path, "a call names class " + name + ", which is not registered");
            else if (!cls->method(op))
                problem(path, "a call names " + name + "." + op + ", which is not registered");
        }
    }

    void problem(const std::string& path, const std::string& what) {
        problems.push_back(file_ + ": at " + path + ": " + what);
    }

    const Registry& registry_;
    std::string file_;
};

TEST(SceneNames, EveryClassFieldAndOperationTheBundledScenesNameIsRegistered) {
    SceneNames names(Registry::global());
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VEXA_ASSETS_DIR) / "scenes")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "scenes.json")
            continue;
        names.checkFile(entry.path());
        ++files;
    }
    // With no files found, the empty list of problems would otherwise pass.
    ASSERT_GT(files, 0);
    EXPECT_GT(names.classesNamed, 0);
    EXPECT_GT(names.callsNamed, 0);
    std::string all;
    for (const std::string& p : names.problems)
        all += p + "\n";
    EXPECT_TRUE(names.problems.empty()) << all;
}

}  // namespace
}  // namespace vexa
