/*
 * Checks which file a picture or clip name leads to, by laying out small files in a folder of the
 * test's own and asking for names without extension. Each test starts from a fresh folder holding
 * just the generated subfolder, and files are added step by step so that a better match has to
 * displace the one found before.
 */
#include "platform/asset_files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace vexa {
namespace {

namespace fs = std::filesystem;

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folder.
        dir_ = fs::path(::testing::TempDir()) /
               ("asset_files_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / kGeneratedFolder);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void touch(const fs::path& relative) { std::ofstream(dir_ / relative) << "x"; }

    fs::path dir_;
};

TEST_F(AssetFilesTest, AFileOfThePersonWinsOverTheGeneratedOneAndPngOverSvg) {
    touch("generated/view001.svg");
    EXPECT_EQ(findPictureFile(dir_, "view001"), dir_ / "generated/view001.svg");
    touch("view001.svg");
    EXPECT_EQ(findPictureFile(dir_, "view001"), dir_ / "view001.svg");
    touch("view001.png");
    EXPECT_EQ(findPictureFile(dir_, "view001"), dir_ / "view001.png");
}

TEST_F(AssetFilesTest, ClipsPreferOggAndFallBackToGeneratedWav) {
    touch("generated/se01.wav");
    EXPECT_EQ(findClipFile(dir_, "se01"), dir_ / "generated/se01.wav");
    touch("generated/se01.ogg");
    EXPECT_EQ(findClipFile(dir_, "se01"), dir_ / "generated/se01.ogg");
}

TEST_F(AssetFilesTest, NothingForMissingFoldersOrNamesThatLeaveTheFolder) {
    touch("generated/x.svg");
    for (const char* name : {"", "missing", "../x", "generated/x", ".", ".."})
        EXPECT_FALSE(findPictureFile(dir_, name)) << name;
    // A folder whose name looks like a picture file must not be taken for one.
    fs::create_directories(dir_ / "folder.png");
    EXPECT_FALSE(findPictureFile(dir_, "folder"));
}

}  // namespace
}  // namespace vexa
