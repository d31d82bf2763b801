/*
 * Checks when the game saves by itself, by counting the groups of writes that reach a storage
 * shared by successive runs. Each engine gets a DiskStore, a thin layer over the fixture's Disk,
 * so launch() can end one run and start another on the same values. The tests set flags, let
 * frames run, pause or quit, and then compare writes() and saved() with what should have happened.
 * Progress flags are written within a frame, while settings wait for a departure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/store/memory_store.hpp"
#include "screens/title.hpp"
#include "state/flag_index.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/moves_vexa.hpp"

namespace vexa {
namespace {

// The device's storage: it outlives each run of the game and counts the groups of writes
// (saves) that were asked of it, kept or not.
struct Disk {
    MemoryStore values;
    int groups = 0;
};

// Belongs to the engine and dies with it, but only borrows the Disk, which is how saved values
// outlive a run. Lone setInt calls are passed on without being counted.
class DiskStore final : public KeyValueStore {
public:
    explicit DiskStore(Disk& disk) : disk_(disk) {}
    int getInt(std::string_view key) const override { return disk_.values.getInt(key); }
    bool hasKey(std::string_view key) const override { return disk_.values.hasKey(key); }
    void setInt(std::string_view key, int value) override { disk_.values.setInt(key, value); }
    std::optional<std::string> writeGroup(
        const std::function<void(KeyValueStore&)>& writes) override {
        // Counted before the write is tried, so a refused group shows up in writes() too.
        ++disk_.groups;
        return disk_.values.writeGroup(writes);
    }

private:
    Disk& disk_;
};

class AutoSaveTest : public ::testing::Test {
protected:
    AutoSaveTest() { launch(); }

    // A run of the app: boot, splash, title, on the disk the last run left.
    void launch() {
        // Ends the old run before the next one is built, so two engines never share the Disk.
        // Nothing is saved on the way, which lets launch() stand for an app that was killed.
        game_.reset();
        EngineConfig config;
        config.assetsDir = VEXA_ASSETS_DIR;
        config.quietLog = true;
        config.store = std::make_unique<DiskStore>(disk_);
        game_ = std::make_unique<Engine>(std::move(config));
        game_->boot();
        game_->runSeconds(7.2);
        ASSERT_EQ(game_->currentScene(), "vexatitle");
    }
    // "NewScene" or "LoadScene" on the title, then the play scene's first frames.
    void play(const char* op) {
        auto* title = game_->findFirstActive<MovesTitleVexa>();
        ASSERT_NE(title, nullptr);
        game_->call(*title, op);
        game_->runSeconds(1.2);
        ASSERT_EQ(game_->currentScene(), "vexaroom1");
    }

    Engine& engine() { return *game_; }
    std::vector<bool>& flags() { return flagStore(); }
    // Changes the flags in memory only. Whether they reach the disk depends on the frame, pause or
    // quit that the test lets follow.
    void set(std::initializer_list<int> indices) {
        for (int k : indices)
            flags()[std::size_t(k)] = true;
    }
    // The writes asked of the store since the last call.
    int writes() {
        // Reading resets the count: with 3 groups so far and 2 already counted it returns 1, and 0
        // if called again at once. Some tests call it just to start from zero.
        const int n = disk_.groups - counted_;
        counted_ = disk_.groups;
        return n;
    }
    int saved(int k) { return disk_.values.getInt(saveKey(k)); }
    // Counts over the whole log of the current run, so the numbers add up from step to step;
    // launch() begins a new log.
    int errorLines(std::string_view fragment) {
        int n = 0;
        for (const LogLine& line : game_->log().lines())
            n += line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos;
        return n;
    }

    // Declared before game_ and so destroyed after it, because the engine's store holds a
    // reference to this Disk.
    Disk disk_;

private:
    std::unique_ptr<Engine> game_;
    int counted_ = 0;
};

TEST_F(AutoSaveTest, ProgressIsWrittenOnceWhenMadeAndSelectionsOrSettingsAreNot) {
    play("NewScene");
    ASSERT_EQ(writes(), 0);
    const struct {
        const char* what;
        std::vector<int> set;
        int writes;
    } cases[] = {
        {"an item picked up: obtained and pickup flags in one tap",
         {flag::obtained(3), flag::Item3Get1},
         1},
        {"an item used up", {flag::usedUp(3)}, 1},
        {"a progress flag", {flag::SequencePlayed}, 1},
        {"an item selected", {flag::selected(4)}, 0},
        {"music switched off, the story closed", {flag::MusicOff, flag::StorySeen}, 0},
        {"an index no part uses", {40}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k : c.set)
            flags()[std::size_t(k)] = true;
        // Ten frames instead of one, so that a save repeated in every frame would be counted.
        // Flags set by earlier rows stay set, and must not cause another write either.
        engine().runFrames(10);
        EXPECT_EQ(writes(), c.writes);
        for (int k : c.set)
            EXPECT_EQ(saved(k), c.writes ? 1 : 0) << k;
    }
    EXPECT_EQ(saved(flag::selected(4)), 0);
    EXPECT_EQ(saved(flag::MusicOff), 0);
}

TEST_F(AutoSaveTest, GoingToTheBackgroundWritesWhatChangedSinceTheLastWrite) {
    play("NewScene");
    engine().setPaused(true);
    engine().setPaused(false);
    EXPECT_EQ(writes(), 0);  // nothing played yet

    set({flag::MusicOff});
    engine().runFrames(5);
    EXPECT_EQ(writes(), 0);
    // The music switch alone caused no write in the frames above; leaving the app is what stores
    // it.
    engine().setPaused(true);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(saved(flag::MusicOff), 1);
    engine().setPaused(true);  // the page hidden, then left: one departure
    engine().setPaused(false);
    engine().setPaused(true);
    EXPECT_EQ(writes(), 0);
    engine().setPaused(false);

    set({flag::Item6Get, flag::obtained(6)});  // a tap, then home at once
    // Paused before any frame has seen the pickup, so the departure has to write it. The frames
    // that follow must not write it a second time.
    engine().setPaused(true);
    engine().runFrames(5);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(saved(flag::Item6Get), 1);
}

TEST_F(AutoSaveTest, QuittingWritesWhatChangedOnce) {
    const struct {
        const char* how;
        std::function<void(Engine&)> quit;
    } ways[] = {
        {"yes on the back key's quit confirmation",
         [](Engine& e) {
             e.platform().platform = RuntimePlatform::Android;
             e.pressBack();
             // One frame for the quit window to come up before its button is pressed.
             e.runFrame();
             ASSERT_TRUE(e.pressButton(e.findByPath("Canvas/QuitWindow/Yes")));
         }},
        {"the window closed", [](Engine& e) { e.quit(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        launch();
        play("NewScene");
        // Discards whatever was counted so far, so that the check below sees the quit alone.
        writes();
        set({flag::StorySeen});
        way.quit(engine());
        EXPECT_TRUE(engine().platform().quitRequested);
        // In the second pass StorySeen is already 1 on the disk from the first, so there it is
        // this count that proves the write.
        EXPECT_EQ(writes(), 1);
        EXPECT_EQ(saved(flag::StorySeen), 1);
        engine().quit();  // the window closing after the yes
        EXPECT_EQ(writes(), 0);
    }
}

TEST_F(AutoSaveTest, TheTitleAndANewGameBeforeAnyProgressLeaveTheSaveAlone) {
    std::vector<bool> earlier(flag::kCount, false);
    earlier[flag::Item8Use1] = earlier[flag::MusicOff] = true;
    // Goes straight to the values, past DiskStore, and so leaves the group count at zero. The
    // launch that follows starts on this earlier save.
    ASSERT_FALSE(writeFlags(disk_.values, earlier));
    launch();
    engine().setPaused(true);  // home on the title
    engine().setPaused(false);
    auto* title = engine().findFirstActive<MovesTitleVexa>();
    engine().call(*title, "NewScene");
    // The 1.2 s that play() would run are split into 0.5 and 0.7 here, to fit a departure into the
    // middle of the fade.
    engine().runSeconds(0.5);
    engine().setPaused(true);  // home during the fade into the game
    engine().setPaused(false);
    engine().runSeconds(0.7);
    ASSERT_EQ(engine().currentScene(), "vexaroom1");
    engine().setPaused(true);  // home with the story window still up
    engine().setPaused(false);
    engine().runFrames(10);
    EXPECT_EQ(writes(), 0);
    EXPECT_EQ(saved(flag::Item8Use1), 1);

    set({flag::obtained(1), flag::Item1Get1});  // the new game's first pickup replaces it
    engine().runFrame();
    EXPECT_EQ(writes(), 1);
    // A save replaces the whole set of flags: the old game's progress goes to 0 although only the
    // pickup was new.
    EXPECT_EQ(saved(flag::Item8Use1), 0);
}

TEST_F(AutoSaveTest, ContinueAfterAnAutomaticSaveStartsAtTheFirstViewWithTheFlagsBack) {
    play("NewScene");
    auto* moves = engine().findFirstActive<MovesVexa>();
    engine().call(*moves, "STAGE124");
    ASSERT_TRUE(engine().pressButton(engine().findByPath("Canvas/PanelRooms/View124/BoilerKey")));
    engine().call(*moves, "STAGE027");
    // This frame writes the pickup. The selection and music flags set next are left for the pause,
    // which makes two groups.
    engine().runFrame();
    set({flag::MusicOff, flag::selected(3)});
    engine().setPaused(true);
    EXPECT_EQ(writes(), 2);       // the pickup, then the departure with the music switched off
    set({flag::SequencePlayed});  // the phone ends the app before another frame runs

    launch();
    play("LoadScene");
    // The last run was left at another view; the view is not part of the save, so Continue begins
    // at the first.
    EXPECT_EQ(engine().findFirstActive<MovesVexa>()->PanelRooms->localPosition.x, 0);  // view 1
    EXPECT_TRUE(flags()[flag::obtained(3)]);
    EXPECT_TRUE(flags()[flag::Item3Get1]);
    EXPECT_TRUE(flags()[flag::MusicOff]);
    EXPECT_FALSE(flags()[flag::selected(3)]);  // the bar starts with nothing selected
    EXPECT_FALSE(flags()[flag::SequencePlayed]);
    EXPECT_TRUE(engine().find(engine().findByPath("Canvas/Bar/Slot3/Item3"))->activeSelf());
    EXPECT_FALSE(engine().find(engine().findByPath("Canvas/RoomBgm"))->sound->playing());
}

TEST_F(AutoSaveTest, AnEndingAndItsFadeWriteNothingAndContinueGivesTheWayOutBack) {
    play("NewScene");
    set({flag::FirstEnding});
    // The way out is saved here, before the ending begins, and is the state Continue must return
    // to.
    engine().runFrame();
    EXPECT_EQ(writes(), 1);
    engine().call(*engine().findFirstActive<MovesVexa>(), "GameEnding1");
    engine().runSeconds(1);
    set({flag::MusicOff});
    engine().setPaused(true);
    engine().setPaused(false);
    engine().runSeconds(4);
    ASSERT_EQ(engine().currentScene(), "vexaending1");
    engine().setPaused(true);
    engine().quit();
    // Covers everything since the ending was called: a pause during its fade, another in the
    // ending scene, and the quit.
    EXPECT_EQ(writes(), 0);

    launch();
    play("LoadScene");
    EXPECT_TRUE(flags()[flag::FirstEnding]);
    // Switched off during the fade, when nothing is written any more, so the change is lost with
    // that run.
    EXPECT_FALSE(flags()[flag::MusicOff]);
}

TEST_F(AutoSaveTest, AStoreThatRefusesIsAskedOncePerChangeAndEachCauseIsToldOnce) {
    play("NewScene");
    const char* const line = "AutoSave: the game was not saved: ";
    const struct {
        const char* cause;
        int flag;
        int lines;  // error lines so far
    } refusals[] = {
        {"disk full", flag::obtained(2), 1},
        {"disk full", flag::Item2Get1, 1},
        {"database is locked", flag::obtained(5), 2},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.flag);
        // Arms a single refusal. The 30 frames below would let a second attempt succeed, so one
        // group and a stored 0 show that the refused change is not retried frame after frame.
        disk_.values.failNextCommit(r.cause);
        set({r.flag});
        engine().runFrames(30);
        EXPECT_EQ(writes(), 1);
        EXPECT_EQ(saved(r.flag), 0);
        // The total goes 1, 1, 2: the second "disk full" adds no line because that cause has been
        // told, while the locked database is a new one.
        EXPECT_EQ(errorLines(line), r.lines);
    }
    EXPECT_EQ(errorLines(std::string(line) + "disk full"), 1);

    engine().setPaused(true);  // the store has recovered: the departure keeps it all
    EXPECT_EQ(writes(), 1);
    for (int k : {flag::obtained(2), flag::Item2Get1, flag::obtained(5)})
        EXPECT_EQ(saved(k), 1) << k;
    EXPECT_EQ(errorLines(line), 2);
}

}  // namespace
}  // namespace vexa
