// Pictures decoded at the size they are drawn, ahead on a thread of their own, within a
// budget that follows the screen.

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/log.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/picture_cache.hpp"
#include "platform/sdl/picture_decoder.hpp"
#include "sdl_support.hpp"

namespace vexa {
namespace {

using draw::Color;
using sdl::PixelSize;

constexpr std::size_t kFullScreen = std::size_t(1080) * 1920 * 4;

class PictureCacheTest : public ::testing::Test {
protected:
    PictureCacheTest() {
        log_.setQuiet(true);
        std::string problem;
        EXPECT_TRUE(sdl::startDrawingLibraries(problem)) << problem;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_XRGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~PictureCacheTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    std::filesystem::path pictures() const { return assets_.dir() / "pictures"; }

    void svg(const std::string& name, const std::string& sizeAttributes,
             const std::string& fill = "#10c020") {
        std::ofstream(pictures() / (name + ".svg"))
            << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
            << sizeAttributes
            << ">\n  <rect x=\"0\" y=\"0\" width=\"100000\" height=\"100000\" fill=\"" << fill
            << "\"/>\n</svg>\n";
    }

    // What the picture shows at its middle, drawn on the 64 x 64 target.
    Color middleOf(const sdl::PictureCache::Picture& p) {
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, p.texture, nullptr, nullptr);
        Uint8 rgb[4] = {};
        const SDL_Rect r{32, 32, 1, 1};
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGB24, rgb, 4);
        return {rgb[0], rgb[1], rgb[2], 255};
    }

