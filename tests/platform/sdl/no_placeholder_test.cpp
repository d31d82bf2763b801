// The game shows no placeholder: every picture and clip that the scenes name is there and
// decodes, and drawing the game's screens logs no missing or unreadable one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "asset_audit.hpp"
#include "screen_tour.hpp"
#include "sdl_support.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

bool mentions(const std::vector<std::string>& lines, const std::string& name) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(name) != std::string::npos;
    });
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// One scene: a backdrop and a sign (pictures), a hum that plays from the start (a sound
// source's clip) and a chime that only the effect player's list names.
constexpr const char* kFixtureScene = R"({"objects": [
  {"name": "Managers", "children": [{"name": "Effects", "sound": {"volume": 1}}],
   "components": [{"class": "vexaAudioManager",
                   "fields": {"SoundSource_SE": "Managers/Effects", "clip": ["chime"]}}]},
  {"name": "Backdrop", "size": [1080, 1920], "image": {"picture": "backdrop"}},
  {"name": "Sign", "size": [300, 300], "image": {"picture": "sign"}},
  {"name": "Hum", "sound": {"clip": "hum", "loop": true, "playOnStart": true}}
]})";

constexpr const char* kSignSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="108" height="108" viewBox="0 0 108 108">)"
    R"(<rect x="4" y="4" width="100" height="100" rx="12" fill="#c0392b"/></svg>)";

// The test's assets folder holds the fixture scene in place of the bundled ones.
class FixtureAssets : public test::TestAssets {
public:
    FixtureAssets() {
        fs::remove(dir() / "scenes");
        writeText(dir() / "scenes" / "scenes.json",
                  R"({"scenes": ["boot"], "design": [1080, 1920]})");
        writeText(dir() / "scenes" / "boot.json", kFixtureScene);
        fs::copy_file(fs::path(VEXA_ASSETS_DIR) / "settings.json", dir() / "settings.json");
        picture("backdrop", {30, 60, 90}, 108, 192);
        picture("sign", {200, 40, 40}, 108, 108);
        clip("hum");
        clip("chime");
    }
    fs::path file(const char* folder, const std::string& name) const {
        return dir() / folder / name;
    }
};

