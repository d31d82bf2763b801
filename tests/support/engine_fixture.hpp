#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/scene_loader.hpp"

namespace vexa::test {

// A fresh engine per test on the simulated clock, with the bundled assets and a quiet log.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine_(makeConfig()) {}

    static EngineConfig makeConfig() {
        EngineConfig config;
        config.assetsDir = VEXA_ASSETS_DIR;
        config.quietLog = true;
        return config;
    }

    Engine& engine() { return engine_; }

    // Loads scene data given as text, the way a scene file is loaded.
    std::vector<ComponentId> loadText(const std::string& json) {
        ScenePlan plan = parseScene(json, "test.json", Registry::global());
        auto created = instantiateScene(engine_, plan);
        engine_.runCreationSteps(created);
        return created;
    }

    SceneObject& object(std::string_view path) {
        SceneObject* o = engine_.find(engine_.findByPath(path));
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }

    std::size_t errorCount() {
        std::size_t n = 0;
        for (const auto& line : engine_.log().lines())
            if (line.level == LogLevel::Error) ++n;
        return n;
    }

private:
    Engine engine_;
};

}  // namespace vexa::test
