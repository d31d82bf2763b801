/*
 * Checks the managers that are reached through a static Instance() and outlive scene changes: what
 * a lookup gives before and after boot, how flags are reset, and what becomes of the copies a
 * later scene brings. The tests share no state, since the fixture builds a fresh engine for each
 * one. Most of them boot first, because the boot scene is what creates the managers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class Singletons : public test::EngineTest {
protected:
    std::vector<ObjectId> rootsNamed(std::string_view name) {
        std::vector<ObjectId> out;
        for (ObjectId id : engine().roots())
            if (engine().find(id)->name == name) out.push_back(id);
        return out;
    }
    // Looks at direct children only and returns null when none has the name, which the copy test
    // relies on to show that an object is gone.
    SceneObject* child(ObjectId parent, std::string_view name) {
        for (ObjectId id : engine().find(parent)->children())
            if (engine().find(id)->name == name) return engine().find(id);
        return nullptr;
    }
};

TEST_F(Singletons, LookupWithoutACopyLogsIsNothingAndALaterLookupFindsOne) {
    EXPECT_FALSE(vexaFlagManager::Instance().valid());
    EXPECT_FALSE(GdManager::Instance().valid());
    // One line per failed lookup, in call order. The counts are taken before the throwing lookup
    // further down.
    const auto& lines = engine().log().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "vexaFlagManageris nothing");
    EXPECT_EQ(lines[1].text, "GdManageris nothing");
    EXPECT_EQ(lines[1].level, LogLevel::Error);

    // Using the empty result is a missing reference, caught where the engine called in.
    EXPECT_THROW(vexaFlagManager::Instance()->flags.at(0), MissingReference);

    ASSERT_TRUE(engine().boot());
    ASSERT_TRUE(vexaFlagManager::Instance().valid());
    EXPECT_TRUE(GdManager::Instance().valid());
}

TEST_F(Singletons, FreshLaunchHasAllFlagsFalse) {
    engine().boot();
    const auto& flags = vexaFlagManager::Instance()->flags;
    EXPECT_EQ(flags.size(), 256u);
    EXPECT_TRUE(std::none_of(flags.begin(), flags.end(), [](bool f) { return f; }));
    // This length comes with the boot scene; the reset test loads a table of five instead.
    EXPECT_EQ(GdManager::Instance()->flags.size(), 3u);
}

TEST_F(Singletons, ResetFlagsKeepsTheLengthAndClearsEveryEntry) {
    // Five entries, unlike the three after boot, so a reset that went back to a fixed length would
    // show.
    loadText(R"({"objects": [{"name": "M", "components": [
        {"class": "vexaFlagManager"},
        {"class": "GdManager", "fields": {"flags": [true, false, true, true, true]}}]}]})");
    auto flags = vexaFlagManager::Instance();
    flags->flags[0] = flags->flags[149] = flags->flags[255] = true;
    // This reset goes through the engine by method name, the way scene data reaches it; the one
    // below is a direct call.
    EXPECT_TRUE(engine().call(flags.get(), "ResetFlags"));
    EXPECT_EQ(flags->flags, std::vector<bool>(256, false));
    GdManager::Instance()->ResetFlags();
    EXPECT_EQ(GdManager::Instance()->flags, std::vector<bool>(5, false));
}

TEST_F(Singletons, LaterCopiesOfTheManagersGoAwayAndTheValuesStay) {
    engine().boot();
    // The ids are kept because equal values alone would not prove that the same component
    // survived.
    const ComponentId store = vexaFlagManager::Instance().id();
    const ComponentId audio = vexaAudioManager::Instance().id();
    vexaFlagManager::Instance()->flags[42] = true;
    ASSERT_TRUE(engine().loadScene("vexaroom1"));
    ASSERT_TRUE(engine().loadScene("boot"));  // a scene with its own copies
    engine().runFrame();

    EXPECT_EQ(vexaFlagManager::Instance().id(), store);
    EXPECT_EQ(vexaAudioManager::Instance().id(), audio);
    EXPECT_TRUE(vexaFlagManager::Instance()->flags[42]);
    EXPECT_EQ(engine().liveComponentCount(), 5u);  // the four survivors and the new IniMove

    const auto managers = rootsNamed("Managers");
    // Two roots share the name, the surviving one and the one from the second boot load, so index
    // 1 is the later copy.
    ASSERT_EQ(managers.size(), 2u);
    // The copies of the flag managers went as whole objects; the audio manager's copy went
    // as a component alone, its object and sound source staying with their scene.
    const ObjectId copy = managers[1];
    EXPECT_EQ(child(copy, "FlagStore"), nullptr);
    EXPECT_EQ(child(copy, "GdTable"), nullptr);
    SceneObject* audioCopy = child(copy, "AudioManager");
    ASSERT_NE(audioCopy, nullptr);
    EXPECT_TRUE(audioCopy->components().empty());
    EXPECT_NE(child(audioCopy->id(), "SoundSource_SE"), nullptr);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(Singletons, FlagsOutliveSceneChanges) {
    engine().boot();
    vexaFlagManager::Instance()->flags[149] = true;
    engine().loadScene("vexaroom1");
    // Passing through boot again brings in a second flag manager with all flags false; the flag
    // must still be read from the first.
    engine().loadScene("boot");
    engine().loadScene("vexaroom1");
    EXPECT_TRUE(vexaFlagManager::Instance()->flags[149]);
}

TEST_F(Singletons, SoundEffectsPlayByNumberUnlessSwitchedOff) {
    engine().boot();
    auto audio = vexaAudioManager::Instance();
    audio->PlaySE(8);
    audio->PlaySE(8);
    audio->se = false;
    audio->PlaySE(1);
    const auto& events = engine().soundEvents();
    // Three calls leave two events: the repeated 8 is not merged with the first, and the call made
    // with se off records nothing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].effect, 8);
    EXPECT_EQ(events[0].clip, "se08");
    EXPECT_EQ(events[0].kind, SoundEvent::Kind::OneShot);
}

}  // namespace
}  // namespace vexa
