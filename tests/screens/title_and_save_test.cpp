/*
 * Drives the title, the play scene and the save through a whole engine, calling the operations by
 * name as the buttons would. The fixture's constructor runs the engine up to the title; start()
 * then moves into the play scene, save() stores the flags and backToTitle() returns. The live
 * flags and the store are separate, and many tests change one and check the other to tell what was
 * really saved or loaded. Address opening is tested on an engine of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene_fader.hpp"
#include "platform/store/memory_store.hpp"
#include "screens/title.hpp"
#include "state/save_game.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

class TitleAndSave : public test::EngineTest {
protected:
    TitleAndSave() {
        engine().boot();
        // Boot and splash take 7 s together, so each test begins about 0.2 s into the title. Tests
        // that time the title count on that remainder.
        engine().runSeconds(7.2);  // boot 3 s, splash 4 s, with no gradual fade
    }
    MovesTitleVexa* title() { return engine().findFirstActive<MovesTitleVexa>(); }
    std::vector<bool>& flags() { return flagStore(); }
    // The title must be the current scene. A failed ASSERT here leaves only this helper, and the
    // test that called it goes on.
    void start(const char* op) {
        ASSERT_NE(title(), nullptr);
        engine().call(*title(), op);
        engine().runSeconds(1.1);
        ASSERT_EQ(engine().currentScene(), "vexaroom1");
    }
    void backToTitle() {
        SceneFader::Instance()->LoadScene("vexatitle", 2);
        engine().runSeconds(2.1);
        ASSERT_EQ(engine().currentScene(), "vexatitle");
    }
    // Needs the play scene: the MovesVexa found is dereferenced without a check, so call start()
    // first.
    void save() { engine().call(*engine().findFirstActive<MovesVexa>(), "Save"); }
};

TEST_F(TitleAndSave, BootReachesTheTitleAfterThreeAndFourSeconds) {
    EXPECT_EQ(engine().currentScene(), "vexatitle");
    EXPECT_FALSE(SceneFader::Instance()->fading());
}

TEST_F(TitleAndSave, SaveWritesEveryKeyWithLeadingZerosAndOnlyZeroOrOne) {
    start("NewScene");
    // Indices of one, two and three digits, with both ends of the range, to exercise the zero
    // padding of the keys.
    for (int k : {0, 7, 99, 149, 255})
        flags()[std::size_t(k)] = true;
    save();
    const KeyValueStore& store = engine().store();
    for (int k = 0; k < 256; ++k) {
        // Clear flags need a key as well: a save writes 0 for them instead of leaving them out.
        ASSERT_TRUE(store.hasKey(saveKey(k))) << k;
        const bool set = k == 0 || k == 7 || k == 99 || k == 149 || k == 255;
        EXPECT_EQ(store.getInt(saveKey(k)), set ? 1 : 0) << k;
    }
    EXPECT_EQ(saveKey(7), "vexaflag007");
    EXPECT_FALSE(store.hasKey("vexaflag256"));
    EXPECT_FALSE(store.hasKey("vexaflag7"));
}

TEST_F(TitleAndSave, ContinueReadsAnyNonZeroAsTrueAndWithoutASaveIsANewGame) {
    // Written past the game's own save, which stores only 0 or 1, to show that 2 and -1 both load
    // as true.
    engine().store().setInt(saveKey(5), 2);
    engine().store().setInt(saveKey(6), -1);
    engine().store().setInt(saveKey(147), 1);
    engine().store().setInt(saveKey(8), 0);
    start("LoadScene");
    EXPECT_TRUE(flags()[5]);
    EXPECT_TRUE(flags()[6]);
    EXPECT_TRUE(flags()[147]);
    EXPECT_FALSE(flags()[8]);
}

TEST_F(TitleAndSave, ContinueLoadsTheLastSaveNotANewGameLeftBeforeAnyProgress) {
    start("NewScene");
    flags()[104] = true;
    flags()[149] = true;  // music off
    save();
    backToTitle();
    EXPECT_TRUE(flags()[104]);  // the title keeps the last game's flags
    start("NewScene");
    EXPECT_FALSE(flags()[104]);
    EXPECT_FALSE(flags()[149]);  // a new game has music
    // Never saved, so Continue has to bring back false. Flag 149 goes the other way: cleared by
    // the new game, true again from the save.
    flags()[147] = true;         // the story closed, nothing played
    backToTitle();
    start("LoadScene");
    EXPECT_TRUE(flags()[104]);
    EXPECT_FALSE(flags()[147]);
    EXPECT_TRUE(flags()[149]);
    EXPECT_FALSE(engine().find(engine().findByPath("Canvas/RoomBgm"))->sound->playing());
}

TEST_F(TitleAndSave, TwoQuickTapsStartOneGame) {
    MovesTitleVexa* t = title();
    engine().call(*t, "NewScene");
    engine().call(*t, "NewScene");
    // Continue is tapped too, since the first tap must block both ways of starting, not just a
    // repeat of itself.
    engine().call(*t, "LoadScene");
    engine().runSeconds(1.1);
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    EXPECT_EQ(engine().loadCount(), 4u);  // boot, splash, title, one play scene
    // Two more seconds give a second load that was merely delayed the time to show up in the
    // count.
    engine().runSeconds(2);
    EXPECT_EQ(engine().loadCount(), 4u);
}

TEST_F(TitleAndSave, CoverHidesAfterSixSecondsUnlessAGameStarted) {
    const ObjectId cover = engine().findByPath("Canvas/Kakushi");
    // With the 0.2 s from the constructor this is about 5.9 s into the title, just short of six;
    // the next 0.2 s pass it.
    engine().runSeconds(5.7);
    EXPECT_TRUE(engine().find(cover)->activeSelf());
    engine().runSeconds(0.2);
    EXPECT_FALSE(engine().find(cover)->activeSelf());

    backToTitle();
    engine().call(*title(), "NewScene");
    engine().runSeconds(0.9);
    EXPECT_TRUE(engine().find(engine().findByPath("Canvas/Kakushi"))->activeSelf());
}

TEST_F(TitleAndSave, LinksFollowTheSystemLanguage) {
    const auto& a = engine().settings().addresses;
    const struct {
        SystemLanguage language;
        const std::string& policy;
    } cases[] = {{SystemLanguage::Japanese, a.privacyPolicyJapanese},
                 {SystemLanguage::Korean, a.privacyPolicyEnglish},
                 {SystemLanguage::ChineseTraditional, a.privacyPolicyEnglish},
                 {SystemLanguage::English, a.privacyPolicyEnglish}};
    for (const auto& c : cases) {
        engine().platform().language = c.language;
        engine().call(*title(), "PrivacyPolicyPUSH");
        EXPECT_EQ(engine().platform().openedAddresses.back(), c.policy);
    }
    engine().call(*title(), "FollowTwitter");
    engine().call(*title(), "FollowFacebook");
    engine().call(*title(), "FollowYouTube");
    const auto& opened = engine().platform().openedAddresses;
    // Only the last three entries are compared, because the policy calls above have already filled
    // the front of the list.
    EXPECT_EQ(std::vector<std::string>(opened.end() - 3, opened.end()),
              (std::vector<std::string>{a.twitter, a.facebook, a.youtube}));
    EXPECT_NE(a.youtube.find("sub_confirmation=1"), std::string::npos);
}

TEST_F(TitleAndSave, AFailedCommitKeepsThePreviousSaveAndSaysSo) {
    start("NewScene");
    flags()[104] = true;
    save();
    auto& store = dynamic_cast<MemoryStore&>(engine().store());
    // One flag is cleared and another set, so a group written in part would show up in either key.
    flags()[104] = false;
    flags()[110] = true;
    store.failNextCommit("disk full");
    const std::size_t errors = errorCount();
    save();
    EXPECT_EQ(errorCount(), errors + 1);
    EXPECT_TRUE(engine().log().contains("MovesVexa.Save: the game was not saved: disk full"));
    EXPECT_EQ(store.getInt(saveKey(104)), 1);
    EXPECT_EQ(store.getInt(saveKey(110)), 0);
}

TEST(AddressOpening, OnlyWebAddressesReachThePlatform) {
    EngineConfig config;
    config.quietLog = true;
    Engine engine(std::move(config));
    std::vector<std::string> handed;
    // Replaces the opener with a recorder. The final comparison with a single address proves that
    // none of the refused ones got this far, and that the accepted one arrives with its capitals
    // unchanged.
    engine.services().addressOpener = [&](const std::string& a) { handed.push_back(a); };
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/a b",
                            "$(reboot)", "", "https://"})
        EXPECT_FALSE(engine.openAddress(bad)) << bad;
    EXPECT_TRUE(engine.openAddress("HTTPS://maker.example.com/page?x=1"));
    EXPECT_EQ(handed, std::vector<std::string>{"HTTPS://maker.example.com/page?x=1"});
}

TEST_F(TitleAndSave, ContinueIsDimmedWhileThereIsNoSaveAndStillStartsAGame) {
    // Looks the object up on each call, because the title is loaded afresh between the two checks.
    auto dimmed = [&] {
        return engine().activeInHierarchy(engine().findByPath("Canvas/Continue/Dim"));
    };
    EXPECT_TRUE(dimmed());
    start("LoadScene");  // unchanged: an all-false game
    EXPECT_EQ(std::count(flags().begin(), flags().end(), true), 0);
    // Saves a game with every flag false. Continue still lights up afterwards, so what counts is
    // that a save exists, not that it holds progress.
    save();
    backToTitle();
    engine().runFrame();
    EXPECT_FALSE(dimmed());
}

}  // namespace
}  // namespace vexa