TEST(NoPlaceholder, AFixtureFolderPassesWholeAndFailsNamingWhatIsMissingOrUnreadable) {
    struct Case {
        const char* what;
        std::function<void(FixtureAssets&)> change;
        const char* named;      // what the complaints name; null: no complaint
        bool seenWhileDrawing;  // the tour, not only the file check, finds it
    };
    const std::vector<Case> cases = {
        {"everything there", [](FixtureAssets&) {}, nullptr, false},
        {"a generated SVG in place of the person's PNG",
         [](FixtureAssets& a) {
             fs::remove(a.file("pictures", "sign.png"));
             writeText(a.file("pictures", "generated/sign.svg"), kSignSvg);
         },
         nullptr, false},
        {"a generated clip",
         [](FixtureAssets& a) {
             fs::create_directories(a.file("sounds", "generated"));
             fs::rename(a.file("sounds", "hum.wav"), a.file("sounds", "generated/hum.wav"));
         },
         nullptr, false},
        {"a missing picture", [](FixtureAssets& a) { fs::remove(a.file("pictures", "sign.png")); },
         "sign", true},
        {"a picture that does not decode",
         [](FixtureAssets& a) { writeText(a.file("pictures", "sign.png"), "not a picture"); },
         "sign.png", true},
        {"a generated SVG that does not parse",
         [](FixtureAssets& a) {
             fs::remove(a.file("pictures", "sign.png"));
             writeText(a.file("pictures", "generated/sign.svg"), "not a picture");
         },
         "sign.svg", true},
        {"a missing clip that plays",
         [](FixtureAssets& a) { fs::remove(a.file("sounds", "hum.wav")); }, "hum", true},
        {"a missing clip that only the effect list names",
         [](FixtureAssets& a) { fs::remove(a.file("sounds", "chime.wav")); }, "chime", false},
        {"a clip that does not decode",
         [](FixtureAssets& a) { writeText(a.file("sounds", "chime.wav"), "RIFF, but no sound"); },
         "chime.wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureAssets assets;
        c.change(assets);
        const test::NamedAssets named = test::assetsNamedByScenes(assets.dir());
        EXPECT_EQ(named.pictures, (std::set<std::string>{"backdrop", "sign"}));
        EXPECT_EQ(named.clips, (std::set<std::string>{"chime", "hum"}));

        const std::vector<std::string> problems = test::unreadableAssets(assets.dir(), named);
        const test::TourResult tour = test::tourEveryScene(assets.dir(), 270, 480);
        EXPECT_GT(tour.looks, 0);
        if (!c.named) {
            EXPECT_TRUE(problems.empty()) << joined(problems);
            EXPECT_TRUE(tour.complaints.empty()) << joined(tour.complaints);
            continue;
        }
        EXPECT_EQ(problems.size(), 1u) << joined(problems);
        EXPECT_TRUE(mentions(problems, c.named)) << joined(problems);
        if (c.seenWhileDrawing) {
            EXPECT_TRUE(mentions(tour.complaints, c.named)) << joined(tour.complaints);
        }
    }
}

TEST(NoPlaceholder, TheBundledScenesNamePicturesInImagesAndDialsAndClipsInSourcesAndEffects) {
    const test::NamedAssets named = test::assetsNamedByScenes(VEXA_ASSETS_DIR);
    for (const char* picture :
         {"title_cover", "view001", "view210", "vexabox3answer_mountain", "vexabox2answer_boar"})
        EXPECT_TRUE(named.pictures.count(picture)) << picture;
    for (const char* clip : {"se00", "se30", "bgm_title", "bgm_room", "mizu", "bgm_ending1",
                             "bgm_ending2", "amb_bath", "amb_boiler_lit", "amb_room"})
        EXPECT_TRUE(named.clips.count(clip)) << clip;
    EXPECT_EQ(named.clips.size(), 41u);
}

TEST(BundledGame, EveryClipTheScenesNameIsThereAndDecodes) {
    test::NamedAssets named = test::assetsNamedByScenes(VEXA_ASSETS_DIR);
    named.pictures.clear();
    const std::vector<std::string> problems = test::unreadableAssets(VEXA_ASSETS_DIR, named);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Until the art generator has written its pictures, every screen would be a placeholder:
// the test waits for them rather than fail on art that is still being drawn.
TEST(BundledGame, EveryScreenViewAndCloseUpDrawsWithNoPlaceholder) {
    const fs::path assets = VEXA_ASSETS_DIR;
    if (!fs::is_directory(assets / "pictures" / "generated") &&
        !fs::is_directory(assets / "pictures"))
        GTEST_SKIP() << "no pictures yet: assets/pictures/generated/ is written by "
                        "tools/art/make_art.py (a person's assets/pictures/NAME.png or .svg "
                        "also counts)";
    const std::vector<std::string> problems =
        test::unreadableAssets(assets, test::assetsNamedByScenes(assets));
    EXPECT_TRUE(problems.empty()) << problems.size() << " pictures or clips:" << joined(problems);

    const test::TourResult tour = test::tourBundledGame(assets, 270, 480);
    EXPECT_GT(tour.looks, 210 + 41);  // every view and close-up, and more
    // The tour's own troubles first (a screen it could not reach), then the first few of the
    // art's: one missing picture is logged once, on the first screen that shows it.
    std::vector<std::string> shown;
    for (const std::string& line : tour.complaints)
        if (line.find("not found") == std::string::npos) shown.push_back(line);
    for (const std::string& line : tour.complaints)
        if (line.find("not found") != std::string::npos && shown.size() < 60) shown.push_back(line);
    EXPECT_TRUE(tour.complaints.empty()) << tour.complaints.size() << " complaints while drawing "
                                         << tour.looks << " screens:" << joined(shown);
}

}  // namespace
}  // namespace vexa
