/*
 * Checks what Engine::reloadScene keeps and what it replaces when the current scene is read again
 * from its file. One group reloads the bundled play scene unchanged; the other rewrites small
 * scene files between loads, as an edit on disk would. A value edited in the file wins over the
 * running game's, while a value the file left alone keeps what the game made of it. A file that
 * fails its checks leaves the old scene running and puts the reason in designer().reloadProblem.
 */
#include "platform/engine/scene_reload.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game_designer_hooks.hpp"
#include "items/item_waku_vexa.hpp"
#include "platform/engine.hpp"
#include "state/vexa_flag_manager.hpp"
#include "support/play_scene.hpp"
#include "world/close_up_table.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_at.hpp"

namespace vexa {
namespace {

// The bundled play scene, reloaded in place from its unchanged file: the player's place in
// the game stays as it was.
class ReloadInPlace : public test::PlaySceneTest {};

TEST_F(ReloadInPlace, ThePanelsTheSelectionAndTheFlagsStay) {
    lendDesignerHooks(engine().services());
    setFlags({4, 119});
    first<ItemWakuVexa>().slotTap(4);  // selects item 4: flag 14, frame 4 shown
    moves().showView(148);
    showCloseUp(moves().PanelItems, 12);
    ASSERT_TRUE(flags()[14]);
    ASSERT_TRUE(moves().Waku4->activeSelf());
    // The count going up by one afterwards proves that the scene really was loaded again, so the
    // matching state was carried over and not just left untouched.
    const std::uint64_t loads = engine().loadCount();

    ASSERT_TRUE(engine().reloadScene());
    EXPECT_EQ(engine().loadCount(), loads + 1);
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
    EXPECT_EQ(viewAt(moves().PanelRooms->localPosition), 148);
    EXPECT_EQ(moves().PanelItems->localPosition, closeUpPosition(12));
    // The bar's start step clears the selection; the reload puts it back.
    EXPECT_TRUE(flags()[4] && flags()[14] && flags()[119]);
    EXPECT_TRUE(moves().Waku4->activeSelf());
    // Another slot's frame stays hidden, so the reload restores the one selection and does not
    // simply show the frames.
    EXPECT_FALSE(moves().Waku3->activeSelf());
    EXPECT_TRUE(engine().designer().reloadProblem.empty());
    // Steps that run in the frames after the reload must not send the room panel back to its place
    // in the file.
    engine().runFrames(2);
    EXPECT_EQ(viewAt(moves().PanelRooms->localPosition), 148);
}

// A folder of scenes that a test rewrites as a designer would.
class SceneFolder {
public:
    // The folder is named after the running test, so tests do not share files. This also means
    // that a SceneFolder can be made only while a test runs, since current_test_info() is null
    // outside one.
    SceneFolder()
        : dir_(std::filesystem::temp_directory_path() /
               ("vexa-reload-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir_ / "scenes");
    }
    ~SceneFolder() { std::filesystem::remove_all(dir_); }
    // Replaces the whole file. The stream is a temporary, so the text is on disk before the next
    // statement reloads it.
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / "scenes" / file) << text;
    }
    EngineConfig config() const {
        EngineConfig config;
        config.assetsDir = dir_;
        config.quietLog = true;
        return config;
    }

private:
    std::filesystem::path dir_;
};

constexpr const char* kBoot =
    R"({"objects": [{"name": "Flags", "components": [{"class": "vexaFlagManager"}]}]})";

// `framePosition` and `label` are what the designer edits between loads.
std::string playScene(const char* framePosition, const char* label, const char* extra = "") {
    return std::string(R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Rooms"},
        {"name": "Items", "position": [-2500, 0]},
        {"name": "Frame", "active": false, "position": )") +
           framePosition + R"(},
        {"name": "Label", "position": [0, 0], "text": {"text": ")" +
           label + R"("}},
        {"name": "Ctl", "components": [{"class": "MovesVexa", "fields": {
            "PanelRooms": "Canvas/Rooms", "PanelItems": "Canvas/Items"}}]})" +
           extra + R"(]}]})";
}

// The flag manager is in the boot scene only. Tests that need it load boot first and then play,
// and it is still there afterwards.
class ReloadFromFiles : public ::testing::Test {
protected:
    ReloadFromFiles() {
        folder_.write("scenes.json", R"({"scenes": ["boot", "play"]})");
        folder_.write("boot.json", kBoot);
        folder_.write("play.json", playScene("[0, 0]", "first"));
    }
    SceneFolder folder_;
};

TEST_F(ReloadFromFiles, WhatTheDesignerChangedWinsAndWhatTheGameChangedStays) {
    Engine engine(folder_.config());
    lendDesignerHooks(engine.services());
    ASSERT_TRUE(engine.boot());
    ASSERT_TRUE(engine.loadScene("play"));
    engine.runFrame();
    // Looks the object up afresh at each call, so no reference from before the reload is used
    // after it.
    auto at = [&](const char* path) -> SceneObject& {
        return *engine.find(engine.findByPath(path));
    };
    engine.findFirstActive<MovesVexa>()->showView(5);  // the game moves the room panel
    at("Canvas/Frame").setActive(true);                // and shows the frame
    // The file's position was [0, 0] at the last load and is about to become [100, 50]. That edit
    // is why (7, 7) is lost below, while the active state, unchanged in the file, stays as the
    // game set it.
    at("Canvas/Frame").localPosition = {7, 7, 0};      // and moves it
    engine.findFirstActive<vexaFlagManager>()->flags[30] = true;

    // The designer moves the frame and relabels, and adds an object.
    folder_.write("play.json", playScene("[100, 50]", "second", R"(, {"name": "Added"})"));
    int forgotten = 0;
    engine.services().forgetPictures = [&] { ++forgotten; };
    engine.services().forgetClips = [&] { ++forgotten; };
    ASSERT_TRUE(engine.reloadScene());
    // One call from each hook: a reload that succeeds drops both the pictures and the clips.
    EXPECT_EQ(forgotten, 2);
    EXPECT_EQ(at("Canvas/Rooms").localPosition, (Vec3{-10000, 0, 0}));  // the game's
    EXPECT_EQ(at("Canvas/Frame").localPosition, (Vec3{100, 50, 0}));    // the designer's
    EXPECT_TRUE(at("Canvas/Frame").activeSelf());                       // the game's
    EXPECT_EQ(at("Canvas/Label").text->text, "second");
    EXPECT_FALSE(engine.findByPath("Canvas/Added").empty());
    EXPECT_TRUE(engine.findFirstActive<vexaFlagManager>()->flags[30]);
    ASSERT_FALSE(engine.log().lines().empty());
    EXPECT_EQ(engine.log().lines().back().text, "scene play reloaded in place");
    engine.runFrame();
}

TEST_F(ReloadFromFiles, AFileThatFailsItsChecksIsShownAndTheOldSceneStays) {
    Engine engine(folder_.config());
    ASSERT_TRUE(engine.boot());
    ASSERT_TRUE(engine.loadScene("play"));
    engine.findFirstActive<MovesVexa>()->showView(5);
    // The id is taken before the failed reload and used after it, which works only if the old
    // objects were left in place.
    const ObjectId label = engine.findByPath("Canvas/Label");
    const std::uint64_t loads = engine.loadCount();
    int pictures = 0, clips = 0;
    engine.services().forgetPictures = [&] { ++pictures; };
    engine.services().forgetClips = [&] { ++clips; };

    // The label is edited together with the bad class name, so a reload that applied half the file
    // would show "second".
    folder_.write("play.json",
                  playScene("[0, 0]", "second",
                            R"(, {"name": "Bad", "components": [{"class": "MovesVexe"}]})"));
    EXPECT_FALSE(engine.reloadScene());
    EXPECT_EQ(engine.loadCount(), loads);
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(clips, 0);  // the old scene's music plays on
    EXPECT_EQ(engine.find(label)->text->text, "first");
    EXPECT_EQ(engine.find(engine.findByPath("Canvas/Rooms"))->localPosition, (Vec3{-10000, 0, 0}));
    const std::string& problem = engine.designer().reloadProblem;
    // Canvas has five children of its own, Rooms to Ctl at 0 to 4, so the extra object is number 5
    // in the reported path.
    EXPECT_NE(problem.find("play.json: at Canvas/Bad (/objects/0/children/5/components/0/class)"),
              std::string::npos)
        << problem;
    EXPECT_NE(problem.find("did you mean \"MovesVexa\"?"), std::string::npos) << problem;

    // Mended, the next reload takes it and the notice goes.
    folder_.write("play.json", playScene("[0, 0]", "third"));
    ASSERT_TRUE(engine.reloadScene());
    EXPECT_TRUE(engine.designer().reloadProblem.empty());
    EXPECT_EQ(engine.find(engine.findByPath("Canvas/Label"))->text->text, "third");
    // The room panel keeps the place showView(5) gave it through both the failed and the
    // successful reload.
    EXPECT_EQ(engine.find(engine.findByPath("Canvas/Rooms"))->localPosition, (Vec3{-10000, 0, 0}));
    engine.runFrame();
}

TEST(ReloadWithoutScene, SaysThereIsNothingToReload) {
    EngineConfig config;
    config.quietLog = true;
    // The engine is not booted, so it has no current scene.
    Engine engine(std::move(config));
    EXPECT_FALSE(engine.reloadScene());
    EXPECT_EQ(engine.designer().reloadProblem, "no scene is loaded to reload");
}

}  // namespace
}  // namespace vexa
