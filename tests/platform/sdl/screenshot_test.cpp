/*
 * Checks the script's screenshot step from script text to finished PNG, then its error messages,
 * and separately that the fonts found for the bundled assets cover the game's texts. The fixture
 * runs short scripts against a small room scene and keeps what they print, so a test can look at
 * the result, the output and the file.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sstream>

#include "game_script_verbs.hpp"
#include "platform/script/play_script.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/offscreen.hpp"
#include "sdl_support.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class ScreenshotAction : public test::EngineTest {
protected:
    ScreenshotAction() {
        loadText(test::roomScene(3));
        engine().runFrame();
    }
    // Clears the output first, so out_ holds the latest run only. Left out, the writer is empty,
    // and the step has nothing to write a file with.
    ScriptResult play(const std::string& text, ScreenshotWriter writer = {}) {
        out_.str("");
        return runScriptText(engine(), text, "test.play", out_,
                             {&gameScriptVerbs(), std::move(writer)});
    }

    test::TestAssets assets_;
    std::ostringstream out_;
};

TEST_F(ScreenshotAction, WritesAPngOfTheScreensSizeShowingTheFrame) {
    sdl::PainterOptions options;
    options.assetsDir = assets_.dir();
    engine().setScreenCapture(std::make_unique<sdl::SdlScreenCapture>(options, engine().log()));
    // Set before the script runs, since the picture is expected to take its size from the
    // platform's screen.
    engine().platform().screenWidth = 540;
    engine().platform().screenHeight = 960;
    const auto file = assets_.dir() / "shots" / "two.png";

    const ScriptResult result = play("call MovesVexa.STAGE002\nscreenshot " + file.string() + "\n",
                                     sdl::pngScreenshotWriter());
    EXPECT_TRUE(result.ok()) << out_.str();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted to a known layout of three bytes a pixel, whatever format the PNG was loaded in.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    EXPECT_EQ(rgb->w, 540);
    EXPECT_EQ(rgb->h, 960);
    // The pixel at x 50, y 200. Rows are stepped by pitch, not by width times 3, as SDL may pad
    // them.
    const auto* p = static_cast<const Uint8*>(rgb->pixels) + 200 * rgb->pitch + 50 * 3;
    // The test adds no picture for view 2, so its placeholder colour shows that the call took
    // effect before the capture.
    EXPECT_EQ((draw::Color{p[0], p[1], p[2], 255}), sdl::placeholderColor("view002"));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
}

TEST_F(ScreenshotAction, FailsPlainlyWithoutADrawingFrontEndAndNeedsAPngName) {
    ScriptResult result = play("screenshot shot.png\n");
    EXPECT_EQ(result.failed, 1);
    EXPECT_NE(out_.str().find("test.play:1: expected a screenshot written to shot.png, found no "
                              "drawing front end"),
              std::string::npos)
        << out_.str();

    // Both lines are counted as failed, so a bad step does not stop the ones after it.
    result = play("screenshot shot.jpg\nscreenshot\n");
    EXPECT_EQ(result.failed, 2);
    EXPECT_NE(out_.str().find("test.play:1: error: a screenshot is a .png file"), std::string::npos)
        << out_.str();
    EXPECT_NE(out_.str().find("test.play:2: error: usage: screenshot FILE.png"), std::string::npos)
        << out_.str();
}

TEST(Fonts, LatinAndJapaneseTextsHaveGlyphs) {
    std::string problem;
    ASSERT_TRUE(sdl::startDrawingLibraries(problem)) << problem;
    Log log;
    log.setQuiet(true);
    sdl::Fonts fonts(sdl::fontCandidates(VEXA_ASSETS_DIR), log);
    ASSERT_FALSE(fonts.empty());
    EXPECT_TRUE(fonts.covers("Ending 1 - Vexa"));
    EXPECT_TRUE(fonts.covers("はじめから・つづきから　脱出成功！"));
    EXPECT_NE(fonts.fontFor("つづきから", 32), nullptr);
    // Finding and opening fonts must also have logged nothing.
    EXPECT_EQ(log.lines().size(), 0u);
}

}  // namespace
}  // namespace vexa
