/*
 * Checks that AssetWatch finds what changed in an assets folder, and that reloadForChanges turns
 * such a list into a scene reload. Each test gets its own temporary folder with two small scenes
 * and one picture, which the fixture removes at the end. The tests pass the time to look()
 * themselves, so nothing here waits on a real clock.
 */
#include "platform/engine/asset_watch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

class AssetWatchTest : public ::testing::Test {
protected:
    AssetWatchTest()
        : dir_(fs::temp_directory_path() /
               ("vexa-watch-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        for (const char* folder : {"scenes", "pictures/generated", "sounds", "fonts"})
            fs::create_directories(dir_ / folder);
        write("scenes/scenes.json", R"({"scenes": ["play", "other"]})");
        write("scenes/play.json", R"({"objects": [{"name": "A"}]})");
        write("scenes/other.json", R"({"objects": []})");
        write("pictures/generated/door.svg", "<svg/>");
    }
    ~AssetWatchTest() override { fs::remove_all(dir_); }

    // Written with a later time than any before, whatever the file system's grain.
    void write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of this statement, so its own write cannot
        // replace the time set on the next line.
        std::ofstream(dir_ / file) << text;
        // Each write adds a second more than the last, so two writes within one clock tick still
        // get different times.
        fs::last_write_time(dir_ / file,
                            fs::file_time_type::clock::now() + std::chrono::seconds(++tick_));
    }
    fs::path at(const std::string& file) const { return dir_ / file; }

    fs::path dir_;
    int tick_ = 0;
};

TEST_F(AssetWatchTest, ReportsChangedAddedAndRemovedFilesAtMostEveryHalfSecond) {
    AssetWatch watch(dir_);
    EXPECT_TRUE(watch.look(10.0).empty());  // the first look is the base
    write("pictures/generated/door.svg", "<svg width='2'/>");
    // The early look neither uses up the change nor restarts the wait: 10.6 is only 0.4 after it,
    // but 0.6 after the look at 10.0.
    EXPECT_TRUE(watch.look(10.2).empty());  // too soon
    EXPECT_EQ(watch.look(10.6), std::vector<fs::path>{at("pictures/generated/door.svg")});
    EXPECT_TRUE(watch.look(11.2).empty());  // nothing since

    write("sounds/se01.wav", "RIFF");
    write("fonts/game.ttf", "not watched");
    fs::remove(at("scenes/other.json"));
    std::vector<fs::path> changed = watch.look(11.8);
    // Sorted because the test relies on no order among the reported files.
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<fs::path>{at("scenes/other.json"), at("sounds/se01.wav")}));
}

TEST_F(AssetWatchTest, AChangeReloadsTheSceneAndAnotherScenesMistakeShows) {
    EngineConfig config;
    config.assetsDir = dir_;
    config.quietLog = true;
    Engine engine(std::move(config));
    ASSERT_TRUE(engine.boot());
    AssetWatch watch(dir_);
    // Without this base look, the next one would have nothing to compare with and would report no
    // change.
    watch.look(0);
    int forgotten = 0;
    engine.services().forgetPictures = [&] { ++forgotten; };

    write("scenes/play.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    reloadForChanges(engine, watch.look(1));
    EXPECT_EQ(forgotten, 1);
    EXPECT_FALSE(engine.findByPath("B").empty());
    EXPECT_TRUE(engine.designer().reloadProblem.empty());

    // The misspelt key is in a scene that is not the current one, so play stays loaded while the
    // problem is still told.
    write("scenes/other.json", R"({"objects": [{"name": "C", "postion": [0, 0]}]})");
    reloadForChanges(engine, watch.look(2));
    EXPECT_EQ(engine.currentScene(), "play");
    EXPECT_NE(engine.designer().reloadProblem.find(
                  "other.json: at (/objects/0/postion): unknown key \"postion\"; did you mean "
                  "\"position\"?"),
              std::string::npos)
        << engine.designer().reloadProblem;
    engine.runFrame();
}

}  // namespace
}  // namespace vexa
