/*
 * Exercises Log in memory and on disk. Lines enter a bounded window whose indexes go on counting
 * from the first line logged; after attachFile they also go to a file that gets a start line at
 * each launch and is rotated by size. The file tests share a fixture that owns a temporary folder,
 * and they read the results back from disk, mostly after the Log has been destroyed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/version.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    // Binary mode keeps every byte as written, so sizes and contents compare exactly. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> fileLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class LogFile : public ::testing::Test {
protected:
    LogFile() {
        // The process id keeps parallel runs apart; remove_all then clears whatever an earlier
        // process with the same id left behind.
        dir_ = fs::temp_directory_path() / ("vexa-log-test-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~LogFile() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / "vexa.log"; }
    // Number 1 is the newest of the rotated files and 3 the oldest one kept.
    fs::path old(int n) const { return dir_ / ("vexa.log." + std::to_string(n)); }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// A long run keeps a bounded window, and marks taken during the run still find their lines.
TEST(LogWindow, KeepsTheLastLinesAndMarksStayValid) {
    Log log;
    log.setQuiet(true);
    const std::size_t total = LogWindow::kCapacity * 3 + 10;
    std::size_t mark = 0;
    for (std::size_t i = 0; i < total; ++i) {
        // The mark is taken before line total - 5 is logged, so it is the index of the line about
        // to be written, and five lines follow from it.
        if (i == total - 5) mark = log.mark();
        log.info("line " + std::to_string(i));
    }
    // size() counts the lines ever logged, while begin() to end() spans only those still held.
    EXPECT_EQ(log.lines().size(), total);
    EXPECT_EQ(std::size_t(std::distance(log.lines().begin(), log.lines().end())),
              LogWindow::kCapacity);
    EXPECT_EQ(log.lines()[mark].text, "line " + std::to_string(total - 5));
    EXPECT_EQ(log.lines()[total - 1].text, log.lines().back().text);
    std::vector<std::string> since;
    for (auto it = log.linesSince(mark); it != log.lines().end(); ++it)
        since.push_back(it->text);
    EXPECT_EQ(since.size(), 5u);
    EXPECT_EQ(since.front(), "line " + std::to_string(total - 5));
    EXPECT_NE(log.lines()[0].text, "line 0");  // dropped, read as a placeholder
    EXPECT_EQ(log.lines().first(), total - LogWindow::kCapacity);
    // A mark taken now stands for a line not yet written, so there is nothing to iterate.
    EXPECT_EQ(log.linesSince(log.mark()), log.lines().end());
}

TEST_F(LogFile, EachLaunchStartsWithItsDateAndVersionAndEveryLineHasItsTime) {
    // Each pass destroys its Log and the next one attaches the same file. Two launches of three
    // lines make six, which shows that the second appends instead of truncating.
    for (int launch = 0; launch < 2; ++launch) {
        Log log;
        log.setQuiet(true);
        ASSERT_TRUE(log.attachFile(file().string()));
        log.info("launch " + std::to_string(launch));
        log.error("trouble");
    }
    const std::vector<std::string> lines = fileLines(file());
    ASSERT_EQ(lines.size(), 6u);
    // regex_match must cover the whole line, so the time has to have exactly this form, down to
    // milliseconds and the Z.
    const std::string time = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )";
    const std::regex start(time + R"(\[start\] vexa )" + kVersion + " launched");
    EXPECT_TRUE(std::regex_match(lines[0], start)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(time + R"(\[info\] launch 0)"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(time + R"(\[error\] trouble)"))) << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3], start)) << lines[3];
}

// The file must not reach the programs the game starts (links, the share sheet), and is the
// user's alone.
TEST_F(LogFile, IsClosedOnExecAndPrivate) {
    Log log;
    log.setQuiet(true);
    ASSERT_TRUE(log.attachFile(file().string()));
    int found = 0;
    // Each entry here is a link named after an open descriptor's number and pointing at its file,
    // which is how the test finds a descriptor that Log does not hand out.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(entry.path(), ec) != file()) continue;
        ++found;
        const int fd = std::stoi(entry.path().filename().string());
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    }
    // Without this count the loop would also pass when no descriptor matched.
    EXPECT_EQ(found, 1);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LogFile, RotatesAtOneMegabyteKeepingThreeOlderFiles) {
    // The file is already past the limit when it is attached, so attachFile itself has to rotate.
    std::ofstream(file()) << std::string(Log::kRotateBytes, 'a') << "\n";
    std::ofstream(old(1)) << "one\n";
    std::ofstream(old(2)) << "two\n";
    std::ofstream(old(3)) << "three\n";
    {
        Log log;
        log.setQuiet(true);
        ASSERT_TRUE(log.attachFile(file().string()));
        // Everything moves up one number: the big file becomes 1, "one" becomes 2, "two" becomes
        // 3, and "three" is dropped.
        EXPECT_EQ(readFile(old(2)), "one\n");
        EXPECT_EQ(readFile(old(3)), "two\n");
        EXPECT_EQ(fs::file_size(old(1)), Log::kRotateBytes + 1);
        EXPECT_FALSE(fs::exists(dir() / "vexa.log.4"));
        // A run that writes past the limit rotates too.
        const std::string line(1000, 'x');
        // This many lines of 1000 characters exceed kRotateBytes even without their time prefixes,
        // which forces a second rotation while the Log is open.
        for (std::uintmax_t i = 0; i < Log::kRotateBytes / 1000 + 5; ++i)
            log.info(line);
        log.info("after the turn");
    }
    EXPECT_LT(fs::file_size(file()), Log::kRotateBytes);
    EXPECT_NE(readFile(file()).find("after the turn"), std::string::npos);
    EXPECT_NE(readFile(old(1)).find("[start] vexa"), std::string::npos);
    // Two rotations carried "one" from 1 to 3. A third would have pushed it out, so this also
    // shows that the run rotated just once.
    EXPECT_EQ(readFile(old(3)), "one\n");
}

}  // namespace
}  // namespace vexa
