/*
 * Drives the menu, story, how-to-play, links, hint and title windows of the play scene by
 * operation name and checks where their panels end up, what sounds and what is saved. Windows are
 * parked at their own offsets when closed and lie at the origin when open. Flags live in a manager
 * that outlasts scene loads, and closing the story or the how-to-play sets the flag that keeps it
 * shut next time. Most tests use a memory store whose commit can be made to fail; the last builds
 * its own engine on a store file that cannot be used.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/memory_store.hpp"
#include "screens/menu_window.hpp"
#include "state/save_game.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

constexpr Vec3 kShown{0, 0, 0};

class MenuWindow : public test::PlaySceneTest {
protected:
    MovesWindowVexa& window() { return first<MovesWindowVexa>(); }
    // ASSERT_TRUE leaves only this helper, so after an unknown operation the test records the
    // failure and carries on.
    void run(const char* op) { ASSERT_TRUE(engine().call(window(), op)) << op; }
    Vec3 at(const ObjectRef& panel) { return panel->localPosition; }
    bool noticeShown() { return window().seikou->activeSelf(); }
    MemoryStore& store() { return dynamic_cast<MemoryStore&>(engine().store()); }
    // What the title does before it opens the play scene: a new game clears the flags, a
    // continued one reads them back from the save.
    void startPlayScene(bool continued) {
        // Resetting first also matters for a continued game: flags raised since the last save must
        // not survive beside those read back.
        vexaFlagManager::Instance()->ResetFlags();
        if (continued) readFlags(engine().store(), flags());
        engine().loadScene("vexaroom1");
        engine().runFrame();
        // Drops the sounds made so far, so that a test starts from an empty list.
        effects();
    }
};

TEST_F(MenuWindow, StartOpensTheStoryAndHowToPlayUntilEachWasClosedOnce) {
    // Flag 147 stands for the story having been closed and 148 for the how-to-play; each alone
    // keeps just its own window parked.
    const struct {
        std::vector<int> seen;
        bool story, howto;
    } cases[] = {
        {{}, true, true}, {{147}, false, true}, {{148}, true, false}, {{147, 148}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags seen: " << c.seen.size());
        // Flags outlast the scene load, so without this a row would inherit those of the row
        // before.
        vexaFlagManager::Instance()->ResetFlags();
        for (int k : c.seen)
            flags()[std::size_t(k)] = true;
        engine().loadScene("vexaroom1");
        engine().runFrame();
        EXPECT_EQ(at(window().storywindow), (c.story ? kShown : Vec3{-7500, 0, 0}));
        EXPECT_EQ(at(window().Howto), (c.howto ? kShown : Vec3{-3000, 0, 0}));
        EXPECT_FALSE(noticeShown());
        EXPECT_EQ(at(window().Menuwindow), (Vec3{3000, 0, 0}));
    }
    // Covers all four loads at once: windows that open by themselves make no click.
    EXPECT_TRUE(effects().empty());
}

TEST_F(MenuWindow, ClosedWindowsStayClosedInTheSaveAndANewGameOpensThemAgain) {
    run("CloseStory");
    run("CloseHowtoplay");
    run("Save");
    startPlayScene(true);
    EXPECT_EQ(at(window().storywindow), (Vec3{-7500, 0, 0}));
    EXPECT_EQ(at(window().Howto), (Vec3{-3000, 0, 0}));
    // The save still holds both flags, but a new game does not read it, so the windows open again.
    startPlayScene(false);
    EXPECT_EQ(at(window().storywindow), kShown);
    EXPECT_EQ(at(window().Howto), kShown);
}

// Each row starts where the one before left its panel, so every row moves something.
TEST_F(MenuWindow, EachOperationClicksAndJumpsOrSlidesItsPanelToItsPlace) {
    using Panel = ObjectRef MovesWindowVexa::*;
    // Each row names its panel by a pointer to member, which is applied to the current window
    // inside the loop.
    const struct {
        const char* op;
        Panel panel;
        Vec3 to;
        bool slides;
    } steps[] = {
        {"CloseStory", &MovesWindowVexa::storywindow, {-7500, 0, 0}, false},
        {"CloseHowtoplay", &MovesWindowVexa::Howto, {-3000, 0, 0}, true},
        {"OpenHowtoplay", &MovesWindowVexa::Howto, kShown, true},
        {"MenuOpen", &MovesWindowVexa::Menuwindow, kShown, true},
        {"MenuClose", &MovesWindowVexa::Menuwindow, {3000, 0, 0}, true},
        {"SNSOpen", &MovesWindowVexa::SNSwindow, kShown, true},
        {"SNSClose", &MovesWindowVexa::SNSwindow, {-6500, 0, 0}, true},
        {"HintOpen", &MovesWindowVexa::HINTwindow, kShown, true},
        {"HintClose", &MovesWindowVexa::HINTwindow, {-9000, 0, 0}, true},
        {"TitleBackOpen", &MovesWindowVexa::TITLEBACKWINDOW, kShown, false},
        {"TitleBackClose", &MovesWindowVexa::TITLEBACKWINDOW, {6500, 0, 0}, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.op);
        const ObjectRef& panel = window().*s.panel;
        const float from = at(panel).x;
        run(s.op);
        EXPECT_EQ(effects(), std::vector<int>{8});
        // Panels that jump are in place as soon as the call returns; the rest need time to run.
        if (!s.slides) {
            EXPECT_EQ(at(panel), s.to);
            continue;
        }
        // A slide has not moved at the moment of the call. At 0.4 s it must be strictly between
        // start and target, and at 0.8 s exactly on the target. MenuOpen, for example, leaves
        // 3000, is somewhere on the way at 0.4 s and then rests at 0.
        EXPECT_EQ(at(panel).x, from);
        engine().runSeconds(0.4);
        EXPECT_GT(std::abs(at(panel).x - from), 0.0f);
        EXPECT_GT(std::abs(at(panel).x - s.to.x), 0.0f);
        engine().runSeconds(0.4);
        EXPECT_EQ(at(panel), s.to);
    }
    // Set by the CloseStory and CloseHowtoplay rows above.
    EXPECT_TRUE(flags()[147]);
    EXPECT_TRUE(flags()[148]);
}

TEST_F(MenuWindow, SavedNoticeGoesWithTheMenuAndLinksButStaysThroughTheHints) {
    const struct {
        const char* op;
        bool stays;
    } closers[] = {
        {"MenuClose", false}, {"SNSClose", false}, {"HintClose", true}, {"OpenHowtoplay", true}};
    for (const auto& c : closers) {
        SCOPED_TRACE(c.op);
        run("Save");
        EXPECT_EQ(effects(), std::vector<int>{0});
        EXPECT_TRUE(noticeShown());
        run(c.op);
        EXPECT_EQ(noticeShown(), c.stays);
        // Hides the notice after the rows where it stayed, so the next row's Save has to show it
        // anew. The drain below drops the clicks of both closings, leaving the next row only sound
        // 0 from its Save.
        run("MenuClose");
        effects();
    }
}

// A save that did not commit says why where "Saved" would be, in the player's language,
// and keeps the old save.
TEST_F(MenuWindow, SaveThatDoesNotCommitSaysWhyAndKeepsTheOldSave) {
    // Flag 5 goes into a good save and flag 6 is raised only after it, so the store tells
    // afterwards which of the two saves it holds.
    flags()[5] = true;
    run("Save");
    run("MenuClose");
    effects();
    flags()[6] = true;
    store().failNextCommit("store.sqlite3 cannot be written: the disk is full (disk I/O)");
    const std::size_t errors = errorCount();
    run("Save");
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(object("Canvas/MenuWindow/NotSaved").activeSelf());
    // Exactly one reason may be active, so the other four lines are checked to be off as well.
    for (const char* line :
         {"DiskFull", "FolderNotWritable", "PathTooLong", "BrowserRefuses", "Other"})
        EXPECT_EQ(object(std::string("Canvas/MenuWindow/NotSaved/") + line).activeSelf(),
                  std::string(line) == "DiskFull")
            << line;
    EXPECT_EQ(errorCount(), errors + 1);
    EXPECT_TRUE(engine().log().contains("MovesWindowVexa.Save"));
    EXPECT_TRUE(engine().log().contains("disk is full"));
    EXPECT_EQ(store().getInt(saveKey(5)), 1);
    // Flag 6 reads as 0 because nothing of the failed save reached the store.
    EXPECT_EQ(store().getInt(saveKey(6)), 0);

    // Only one commit was set to fail, so this one succeeds, and it must also take down the
    // failure text.
    run("Save");  // the store recovered
    EXPECT_EQ(effects(), std::vector<int>{0});
    EXPECT_TRUE(noticeShown());
    EXPECT_FALSE(object("Canvas/MenuWindow/NotSaved").activeSelf());
    EXPECT_EQ(store().getInt(saveKey(6)), 1);
}

TEST_F(MenuWindow, LinkButtonsOpenTheirSettingsAddressesSilently) {
    const Settings::Addresses& a = engine().settings().addresses;
    const struct {
        const char* button;
        const std::string& address;
    } links[] = {{"Canvas/HintWindow/Board", a.board},
                 {"Canvas/SNSWindow/Twitter", a.twitter},
                 {"Canvas/SNSWindow/Facebook", a.facebook},
                 {"Canvas/SNSWindow/YouTube", a.youtube},
                 {"Canvas/SNSWindow/OtherGames", a.developerPage},
                 {"Canvas/HintWindow/HintVideo", a.hintVideo}};
    std::vector<std::string> expected;
    for (const auto& link : links) {
        // Stops at an empty setting, which would otherwise match an equally empty opened address
        // and pass.
        ASSERT_FALSE(link.address.empty()) << link.button;
        ASSERT_TRUE(engine().pressButton(engine().findByPath(link.button))) << link.button;
        expected.push_back(link.address);
    }
    // Compares the whole list, so a missing, extra or swapped address fails too.
    EXPECT_EQ(engine().platform().openedAddresses, expected);
    EXPECT_TRUE(effects().empty());
    // The buttons were pressed by path while their windows were parked, and opening a link does
    // not bring the window in.
    EXPECT_EQ(at(window().SNSwindow), (Vec3{-6500, 0, 0}));
    EXPECT_EQ(at(window().HINTwindow), (Vec3{-9000, 0, 0}));
}

}  // namespace
}  // namespace vexa

namespace vexa {
namespace {

namespace fs = std::filesystem;

// When the store file cannot be used, progress lives in memory only: a save there reached no
// file and must not be reported as saved.
TEST(MenuWindowSave, SaveThatReachesNoFileIsAFailedSave) {
    // Each row puts something at the store's path that is not a usable file: a folder, a link
    // whose target does not exist, or a named pipe.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> block;
    } cases[] = {
        {"a folder in its place", [](const fs::path& f) { fs::create_directories(f); }},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink("nowhere", f); }},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The process id and the row's name keep runs and rows apart; anything left at that path
        // is removed first.
        const fs::path dir = fs::temp_directory_path() /
                             ("vexa-save-test-" + std::to_string(getpid()) + "-" + c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.block(dir / "store.sqlite3");
        {
            // The engine lives in this inner block, so it is destroyed before its folder is
            // removed below.
            EngineConfig config;
            config.assetsDir = VEXA_ASSETS_DIR;
            config.quietLog = true;
            config.storeFile = dir / "store.sqlite3";
            Engine engine(std::move(config));
            engine.boot();
            engine.loadScene("vexaroom1");
            engine.runFrame();
            auto& window = *engine.findFirstActive<MovesWindowVexa>();
            // Counted after boot and load, so whatever those logged or played is not taken for a
            // result of the save.
            const std::size_t sounds = engine.soundEvents().size();
            const std::size_t lines = engine.log().lines().size();
            ASSERT_TRUE(engine.call(window, "Save"));
            EXPECT_FALSE(window.seikou->activeSelf());
            EXPECT_TRUE(window.NotSaved->activeSelf());
            // All three obstacles are told to the player with this same line.
            EXPECT_TRUE(
                engine.find(engine.findByPath("Canvas/MenuWindow/NotSaved/FolderNotWritable"))
                    ->activeSelf());
            EXPECT_EQ(engine.soundEvents().size(), sounds);
            // The failed save adds one log line and no more, which also makes back() below the
            // line it wrote.
            ASSERT_EQ(engine.log().lines().size(), lines + 1);
            const LogLine& line = engine.log().lines().back();
            EXPECT_EQ(line.level, LogLevel::Error);
            EXPECT_NE(line.text.find("MovesWindowVexa.Save: the game was not saved"),
                      std::string::npos)
                << line.text;
            EXPECT_NE(line.text.find("saving is off"), std::string::npos) << line.text;
        }
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace vexa
