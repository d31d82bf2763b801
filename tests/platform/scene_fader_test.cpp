#include <gtest/gtest.h>

#include "platform/scene_fader.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class Fader : public test::EngineTest {
protected:
    Fader() {
        engine().boot();
        engine().runFrame();
    }
    SceneFader& fader() { return SceneFader::Instance().get(); }
};

TEST_F(Fader, FadesOutLoadsThenFadesIn) {
    SceneFader::Instance()->LoadScene("vexaroom1", 1.0f);
    EXPECT_EQ(engine().currentScene(), "boot");  // the request returns at once
    EXPECT_EQ(fader().overlayOpacity(), 0.0f);
    engine().runFrames(30);
    EXPECT_NEAR(fader().overlayOpacity(), 0.5f, 0.02f);
    engine().runFrames(29);
    EXPECT_EQ(engine().currentScene(), "boot");
    EXPECT_NEAR(fader().overlayOpacity(), 59.0f / 60.0f, 0.02f);
    engine().runFrames(2);
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    EXPECT_NEAR(fader().overlayOpacity(), 1.0f, 0.02f);
    engine().runFrames(30);
    EXPECT_NEAR(fader().overlayOpacity(), 0.5f, 0.04f);
    engine().runFrames(32);
    EXPECT_FALSE(fader().fading());
    EXPECT_EQ(fader().overlayOpacity(), 0.0f);
}

TEST_F(Fader, IntervalZeroLoadsInTheFrameAfterTheCallWithoutAGradualFade) {
    SceneFader::Instance()->LoadScene("vexaroom1", 0.0f);
    engine().runFrame();
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    EXPECT_EQ(fader().overlayOpacity(), 1.0f);
    engine().runFrame();
    EXPECT_EQ(fader().overlayOpacity(), 0.0f);
    EXPECT_FALSE(fader().fading());
}

TEST_F(Fader, TwoFadesAtOnceEachLoadTheirSceneAndTheFaderSurvives) {
    const ComponentId id = fader().id();
    SceneFader::Instance()->LoadScene("vexaroom1", 0.5f);
    SceneFader::Instance()->LoadScene("boot", 1.0f);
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

}  // namespace
}  // namespace vexa
