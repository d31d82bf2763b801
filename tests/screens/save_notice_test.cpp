/*
 * Pins how a store's failure text becomes a SaveProblem, and how the title scene tells the player
 * about it. The first test feeds sample causes straight to saveProblemOf. The others boot an
 * engine on a MemoryStore that either refuses groups of writes or takes them, load the title and
 * look objects up by path to see which notice is showing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/store/memory_store.hpp"
#include "state/save_problem.hpp"

namespace vexa {
namespace {

// The causes the stores give, as the player is told them.
TEST(SaveProblem, EachStoreCauseIsToldAsWhatThePlayerCanDoAboutIt) {
    // The words "cannot be written" stand in both a DiskFull row and a FolderNotWritable row, so
    // that phrase alone cannot decide the problem; the rest of the cause has to.
    const struct {
        const char* cause;
        SaveProblem problem;
    } cases[] = {
        {"/d/store.sqlite3 cannot be written: the disk is full (database or disk is full)",
         SaveProblem::DiskFull},
        {"/d/store.sqlite3 cannot be opened: disk I/O error (the disk may be full)",
         SaveProblem::DiskFull},
        {"/d/store.sqlite3 cannot be written (opened read-only)", SaveProblem::FolderNotWritable},
        {"cannot create the data folder /d (Permission denied)", SaveProblem::FolderNotWritable},
        {"/d/store.sqlite3 is not a regular file", SaveProblem::FolderNotWritable},
        {"the path of the store /d/store.sqlite3 is too long (600 bytes, at most 504)",
         SaveProblem::PathTooLong},
        {"the browser does not keep it (SecurityError: The operation is insecure.)",
         SaveProblem::BrowserRefuses},
        {"the browser does not keep it (QuotaExceededError: quota)", SaveProblem::BrowserRefuses},
        {"the store is failing on purpose (store fail)", SaveProblem::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveProblemOf(c.cause), c.problem) << c.cause;
    EXPECT_STREQ(saveProblemName(SaveProblem::PathTooLong), "PathTooLong");
}

Engine titleEngine(std::unique_ptr<MemoryStore> store) {
    EngineConfig config;
    config.assetsDir = VEXA_ASSETS_DIR;
    config.quietLog = true;
    config.store = std::move(store);
    return Engine(std::move(config));
}

// A path that finds no object counts as not shown. An EXPECT_FALSE on a misspelt path would
// therefore pass, so keep an EXPECT_TRUE on the same path somewhere.
bool shown(Engine& e, const std::string& path) {
    const SceneObject* o = e.find(e.findByPath(path));
    return o && e.activeInHierarchy(o->id());
}

// Told once in the run, before playing, and only when no save can be kept at all.
TEST(SavingOffNotice, TheTitleSaysOnceThatNothingWillBeKept) {
    auto refusing = std::make_unique<MemoryStore>();
    refusing->refuseGroups("/d/store.sqlite3 cannot be written (opened read-only)");
    Engine engine = titleEngine(std::move(refusing));
    engine.boot();
    engine.loadScene("vexatitle");
    engine.runFrame();
    EXPECT_TRUE(shown(engine, "Canvas/SavingOff"));
    EXPECT_TRUE(shown(engine, "Canvas/SavingOff/Reason/FolderNotWritable"));
    EXPECT_FALSE(shown(engine, "Canvas/SavingOff/Reason/DiskFull"));
    engine.runSeconds(9);
    EXPECT_FALSE(shown(engine, "Canvas/SavingOff"));
    // The same engine loads the title again, so a notice remembered only by the scene would come
    // back here.
    engine.loadScene("vexatitle");  // back at the title later in the run
    engine.runFrame();
    EXPECT_FALSE(shown(engine, "Canvas/SavingOff"));
}

TEST(SavingOffNotice, AStoreThatTakesSavesTellsNothing) {
    Engine engine = titleEngine(std::make_unique<MemoryStore>());
    engine.boot();
    engine.loadScene("vexatitle");
    engine.runFrame();
    EXPECT_FALSE(shown(engine, "Canvas/SavingOff"));
}

}  // namespace
}  // namespace vexa
