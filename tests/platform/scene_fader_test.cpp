/*
 * Follows SceneFader frame by frame through fading out, loading a scene and fading back in.
 * LoadScene only starts the fade; the scene changes in a later frame, once the overlay is fully
 * dark, so the tests advance the engine and read the opacity and the current scene in between. The
 * last test runs an engine on a damaged copy of the assets to check that a failed load still ends
 * the fade.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/scene_fader.hpp"
#include "screens/title.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class Fader : public test::EngineTest {
protected:
    Fader() {
        // The fader is reached through its single instance, which exists only once the boot scene
        // has been loaded.
        engine().boot();
        engine().runFrame();
    }
    SceneFader& fader() { return SceneFader::Instance().get(); }
};

TEST_F(Fader, FadesOutLoadsThenFadesIn) {
    SceneFader::Instance()->LoadScene("vexaroom1", 1.0f);
    EXPECT_EQ(engine().currentScene(), "boot");  // the request returns at once
    EXPECT_EQ(fader().overlayOpacity(), 0.0f);
    // At 60 frames a second, 30 frames are half of the 1.0 s interval, hence an opacity of 0.5.
    engine().runFrames(30);
    EXPECT_NEAR(fader().overlayOpacity(), 0.5f, 0.02f);
    // Frame 59 is the last one checked before full darkness, and the old scene must still be
    // there; the load comes within the next two frames.
    engine().runFrames(29);
    EXPECT_EQ(engine().currentScene(), "boot");
    EXPECT_NEAR(fader().overlayOpacity(), 59.0f / 60.0f, 0.02f);
    engine().runFrames(2);
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    EXPECT_NEAR(fader().overlayOpacity(), 1.0f, 0.02f);
    engine().runFrames(30);
    EXPECT_NEAR(fader().overlayOpacity(), 0.5f, 0.04f);
    // 30 + 32 frames are slightly more than the one second that the fade in takes, which leaves
    // room for the frame in which it ends.
    engine().runFrames(32);
    EXPECT_FALSE(fader().fading());
    EXPECT_EQ(fader().overlayOpacity(), 0.0f);
}

TEST_F(Fader, IntervalZeroLoadsInTheFrameAfterTheCallWithoutAGradualFade) {
    SceneFader::Instance()->LoadScene("vexaroom1", 0.0f);
    engine().runFrame();
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    // The overlay is fully dark for the frame of the load and gone in the next one, with no steps
    // between.
    EXPECT_EQ(fader().overlayOpacity(), 1.0f);
    engine().runFrame();
    EXPECT_EQ(fader().overlayOpacity(), 0.0f);
    EXPECT_FALSE(fader().fading());
}

TEST_F(Fader, TwoFadesAtOnceEachLoadTheirSceneAndTheFaderSurvives) {
    // The id is kept because the second fade loads boot again, which brings another fader with it;
    // the first one has to remain the instance.
    const ComponentId id = fader().id();
    SceneFader::Instance()->LoadScene("vexaroom1", 0.5f);
    SceneFader::Instance()->LoadScene("boot", 1.0f);
    // After 32 frames the 0.5 s fade has loaded its scene, while the 1.0 s fade is only about 32 /
    // 60 = 0.53 through. The opacity near 1 is therefore that of the faster fade.
    engine().runFrames(32);
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    EXPECT_NEAR(fader().overlayOpacity(), 1.0f, 0.05f);  // the slower fade is still darkening
    engine().runFrames(30);
    EXPECT_EQ(engine().currentScene(), "boot");
    EXPECT_EQ(fader().id(), id);  // the new boot scene's copy removed itself
    engine().runSeconds(1.1);
    EXPECT_FALSE(fader().fading());
}

TEST_F(Fader, UnknownSceneIsLoggedAndTheFadeFinishes) {
    SceneFader::Instance()->LoadScene("nowhere", 0.0f);
    engine().runFrames(3);
    EXPECT_EQ(engine().currentScene(), "boot");
    EXPECT_TRUE(engine().log().contains("no scene named \"nowhere\""));
    EXPECT_FALSE(fader().fading());
}

// New game with a play scene that fails its checks: the error is logged, the title fades back
// in and its buttons work again.
TEST(FaderWithABrokenScene, FadesBackInOnTheSceneStillLoadedWithWorkingButtons) {
    namespace fs = std::filesystem;
    const fs::path assets =
        fs::temp_directory_path() / ("vexa-fader-broken-" + std::to_string(getpid()));
    // Copying onto files that already exist is an error with these options, so an old folder is
    // removed first.
    fs::remove_all(assets);
    fs::copy(VEXA_ASSETS_DIR, assets, fs::copy_options::recursive);
    // Two objects of the same name make the scene invalid, although the text is well-formed JSON.
    std::ofstream(assets / "scenes" / "vexaroom1.json", std::ios::trunc)
        << R"({"objects": [{"name": "A"}, {"name": "A"}]})";
    {
        EngineConfig config;
        config.assetsDir = assets;
        config.quietLog = true;
        Engine engine(std::move(config));
        ASSERT_TRUE(engine.boot());
        // Long enough for the boot scene to hand over to the title, which the next line requires.
        engine.runSeconds(7.2);
        ASSERT_EQ(engine.currentScene(), "vexatitle");
        // The second pass shows that the failed load left nothing stuck: the same operation must
        // start a new fade and end in the same state.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            auto* title = engine.findFirstActive<MovesTitleVexa>();
            ASSERT_NE(title, nullptr) << "the title's buttons do nothing";
            ASSERT_TRUE(engine.call(*title, "NewScene"));
            // 1.1 s cover the fade out and the failed load; the same time again, further down,
            // covers the fade in.
            engine.runSeconds(1.1);
            EXPECT_TRUE(engine.log().contains("vexaroom1.json: at (/objects/1/name)"));
            EXPECT_TRUE(engine.log().contains("SceneFader: \"vexaroom1\" did not load"));
            engine.runSeconds(1.1);
            EXPECT_EQ(engine.currentScene(), "vexatitle");
            EXPECT_FALSE(SceneFader::Instance()->fading());
            EXPECT_EQ(SceneFader::Instance()->overlayOpacity(), 0.0f);
        }
    }
    // The engine is destroyed at the end of the block above, so it no longer uses the folder when
    // it is deleted.
    fs::remove_all(assets);
}

}  // namespace
}  // namespace vexa
