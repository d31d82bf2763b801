#include <gtest/gtest.h>

#include "platform/scene_fader.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class SceneFlow : public test::EngineTest {};

TEST_F(SceneFlow, SplashFillsTheGdTableFromTheStore) {
    engine().store().setInt(gdKey(2), 5);
    engine().store().setInt(gdKey(1), 0);
    engine().boot();
    engine().runSeconds(3.1);
    ASSERT_EQ(engine().currentScene(), "splash");
    EXPECT_EQ(GdManager::Instance()->flags, (std::vector<bool>{false, false, true}));
    engine().runSeconds(4.1);
    EXPECT_EQ(engine().currentScene(), "vexatitle");
}

TEST_F(SceneFlow, LoadingIndicatorHidesAndNetworkIndicatorBlinksOnlyWithFlagZero) {
    engine().boot();
    engine().runSeconds(3.1);
    ASSERT_EQ(engine().currentScene(), "splash");
    SceneObject& loading = object("Canvas/NowLoading");
    SceneObject& network = object("Canvas/on1");
    EXPECT_TRUE(loading.activeSelf());
    engine().runSeconds(2);
    EXPECT_FALSE(network.image->enabled);  // flag 0 clear: never switches
    engine().runSeconds(1.1);
    EXPECT_FALSE(loading.activeSelf());  // Del_time 3 s

    // Flag 0 set after a while: one switch per frame until caught up, then every 0.5 s.
    flagStore()[0] = true;
    int switches = 0;
    bool last = network.image->enabled;
    for (int frame = 0; frame < 12; ++frame) {
        engine().runFrame();
        if (network.image->enabled != last) ++switches;
        last = network.image->enabled;
    }
    EXPECT_EQ(switches, 7);  // about 3.2 s behind, at 0.5 s steps
    switches = 0;
    for (int frame = 0; frame < 30; ++frame) {  // the splash moves on at about 7.07 s
        engine().runFrame();
        if (network.image->enabled != last) ++switches;
        last = network.image->enabled;
    }
    EXPECT_EQ(switches, 1);
    ASSERT_EQ(engine().currentScene(), "splash");
}

TEST(LoadIcon, StandsAtOneHundredSixtyDegreesAfterTwoSecondsAtAnyFrameRate) {
    for (double step : {1.0 / 30, 1.0 / 60, 1.0 / 144, 0.5}) {
        SCOPED_TRACE(step);
        EngineConfig config;
        config.quietLog = true;
        config.clock = std::make_unique<SimulatedClock>(step);
        Engine engine(std::move(config));
        ScenePlan plan = parseScene(R"({"objects": [{"name": "Icon", "components": [
            {"class": "load_icon"}, {"class": "nowload"}]}, {"name": "NowLoading"}]})",
                                    "icon.json", Registry::global());
        engine.runCreationSteps(instantiateScene(engine, plan));
        engine.runFrame();  // start steps; its frame step also turns the icon
        engine.runSeconds(2 - step);
        EXPECT_NEAR(engine.find(engine.findByPath("Icon"))->rotation.z, 160.0f, 0.01f);
        // nowload with Del_time 0 hid its object in the first frame.
        EXPECT_FALSE(engine.find(engine.findByPath("NowLoading"))->activeSelf());
    }
}

}  // namespace
}  // namespace vexa
