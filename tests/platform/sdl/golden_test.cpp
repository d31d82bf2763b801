// Golden images: a few screens of the bundled game drawn at reduced size with the software
// renderer and compared with tests/golden/NAME.png, so that a change of the art is a change
// someone looks at. VEXA_RENEW_GOLDEN=1 writes the images instead (tools/renew-golden.sh).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "golden_image.hpp"
#include "screen_tour.hpp"
#include "sdl_support.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// The canvas size, and so the size of the goldens: after a change here compare rejects the old
// ones until they are renewed.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

fs::path goldenDir() {
    return fs::path(VEXA_ASSETS_DIR).parent_path() / "tests" / "golden";
}

// Only the exact value 1 turns renewal on; with the variable unset, empty or "true" the test
// compares.
bool renewing() {
    const char* value = std::getenv("VEXA_RENEW_GOLDEN");
    return value && std::string(value) == "1";
}

// One engine and one tour serve all the shots, so each step starts from the screen the previous
// one left, and the order of the list matters. A shot that fails is reported and the loop moves
// on, so one run can show several changed screens.
TEST(Golden, TheTitleViewOneACloseUpAndTheKeypadLookAsReviewed) {
    struct Shot {
        const char* name;
        std::function<void(test::ScreenTour&)> reach;  // from the previous shot
    };
    const std::vector<Shot> shots = {
        {"title", [](test::ScreenTour& t) { test::launchToTitle(t); }},
        {"view001", [](test::ScreenTour& t) { test::titleToRoom(t); }},
        {"view012_keypad", [](test::ScreenTour& t) { t.call("MovesVexa", "STAGE012"); }},
        {"closeup_item10_1", [](test::ScreenTour& t) { t.call("MovesVexa", "ITEM10_1"); }},
    };
    const bool renew = renewing();
    if (!renew) {
        bool any = false;
        // A single golden is enough to run the comparison; a shot whose own file is absent then
        // fails at readPng rather than being skipped.
        for (const Shot& s : shots)
            any = any || fs::exists(goldenDir() / (std::string(s.name) + ".png"));
        if (!any)
            GTEST_SKIP() << "no golden images in " << goldenDir().string()
                         << " yet: run tools/renew-golden.sh once the art is in place";
    }

    const fs::path assets = VEXA_ASSETS_DIR;
    test::TourCanvas canvas(assets, kWidth, kHeight);
    Engine engine(test::tourEngineConfig(assets));
    test::ScreenTour tour(engine, canvas);
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        s.reach(tour);
        tour.look(s.name, 1.0 / 60);
        const RgbImage actual = tour.renderer().pixels();
        const fs::path golden = goldenDir() / (std::string(s.name) + ".png");
        if (renew) {
            // A golden of a placeholder would only bless the missing art.
            if (!tour.complaints().empty()) {
                ADD_FAILURE() << "not renewed, the screen is not drawn whole: "
                              << tour.complaints().front();
                // Leaves a golden already on disk as it was.
                continue;
            }
            fs::create_directories(goldenDir());
            std::string problem;
            EXPECT_TRUE(sdl::writePng(actual, golden, problem)) << problem;
            continue;
        }
        std::string problem;
        const RgbImage expected = test::readPng(golden, problem);
        // readPng clears problem before loading, so text here belongs to this golden. Without the
        // continue, the empty image would also be reported as a difference in size.
        if (!problem.empty()) {
            ADD_FAILURE() << problem << " (tools/renew-golden.sh writes it)";
            continue;
        }
        const test::ImageDifference d = test::compare(expected, actual);
        if (!d.withinTolerance()) {
            // Goes under the working directory by the golden's own file name, such as
            // golden-actual/view001.png, so a comparing run leaves the golden itself untouched.
            const fs::path kept = fs::current_path() / "golden-actual" / golden.filename();
            fs::create_directories(kept.parent_path());
            sdl::writePng(actual, kept, problem);
            ADD_FAILURE() << golden.string() << " differs from the drawn screen: " << d.describe()
                          << "; the drawn one is " << kept.string()
                          << " (if the change is meant, tools/renew-golden.sh renews the golden)";
        }
    }
    // Complaints fail the test even when the images match. The streamed part is evaluated only on
    // failure, so front() is not called on an empty list.
    EXPECT_TRUE(tour.complaints().empty()) << tour.complaints().front();
}

TEST(Golden, TheComparisonPassesSmallNoiseAndFailsAChangedRegion) {
    test::ImageDifference same =
        test::compare({2, 1, {10, 20, 30, 40, 50, 60}}, {2, 1, {10, 20, 30, 40, 50, 60}});
    EXPECT_TRUE(same.withinTolerance()) << same.describe();

    RgbImage base{100, 100, std::vector<std::uint8_t>(100 * 100 * 3, 128)};
    RgbImage noisy = base;
    // Raises 4286 of the 30000 bytes by 3, a mean of about 0.43 against the 2.0 allowed, and no
    // pixel comes near the threshold of 48.
    for (std::size_t i = 0; i < noisy.pixels.size(); i += 7)
        noisy.pixels[i] = 131;  // rounding
    EXPECT_TRUE(test::compare(base, noisy).withinTolerance())
        << test::compare(base, noisy).describe();

    RgbImage changed = base;
    // Only the first channel moves, by 122. The mean is 400 * 122 / 30000, about 1.63, which would
    // pass; the 400 of 10000 pixels, 4% against the 0.5% allowed, are what fails this image.
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x)
            changed.pixels[std::size_t(y * 100 + x) * 3] = 250;  // a 20 x 20 patch
    const test::ImageDifference d = test::compare(base, changed);
    EXPECT_FALSE(d.withinTolerance()) << d.describe();
    EXPECT_NE(d.describe().find("4.00% of pixels"), std::string::npos) << d.describe();

    // The same grey at a smaller size: the dimensions alone must fail it.
    EXPECT_FALSE(test::compare(base, {50, 50, std::vector<std::uint8_t>(50 * 50 * 3, 128)})
                     .withinTolerance());
}

}  // namespace
}  // namespace vexa
