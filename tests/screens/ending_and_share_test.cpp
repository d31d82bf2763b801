/*
 * Covers the ending screen's music, links and title button, and the share button's path from tap
 * to share sheet. A share parks the menu, waits a second, captures the screen, writes the picture
 * into the cache folder and only then opens the sheet, so a failed write leaves a capture but no
 * request. The sharing tests replace the screen capture with a counting one and read the recorded
 * requests, the log and the file itself. Each uses a cache folder named after the process, which
 * the fixture removes at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/scene_fader.hpp"
#include "screens/ending_screen.hpp"
#include "screens/share.hpp"
#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class EndingScreen : public test::EngineTest {
protected:
    EndingScreen() { engine().boot(); }
    void reachEnding(bool musicOff) {
        // Set before the load, so that the scene already finds the switch in this position when it
        // starts.
        flagStore()[flag::MusicOff] = musicOff;
        engine().loadScene("vexaending1");
        engine().runFrame();
    }
    MoveEndVexa& ending() { return *engine().findFirstActive<MoveEndVexa>(); }
};

TEST_F(EndingScreen, MusicFollowsTheSwitchAndLinksOpenTheirAddresses) {
    reachEnding(true);
    EXPECT_FALSE(ending().EndBGM->playing());
    reachEnding(false);
    EXPECT_TRUE(ending().EndBGM->playing());
    const auto& a = engine().settings().addresses;
    for (const char* op : {"OnFollow", "OnReview", "GamesApp"})
        engine().call(ending(), op);
    const auto& opened = engine().platform().openedAddresses;
    EXPECT_EQ(opened, (std::vector<std::string>{a.twitter, a.review, a.developerPage}));
}

TEST_F(EndingScreen, TitleButtonFadesOverThreeSecondsAndASecondTapLoadsItAgain) {
    reachEnding(false);
    const auto loads = engine().loadCount();
    engine().call(ending(), "OnTitle");
    engine().runSeconds(1);
    engine().call(ending(), "OnTitle");  // still tappable during the fade
    // The taps came at 0 s and 1 s and each fade takes 3 s, so at 3.1 s only the first load has
    // happened; the second is due at 4 s and is seen at 4.1 s.
    engine().runSeconds(2.1);
    EXPECT_EQ(engine().currentScene(), "vexatitle");
    EXPECT_EQ(engine().loadCount(), loads + 1);
    engine().runSeconds(1);
    EXPECT_EQ(engine().loadCount(), loads + 2);
}

// A capture that counts and draws a frame of the asked size.
class CountingCapture final : public ScreenCapture {
public:
    explicit CountingCapture(int* count) : count_(count) {}
    RgbImage capture(int width, int height) override {
        ++*count_;
        RgbImage image{width, height, {}};
        // Three bytes per pixel, all holding the count times 40: the first capture is filled with
        // 40 and the second with 80, so their files differ.
        image.pixels.assign(std::size_t(width * height) * 3, std::uint8_t(*count_ * 40));
        return image;
    }

private:
    int* count_;
};

class Sharing : public test::EngineTest {
protected:
    Sharing() {
        engine().platform().cacheDir =
            std::filesystem::temp_directory_path() / ("vexa-share-" + std::to_string(::getpid()));
        // The engine owns the capture while the counter stays in the fixture. Its address can be
        // taken here because member initialisers run before the constructor body.
        engine().setScreenCapture(std::make_unique<CountingCapture>(&captures));
        loadText(R"({"objects": [{"name": "Menu"}, {"name": "Sharer", "components": [
            {"class": "Share", "fields": {"Menuwindow": "Menu"}}]}]})");
        share = static_cast<Share*>(
            engine().componentOn(engine().findByPath("Sharer"), Registry::global().of<Share>()));
    }
    ~Sharing() override { std::filesystem::remove_all(engine().platform().cacheDir); }
    const std::vector<ShareRequest>& requests() {
        // The cast to a reference throws if the engine has another kind of share sheet, so a wrong
        // setup cannot pass as an empty list.
        return dynamic_cast<RecordingShareSheet&>(engine().shareSheet()).requests;
    }
    std::string fileBytes() {
        std::ifstream in(engine().platform().cacheDir / "shared img.png", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int captures = 0;
    Share* share = nullptr;
};

TEST_F(Sharing, ParksTheMenuThenCapturesTheScreenAndOpensTheSheet) {
    engine().platform().screenWidth = 720;
    engine().platform().screenHeight = 1280;
    object("Menu").localPosition = {0, 0, 0};
    engine().call(*share, "GoShare");
    engine().runSeconds(0.8);
    EXPECT_EQ(object("Menu").localPosition, (Vec3{3000, 0, 0}));
    // Now at 0.95 s, just short of the wait; the next 0.1 s takes it past one second.
    engine().runSeconds(0.15);
    EXPECT_EQ(captures, 0);  // waits the whole second, then the end of a frame
    engine().runSeconds(0.1);
    EXPECT_EQ(captures, 1);
    ASSERT_EQ(requests().size(), 1u);
    const ShareRequest& r = requests()[0];
    EXPECT_EQ(r.file, (engine().platform().cacheDir / "shared img.png").string());
    EXPECT_EQ(r.subject, "Share");
    EXPECT_EQ(r.text, engine().settings().addresses.storePage);
    EXPECT_TRUE(r.contentType.empty());

    // PNG header, then IHDR: width, height, 8 bits, colour type 2 (RGB, no alpha).
    const std::string png = fileBytes();
    // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so the offsets read below all
    // exist.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG stores numbers with the high byte first: 720 is 00 00 02 D0, or 2 * 256 + 208. Without
    // the cast to an unsigned byte, D0 could be sign-extended where char is signed and spoil the
    // sum.
    auto be32 = [&](std::size_t at) {
        return (unsigned(std::uint8_t(png[at])) << 24) |
               (unsigned(std::uint8_t(png[at + 1])) << 16) |
               (unsigned(std::uint8_t(png[at + 2])) << 8) | unsigned(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 720u);
    EXPECT_EQ(be32(20), 1280u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
}

TEST_F(Sharing, TwoTapsMakeTwoCapturesIntoTheSameFileAndTwoRequests) {
    engine().call(*share, "GoShare");
    engine().runSeconds(0.5);
    engine().call(*share, "GoShare");
    // At 1.2 s only the first tap's capture is due; the second tap came at 0.5 s, so its capture
    // follows at about 1.5 s.
    engine().runSeconds(0.7);
    EXPECT_EQ(captures, 1);
    const std::string first = fileBytes();
    engine().runSeconds(0.5);
    EXPECT_EQ(captures, 2);
    EXPECT_EQ(requests().size(), 2u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the raw bytes of both pictures.
    EXPECT_TRUE(fileBytes() != first) << "the second capture did not replace the file";
    EXPECT_EQ(requests()[0].file, requests()[1].file);
}

TEST_F(Sharing, AFileThatCannotBeWrittenEndsTheShareBeforeTheSheet) {
    // The cache folder's own path becomes a plain file, so the folder cannot be created. Only its
    // parent is made here.
    const auto blocker = engine().platform().cacheDir;
    std::filesystem::create_directories(blocker.parent_path());
    std::ofstream(blocker) << "a file where the folder should be";
    engine().call(*share, "GoShare");
    engine().runSeconds(1.2);
    EXPECT_EQ(captures, 1);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(engine().log().contains("Share.TakeSSAndShare"));
    EXPECT_TRUE(engine().log().contains("is not a folder is in the way"));
    std::filesystem::remove(blocker);
}

// The cache folder is the user's alone, and whatever someone planted under the file's name
// is replaced, never written through.
TEST_F(Sharing, TheFileIsPrivateAndNoPlantedLinkIsFollowed) {
    namespace fs = std::filesystem;
    const fs::path dir = engine().platform().cacheDir;
    const fs::path victim = dir.string() + "-victim";
    std::ofstream(victim) << "precious";
    fs::create_directories(dir);
    // Set explicitly because the mode given by create_directories depends on the process's umask.
    fs::permissions(dir, fs::perms::owner_all);
    const fs::path target = dir / "shared img.png";
    fs::create_symlink(victim, target);
    // The name with .part is linked as well, so writing through either name would change the
    // victim file.
    fs::create_symlink(victim, target.string() + ".part");

    engine().call(*share, "GoShare");
    engine().runSeconds(1.2);
    ASSERT_EQ(requests().size(), 1u);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
    // symlink_status looks at the entry itself; status would follow a link and report the victim
    // as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(victim);
}

TEST_F(Sharing, AFolderInTheWayIsReportedWithItsCause) {
    // The child x makes the folder non-empty, so a plain remove cannot clear it out of the way.
    std::filesystem::create_directories(engine().platform().cacheDir / "shared img.png" / "x");
    std::filesystem::permissions(engine().platform().cacheDir, std::filesystem::perms::owner_all);
    engine().call(*share, "GoShare");
    engine().runSeconds(1.2);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(engine().log().contains("shared img.png: Is a directory"));
    // "Success" is the system's text for error number 0 and would mean that the real cause was
    // lost before it was logged.
    EXPECT_FALSE(engine().log().contains("Success"));
}

TEST_F(Sharing, WithoutAPlatformCacheTheUsersOwnCacheFolderIsMadePrivate) {
    namespace fs = std::filesystem;
    const fs::path home = engine().platform().cacheDir;
    engine().platform().cacheDir.clear();
    const char* before = std::getenv("XDG_CACHE_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    engine().call(*share, "GoShare");
    engine().runSeconds(1.2);
    // The environment belongs to the whole process, so it is put back before the first ASSERT,
    // which would leave the test early.
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    // The destructor removes whatever cacheDir names, so it must point at the temporary folder
    // again.
    engine().platform().cacheDir = home;
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].file, (home / "cache" / "vexa" / "shared img.png").string());
    EXPECT_EQ(fs::status(home / "cache" / "vexa").permissions() & fs::perms::all,
              fs::perms::owner_all);
}

}  // namespace
}  // namespace vexa
