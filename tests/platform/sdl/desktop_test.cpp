/*
 * Tests handing a target to an outside program and keeping copies of shared files. A small shell
 * script in a temporary folder takes the place of the desktop's opener and writes down the
 * arguments it was given. It runs as a process of its own, so a test has to wait for its output
 * before comparing. The share sheet tests look at the kept copies: their contents, names,
 * permissions and whether they are real files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "platform/log.hpp"
#include "platform/sdl/desktop.hpp"

namespace vexa::sdl {
namespace {

namespace fs = std::filesystem;

// A stand-in for xdg-open that writes its argument count and arguments to a file.
class Recorder {
public:
    // The process id and the test's name keep tests that run side by side apart. The folder is
    // emptied first in case an earlier process with the same id left one behind.
    Recorder() {
        dir_ = fs::temp_directory_path() /
               ("vexa-open-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        program_ = (dir_ / "open").string();
        // Prints the argument count, then each argument on a line of its own. The text goes to a
        // ".part" file that is then renamed, so once the final file exists it is complete. The
        // stream is a temporary, closed at the end of this statement; a script still open for
        // writing could not be executed.
        std::ofstream(program_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << out().string()
                                << ".part\" && mv \"" << out().string() << ".part\" \""
                                << out().string() << "\"\n";
        ::chmod(program_.c_str(), 0755);
    }
    ~Recorder() {
        // The error_code form does not throw on a failed removal, which matters in a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& program() const { return program_; }
    const fs::path& dir() const { return dir_; }
    fs::path out() const { return dir_ / "opened.txt"; }

    // What the program was given, once it has run.
    std::string opened() const {
        // Waits at most 500 times 10 ms, about five seconds. If the program never ran, the result
        // is empty and the caller's comparison fails instead of hanging.
        for (int i = 0; i < 500 && !fs::exists(out()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path dir_;
    std::string program_;
};

TEST(DesktopOpener, HandsTheTargetOverAsOneArgumentWithoutAShell) {
    Recorder recorder;
    Log log;
    log.setQuiet(true);
    DesktopOpener opener(log, recorder.program());
    // Would be created by either `touch` in the address if a shell read it: one follows a
    // semicolon, the other sits in a command substitution.
    const fs::path trap = recorder.dir() / "trap";
    const std::string address =
        "https://example.com/?a=1;touch " + trap.string() + "&b=$(touch " + trap.string() + ")";
    ASSERT_TRUE(opener.open(address));
    // The leading 1 is the argument count. Waiting for this output first also means the program
    // has run before the trap is looked for.
    EXPECT_EQ(recorder.opened(), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(trap));
}

TEST(DesktopOpener, AProgramThatCannotStartIsAnErrorLine) {
    Log log;
    log.setQuiet(true);
    DesktopOpener opener(log, "vexa-no-such-program");
    EXPECT_FALSE(opener.open("https://example.com/"));
    EXPECT_TRUE(log.contains("cannot start vexa-no-such-program"));
}

TEST(DesktopShareSheet, KeepsACopyOfEachSharedFileAndOpensTheCopy) {
    Recorder recorder;
    Log log;
    log.setQuiet(true);
    // The space in the name would split the path in two if it passed through a shell unquoted.
    const fs::path shared = recorder.dir() / "shared img.png";
    std::ofstream(shared) << "first";
    DesktopShareSheet sheet(recorder.dir() / "kept",
                            std::make_shared<DesktopOpener>(log, recorder.program()), log);
    sheet.share({shared.string(), "", "Share", "https://example.com/"});
    std::ofstream(shared) << "second";  // the game reuses its file
    sheet.share({shared.string(), "", "Share", "https://example.com/"});

    ASSERT_EQ(sheet.kept().size(), 2u);
    // Two shares in quick succession must not land on one name, or the second copy would replace
    // the first.
    EXPECT_NE(sheet.kept()[0], sheet.kept()[1]);
    auto contents = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_EQ(contents(sheet.kept()[0]), "first");
    EXPECT_EQ(contents(sheet.kept()[1]), "second");
    EXPECT_EQ(sheet.kept()[0].extension(), ".png");
    const std::string opened = recorder.opened();
    // Both shares start the opener, and both runs write the same output file. Either may be the
    // one read here, so both copies are accepted.
    EXPECT_TRUE(opened == "1\n" + sheet.kept()[0].string() + "\n" ||
                opened == "1\n" + sheet.kept()[1].string() + "\n")
        << opened;
}

// A link planted under the name the copy would take is passed over, never written through.
TEST(DesktopShareSheet, TheCopyIsANewPrivateFileNeverALinkPlantedThere) {
    Recorder recorder;
    Log log;
    log.setQuiet(true);
    const fs::path shared = recorder.dir() / "shared img.png";
    std::ofstream(shared) << "picture";
    const fs::path kept = recorder.dir() / "kept", victim = recorder.dir() / "victim";
    std::ofstream(victim) << "precious";
    fs::create_directories(kept);
    fs::permissions(kept, fs::perms::owner_all);
    const auto now = std::chrono::system_clock::now();
    // The planted names carry a time in whole seconds. Links for this second and the next cover a
    // clock that ticks over before share() runs.
    for (auto at : {now, now + std::chrono::seconds(1)}) {
        const std::time_t t = std::chrono::system_clock::to_time_t(at);
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        fs::create_symlink(victim, kept / ("vexa-" + std::string(stamp) + ".png"));
    }
    DesktopShareSheet sheet(kept, std::make_shared<DesktopOpener>(log, recorder.program()), log);
    sheet.share({shared.string(), "", "Share", "https://example.com/"});
    ASSERT_EQ(sheet.kept().size(), 1u);
    // symlink_status looks at the entry itself. Plain status would follow a link to the victim and
    // report a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sheet.kept()[0])));
    // Read and write for the owner and nothing for anyone else, which is mode 0600.
    EXPECT_EQ(fs::status(sheet.kept()[0]).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

}  // namespace
}  // namespace vexa::sdl
