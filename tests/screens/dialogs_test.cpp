/*
 * Checks the quit and back-to-title confirmations in the play scene. A panel is open when it lies
 * at the origin and closed when parked off to the side, so the tests compare positions, not active
 * states. Yes on the first saves the flags and asks the platform to quit; Yes on the second fades
 * to the title scene without writing the flags to the store.
 */
#include <gtest/gtest.h>

#include "platform/scene_fader.hpp"
#include "screens/dialogs.hpp"
#include "screens/menu_window.hpp"
#include "state/save_game.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

constexpr Vec3 kShown{0, 0, 0};
constexpr Vec3 kQuitParked{4500, 0, 0};

class Dialogs : public test::PlaySceneTest {
protected:
    TitleDaiarogu& title() { return first<TitleDaiarogu>(); }
    Daiarogu& quit() { return first<Daiarogu>(); }
    Vec3 quitPanel() { return quit().End1->localPosition; }
    void backKey() {
        engine().pressBack();
        engine().runFrame();
    }
};

TEST_F(Dialogs, BackKeyOpensTheQuitConfirmationOnAllButTheIPhone) {
    engine().platform().platform = RuntimePlatform::IPhone;
    backKey();
    EXPECT_EQ(quitPanel(), kQuitParked);
    for (RuntimePlatform p :
         {RuntimePlatform::Android, RuntimePlatform::Desktop, RuntimePlatform::Web}) {
        engine().platform().platform = p;
        engine().runFrames(3);
        EXPECT_EQ(quitPanel(), kQuitParked) << platformName(p);  // no key, no confirmation

        engine().call(first<MovesWindowVexa>(), "MenuOpen");
        backKey();
        EXPECT_EQ(quitPanel(), kShown) << platformName(p);
        // A second back key leaves the confirmation open; it does not toggle it.
        backKey();
        EXPECT_EQ(quitPanel(), kShown) << platformName(p);
        engine().call(quit(), "PushNo");
        EXPECT_EQ(quitPanel(), kQuitParked) << platformName(p);
        engine().call(first<MovesWindowVexa>(), "MenuClose");
        // Gives the menu time to finish sliding out before the next platform opens it again.
        engine().runSeconds(1);
    }
    EXPECT_FALSE(engine().platform().quitRequested);
    // MenuOpen and MenuClose click once each on three platforms: 2 * 3 = 6 entries of sound 8. The
    // parentheses matter, since braces would make the list {6, 8}.
    EXPECT_EQ(effects(), (std::vector<int>(6, 8)));  // the menu's clicks only
}

TEST_F(Dialogs, YesQuitsSilentlyKeepingTheProgress) {
    flags()[3] = true;
    engine().call(quit(), "PushYes");
    EXPECT_TRUE(engine().platform().quitRequested);
    EXPECT_EQ(engine().store().getInt(saveKey(3)), 1);
    EXPECT_TRUE(effects().empty());
}

TEST_F(Dialogs, TitleConfirmationOpensAndClosesSilentlyOnTheMenusPanel) {
    const ObjectRef& panel = title().Title1;
    EXPECT_EQ(panel.id(), first<MovesWindowVexa>().TITLEBACKWINDOW.id());
    engine().call(title(), "TitleBotton");
    EXPECT_EQ(panel->localPosition, kShown);
    engine().call(title(), "PushNoBot");
    EXPECT_EQ(panel->localPosition, (Vec3{6500, 0, 0}));
    EXPECT_TRUE(effects().empty());
}

// Nothing stops a second tap during the fade: each asks for its own load.
TEST_F(Dialogs, YesFadesToTheTitleOverTwoSecondsKeepingTheFlagsAndASecondTapLoadsAgain) {
    flags()[42] = true;
    const std::uint64_t loads = engine().loadCount();
    const ObjectId yes = engine().findByPath("Canvas/TitleBackWindow/Yes");
    ASSERT_TRUE(engine().pressButton(yes));
    engine().runFrame();
    ASSERT_TRUE(engine().pressButton(yes));
    engine().runSeconds(1.0);
    EXPECT_NEAR(SceneFader::Instance()->overlayOpacity(), 0.5f, 0.02f);
    engine().runSeconds(0.98);
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    // Long enough for both fades to end: the second tap came one frame after the first, so its
    // load is due just behind it.
    engine().runFrames(4);
    EXPECT_EQ(engine().currentScene(), "vexatitle");
    EXPECT_EQ(engine().loadCount(), loads + 2);
    EXPECT_TRUE(SceneFader::Instance()->fading());
    EXPECT_TRUE(flags()[42]);
    // The flag lives on in memory only; going to the title saves nothing.
    EXPECT_FALSE(engine().store().hasKey(saveKey(42)));
}

}  // namespace
}  // namespace vexa
