/*
 * Puts a named pipe where settings, the scene catalog, a log or a script should be, and checks
 * that each reader refuses it at once. Opening a pipe for reading normally blocks until a writer
 * appears, so a reader that skips the check would hang the test instead of failing it. The fixture
 * creates the pipes in a temporary folder and turns exceptions into text to compare.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "platform/engine.hpp"
#include "platform/handles.hpp"
#include "platform/log.hpp"
#include "platform/png_file.hpp"
#include "platform/scene_catalog.hpp"
#include "platform/script/play_script.hpp"
#include "platform/settings.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// A FIFO where the game expects a file: before, each of these opened it and waited for a
// writer that never comes.
class FifoInPlace : public ::testing::Test {
protected:
    FifoInPlace() {
        dir_ = fs::temp_directory_path() / ("vexa-fifo-test-" + std::to_string(getpid()));
        // mkfifo fails when the name already exists, so leftovers of an earlier run have to go
        // first.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
    }
    ~FifoInPlace() override { fs::remove_all(dir_); }
    fs::path fifo(const fs::path& relative) {
        const fs::path p = dir_ / relative;
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
        return p;
    }
    std::string errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        // This text holds neither a path nor a reason, so a reader that accepts the pipe fails
        // both checks in the caller.
        return "no error";
    }
    fs::path dir_;
};

TEST_F(FifoInPlace, DataFilesAreRefusedByName) {
    const fs::path settings = fifo("settings.json");
    const fs::path catalog = fifo("scenes/scenes.json");
    // Each row pairs the file that the message must name with the call that reads it. The catalog
    // is read by its folder, yet the error must name scenes.json inside it.
    for (const auto& [file, read] : std::vector<std::pair<fs::path, std::function<void()>>>{
             {settings, [&] { Settings::read(settings); }},
             {catalog, [&] { SceneCatalog::read(dir_ / "scenes"); }},
             {settings, [&] { readFileBytes(settings); }}}) {
        const std::string what = errorOf(read);
        EXPECT_NE(what.find(file.string()), std::string::npos) << what;
        EXPECT_NE(what.find("not a regular file (a FIFO)"), std::string::npos) << what;
    }
}

TEST_F(FifoInPlace, ALogItCannotOpenGoesToStderrOnly) {
    const fs::path log = fifo("vexa.log");
    Log l;
    l.setQuiet(true);
    EXPECT_FALSE(l.attachFile(log.string()));
    l.info("still written to the window of lines");
    // The refusal is itself logged, so the reason can be found in the window although no file was
    // attached.
    EXPECT_TRUE(l.contains("not a regular file (a FIFO)); logging to stderr only"));
}

TEST_F(FifoInPlace, AScriptIsOneErrorNamingIt) {
    const fs::path script = fifo("walk.play");
    Engine engine;
    std::ostringstream out;
    const ScriptResult r = runScriptFile(engine, script, out);
    // The script that cannot be read counts as one failure in the result, and the reason goes to
    // the stream passed in, not to an exception.
    EXPECT_EQ(r.failed, 1);
    EXPECT_NE(out.str().find(script.string() + ": error: cannot read the script (is not a "
                                               "regular file (a FIFO))"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace vexa
