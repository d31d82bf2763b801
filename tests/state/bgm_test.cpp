/*
 * Tests the music and button sounds of the play scene through its live components. Flag 149 is the
 * music switch: BgmStop sets it, BgmPlay clears it, and a reloaded scene obeys it, whereas the
 * slider's volume is not carried over. Sound effects are checked through effects(), which hands
 * back only those played since it was last asked.
 */
#include <gtest/gtest.h>

#include "state/bgm_manager_vexa.hpp"
#include "state/vexa_audio_manager.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

class Music : public test::PlaySceneTest {
protected:
    BgmManagerVexa& bgm() { return first<BgmManagerVexa>(); }
    SoundSource& music() { return bgm().SoundSource_BGM.get(); }
    // Counts starts of the music source alone. Compare with an earlier count, as the scene's own
    // start is included.
    int plays() {
        int n = 0;
        for (const auto& e : engine().soundEvents())
            if (e.kind == SoundEvent::Kind::Play && e.source == bgm().SoundSource_BGM.id()) ++n;
        return n;
    }
    // Loads directly, without a fade, and runs one frame so the new components start. References
    // taken before it belong to the old scene; ask bgm() and music() again.
    void reloadPlayScene() {
        engine().loadScene("vexaroom1");
        engine().runFrame();
    }
};

TEST_F(Music, StartsWithTheSceneUnlessSwitchedOffAndStaysOffAcrossScenes) {
    EXPECT_TRUE(music().playing());
    EXPECT_FLOAT_EQ(bgm().slider3->value, 0.8f);
    engine().call(bgm(), "BgmStop");
    EXPECT_TRUE(flags()[149]);
    reloadPlayScene();
    EXPECT_FALSE(music().playing());
    engine().call(bgm(), "BgmPlay");
    EXPECT_FALSE(flags()[149]);
    EXPECT_TRUE(music().playing());
    EXPECT_TRUE(effects().empty());
}

TEST_F(Music, MusicOnWhilePlayingRestartsIt) {
    const int before = plays();
    engine().call(bgm(), "BgmPlay");
    EXPECT_EQ(plays(), before + 1);
    EXPECT_TRUE(music().playing());
    EXPECT_FALSE(flags()[149]);
}

TEST_F(Music, SliderSetsTheVolumeAndANewSceneShowsItsOwnStartingVolume) {
    ASSERT_TRUE(engine().slide(engine().findByPath("Canvas/BgmWindow/Volume"), 0.25f));
    EXPECT_FLOAT_EQ(music().volume(), 0.25f);
    engine().call(bgm(), "SetVolume", CallArg(2.0));
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);  // kept within 0..1
    // Setting the value directly is not enough here; click_slider then carries it over to the
    // source.
    bgm().slider3->value = 0.5f;
    engine().call(bgm(), "click_slider");
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
    reloadPlayScene();
    EXPECT_FLOAT_EQ(bgm().slider3->value, 0.8f);
    EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

TEST_F(Music, WindowSlidesInAndOutWithAClick) {
    const ObjectRef window = bgm().BgmWindow;
    engine().call(bgm(), "OpenBgmWindow");
    EXPECT_EQ(effects(), std::vector<int>{8});
    engine().runSeconds(0.8);
    EXPECT_EQ(window->localPosition, (Vec3{0, 0, 0}));
    engine().call(bgm(), "CloseBgmWindow");
    engine().runSeconds(0.4);
    // Halfway through the slide the window must have left 0 but not yet reached -4500, which tells
    // a movement from a jump.
    EXPECT_GT(window->localPosition.x, -4500.0f);
    engine().runSeconds(0.4);
    EXPECT_EQ(window->localPosition, (Vec3{-4500, 0, 0}));
    // The 8 from opening was already taken by the earlier check, so this one comes from closing.
    EXPECT_EQ(effects(), std::vector<int>{8});
}

// Both components have a BgmPlay and a BgmStop. Those of moves() control only the second source
// and leave flag 149 as it was.
TEST_F(Music, SecondSourceIgnoresTheMusicSwitch) {
    SoundSource& mizu = moves().MIZU_BGM.get();
    engine().call(moves(), "BgmPlay");
    engine().call(bgm(), "BgmStop");
    EXPECT_TRUE(mizu.playing());
    EXPECT_TRUE(flags()[149]);
    engine().call(moves(), "BgmStop");
    EXPECT_FALSE(mizu.playing());
    EXPECT_TRUE(flags()[149]);
}

TEST_F(Music, SoundButtonsPlayTheirNumberAndTheSwitchSilencesEverything) {
    loadText(R"({"objects": [{"name": "Buttons", "components": [
        {"class": "Se_goVexa", "fields": {"noSE": 27}},
        {"class": "Se_go2Vexa", "fields": {"noSE": 2}}]}]})");
    engine().call(first<Se_goVexa>(), "Sego");
    engine().call(first<Se_go2Vexa>(), "Sego2");
    EXPECT_EQ(effects(), (std::vector<int>{27, 2}));
    // Turned off only after both buttons have been heard, so the silence below is due to the
    // switch and not to missing sounds.
    vexaAudioManager::Instance()->se = false;
    engine().call(first<Se_goVexa>(), "Sego");
    engine().call(bgm(), "OpenBgmWindow");
    EXPECT_TRUE(effects().empty());
}

}  // namespace
}  // namespace vexa
