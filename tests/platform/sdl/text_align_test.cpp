// A wrapped text's lines as the desktop draws them: each centred, or all from the left edge
// of the text's rectangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/sdl/offscreen.hpp"
#include "sdl_support.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

struct Ink {
    int left = 1 << 30;
    int right = -1;
    int centre() const { return (left + right) / 2; }
};

// The dark columns between two rows.
Ink inkOf(const RgbImage& image, int top, int bottom) {
    Ink ink;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3] <
                128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

class TextAlignment : public test::EngineTest {};

TEST_F(TextAlignment, LinesAreCentredEachOrStartAtTheLeftEdge) {
    // A white ground; two texts of a long line and a short one, 800 wide (400 on screen),
    // their rectangles from x 70 to 470 around the screen's middle, 270.
    loadText(R"({"objects": [{"name": "Ground", "size": [1080, 1920], "image": {}, "children": [
      {"name": "Centred", "position": [0, 300], "size": [800, 300],
       "text": {"text": "WWWWWWWWWWWW\nWW", "fontSize": 48}},
      {"name": "Left", "position": [0, -300], "size": [800, 300],
       "text": {"text": "WWWWWWWWWWWW\nWW", "fontSize": 48, "align": "left"}}]}]})");
    std::string problem;
    ASSERT_TRUE(sdl::startDrawingLibraries(problem)) << problem;
    sdl::PainterOptions options;
    options.assetsDir = VEXA_ASSETS_DIR;
    sdl::OffscreenRenderer screen(540, 960, options, engine().log());
    screen.draw(engine());
    const RgbImage image = screen.pixels();

    // Centred texts lie from y 255 to 405 on screen (long line above 330, short below);
    // the left one from 555 to 705.
    const Ink centredLong = inkOf(image, 255, 330), centredShort = inkOf(image, 330, 405);
    const Ink leftLong = inkOf(image, 555, 630), leftShort = inkOf(image, 630, 705);
    ASSERT_GE(centredShort.right, 0);
    ASSERT_GE(leftShort.right, 0);
    EXPECT_NEAR(centredLong.centre(), 270, 3);
    EXPECT_NEAR(centredShort.centre(), 270, 3);
    EXPECT_GT(leftLong.right - leftLong.left, 3 * (leftShort.right - leftShort.left));
    EXPECT_NEAR(leftLong.left, 70, 4);
    EXPECT_NEAR(leftShort.left, leftLong.left, 2);
}

}  // namespace
}  // namespace vexa