    test::TestAssets assets_;
    Log log_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(PictureCacheTest, AFilesOwnSizeIsReadFromItsFirstBytes) {
    svg("plain", "width=\"1080\" height=\"1920\"");
    svg("pixels", "width=\"160px\" height=\"90px\"");
    svg("box", "viewBox=\"0 0 540 960\"");
    svg("percent", "width=\"100%\" height=\"100%\" viewBox=\"0,0,300,200\"");
    assets_.picture("bitmap", {1, 2, 3}, 300, 200);
    std::ofstream(pictures() / "broken.png") << "not a picture";
    struct Case {
        const char* file;
        PixelSize size;
    };
    const Case cases[] = {
        {"plain.svg", {1080, 1920}}, {"pixels.svg", {160, 90}},  {"box.svg", {540, 960}},
        {"percent.svg", {300, 200}}, {"bitmap.png", {300, 200}}, {"broken.png", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const PixelSize size = sdl::pictureFileSize(pictures() / c.file);
        EXPECT_EQ(size.width, c.size.width);
        EXPECT_EQ(size.height, c.size.height);
    }
}

// A 1080 x 1920 picture in a window showing the design at half size is held at 540 x 960,
// whether an SVG rasterised at that size or a PNG scaled once; a bitmap is never enlarged.
TEST_F(PictureCacheTest, PicturesAreDecodedAtTheSizeTheyAreDrawn) {
    svg("vector", "width=\"1080\" height=\"1920\"");
    assets_.picture("bitmap", {200, 40, 90}, 1080, 1920);
    assets_.picture("small", {200, 40, 90}, 100, 100);
    sdl::PictureCache cache(renderer_, pictures(), log_, 0);
    cache.setScale(0.5f, kFullScreen / 4);
    EXPECT_EQ(cache.budget(), sdl::PictureCache::kScreensHeld * kFullScreen / 4);
    struct Case {
        const char* name;
        PixelSize drawn;
        PixelSize held;
        Color middle;
    };
    const Case cases[] = {
        {"vector", {}, {540, 960}, {16, 192, 32, 255}},
        {"bitmap", {}, {540, 960}, {200, 40, 90, 255}},
        {"vector", {270, 480}, {540, 960}, {16, 192, 32, 255}},  // held already
        {"small", {300, 300}, {100, 100}, {200, 40, 90, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sdl::PictureCache::Picture* p = cache.get(c.name, c.drawn);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, c.held.width);
        EXPECT_EQ(p->height, c.held.height);
        EXPECT_EQ(middleOf(*p), c.middle) << test::describe(middleOf(*p));
    }
    EXPECT_EQ(cache.bytes(), 2 * kFullScreen / 4 + 100 * 100 * 4);

    // The window resized to a quarter: pictures follow at their new size.
    cache.setScale(0.25f, kFullScreen / 16);
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.get("vector")->width, 270);
    EXPECT_EQ(cache.get("bitmap")->height, 480);
}

TEST_F(PictureCacheTest, PicturesAskedForAheadAreDecodedOffTheFrameWithinTheBudget) {
    for (const char* name : {"a", "b", "c"})
        svg(name, "width=\"1080\" height=\"1920\"");
    // Room for two of them at the half size.
    sdl::PictureCache cache(renderer_, pictures(), log_, 2 * kFullScreen / 4);
    cache.setScale(0.5f, kFullScreen / 4);
    EXPECT_TRUE(cache.prefetch("a"));
    EXPECT_TRUE(cache.prefetch("b"));
    EXPECT_FALSE(cache.prefetch("a"));  // asked for already
    cache.finishAhead();
    EXPECT_TRUE(cache.holds("a"));
    EXPECT_TRUE(cache.holds("b"));
    EXPECT_EQ(cache.decodes(), 2u);
    EXPECT_EQ(cache.decodesInFrame(), 0u);
    ASSERT_TRUE(cache.get("a"));
    EXPECT_EQ(cache.decodesInFrame(), 0u);

    // Both kept by this frame: no room for a third, which is not decoded for nothing.
    EXPECT_FALSE(cache.prefetch("b"));
    EXPECT_FALSE(cache.prefetch("c"));
    EXPECT_EQ(cache.pendingCount(), 0u);
    // In the next frame "b" is no longer needed and makes room.
    cache.beginFrame();
    EXPECT_FALSE(cache.prefetch("a"));
    EXPECT_TRUE(cache.prefetch("c"));
    cache.finishAhead();
    EXPECT_TRUE(cache.holds("a"));
    EXPECT_FALSE(cache.holds("b"));
    EXPECT_TRUE(cache.holds("c"));
    EXPECT_LE(cache.bytes(), cache.budget());
}

TEST_F(PictureCacheTest, AFrameNeedingAPictureInHandWaitsForItAndABrokenOneIsLoggedOnce) {
    svg("wanted", "width=\"1080\" height=\"1920\"");
    std::ofstream(pictures() / "broken.svg") << "<svg nothing here";
    sdl::PictureCache cache(renderer_, pictures(), log_, 0);
    cache.setScale(0.5f, kFullScreen / 4);
    ASSERT_TRUE(cache.prefetch("wanted"));
    const sdl::PictureCache::Picture* p = cache.get("wanted");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 540);
    EXPECT_EQ(cache.decodes(), 1u);
    EXPECT_EQ(cache.pendingCount(), 0u);

    cache.prefetch("broken");
    cache.finishAhead();
    EXPECT_EQ(cache.get("broken"), nullptr);
    EXPECT_EQ(cache.get("broken"), nullptr);
    int lines = 0;
    for (const LogLine& line : log_.lines())
        if (line.text.find("broken.svg") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// A picture that takes long to decode is decoded on the decoding thread even when the frame
// needs it now, and the frame's wait keeps taking in the window's events meanwhile.
TEST_F(PictureCacheTest, AFrameWaitingForALargePictureStaysResponsive) {
    std::string big(300 * 1024, ' ');  // over the size that counts as slow, still one rect
    std::ofstream(pictures() / "large.svg")
        << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" "
           "height=\"1920\">\n"
        << big;
    {
        std::ofstream out(pictures() / "large.svg", std::ios::app);
        for (int i = 0; i < 20000; ++i)
            out << "<rect x=\"" << i % 1000 << "\" y=\"" << i / 10 % 1900
                << "\" width=\"40\" height=\"40\" fill=\"#10c020\"/>\n";
        out << "</svg>\n";
    }
    sdl::PictureCache cache(renderer_, pictures(), log_, 0);
    int pumps = 0;
    cache.setWhileWaiting([&] { ++pumps; });
    ASSERT_TRUE(cache.get("large", {1080, 1920}));
    EXPECT_GT(pumps, 0);
}

// Files changed on disk while a picture was being decoded ahead: the next frame draws the
// new file, not the decode of the old one still waiting to be taken.
TEST_F(PictureCacheTest, APictureDecodedBeforeItsFileChangedIsNeverShownAfterwards) {
    svg("view", "width=\"64\" height=\"64\"", "#c01010");
    std::atomic<int> decoded = 0;
    sdl::PictureCache cache(renderer_, pictures(), log_, 0, [&] { ++decoded; });
    cache.setScale(1, 64 * 64 * 4);
    ASSERT_TRUE(cache.prefetch("view"));
    for (int i = 0; i < 500 && decoded == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(decoded, 1);

    svg("view", "width=\"64\" height=\"64\"", "#10c020");
    cache.forgetAll();
    ASSERT_TRUE(cache.prefetch("view"));  // asked for again, and drawn before it is taken
    const sdl::PictureCache::Picture* p = cache.get("view");
    ASSERT_TRUE(p);
    EXPECT_EQ(middleOf(*p), (Color{16, 192, 32, 255})) << test::describe(middleOf(*p));
}

}  // namespace
}  // namespace vexa
