// The designer's keys and the forgetting of pictures, under SDL's dummy drivers.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>

#include "platform/sdl/window.hpp"
#include "sdl_support.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

// Puts a window front end on the fixture's engine. frontEnd_ is null until open() is called, which
// lets a test prepare its scene and files first.
class DesignerTools : public test::EngineTest {
protected:
    // An ASSERT leaves only this function, not the test that called it, so callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE.
    void open() {
        sdl::WindowOptions options;
        options.width = 540;
        options.height = 960;
        options.limitFrameRate = false;
        options.painter.assetsDir = assets_.dir();
        std::string problem;
        frontEnd_ = sdl::WindowFrontEnd::open(engine(), options, problem);
        ASSERT_TRUE(frontEnd_) << problem;
    }
    // Only queues the key press; it takes effect in the next frame(). The window must be open,
    // because the event carries its id.
    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = frontEnd_->windowId();
        e.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // Declared before frontEnd_ and so destroyed after it: the front end is gone before its assets
    // folder is.
    test::TestAssets assets_;
    std::unique_ptr<sdl::WindowFrontEnd> frontEnd_;
};

TEST_F(DesignerTools, F1ShowsAndHidesTheOverlayAndF5ReloadsTheScene) {
    ASSERT_TRUE(engine().boot());
    ASSERT_NO_FATAL_FAILURE(open());
    key(SDLK_F1);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_TRUE(engine().designer().overlay);
    key(SDLK_F1);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_FALSE(engine().designer().overlay);

    // A reload leads back to the same scene, so the scene's name alone could not show it; the load
    // count can.
    const std::uint64_t loads = engine().loadCount();
    key(SDLK_F5);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(engine().loadCount(), loads + 1);
    EXPECT_EQ(engine().currentScene(), "boot");
}

TEST_F(DesignerTools, AForgottenPictureIsReadAgainFromItsFile) {
    ASSERT_NO_FATAL_FAILURE(open());
    sdl::PictureCache& pictures = frontEnd_->painter().pictures();
    EXPECT_EQ(pictures.get("late"), nullptr);  // not there yet, and remembered as missing
    assets_.picture("late", {10, 20, 30, 255}, 20, 10);
    // The file exists by now, but the miss is remembered until forgetAll().
    EXPECT_EQ(pictures.get("late"), nullptr);
    pictures.forgetAll();
    const sdl::PictureCache::Picture* late = pictures.get("late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->width, 20);

    assets_.picture("late", {10, 20, 30, 255}, 40, 10);  // redrawn wider
    // The pointer `late` is not used past this call; the picture is asked for again.
    pictures.forgetAll();
    EXPECT_EQ(pictures.count(), 0u);
    EXPECT_EQ(pictures.bytes(), 0u);
    EXPECT_EQ(pictures.get("late")->width, 40);
}

TEST_F(DesignerTools, ForgettingTheClipsStopsWhatPlaysAndTheNextPlayReadsTheFileAgain) {
    assets_.clip("hum");
    loadText(R"({"objects": [{"name": "Music", "sound": {"clip": "hum", "loop": true}}]})");
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(frontEnd_->audio().open());
    SceneObject& music = object("Music");
    music.sound->play();
    ASSERT_TRUE(frontEnd_->frame());
    ASSERT_GE(frontEnd_->audio().channelOf(music.id()), 0);

    frontEnd_->audio().forgetClips();
    EXPECT_EQ(frontEnd_->audio().channelOf(music.id()), -1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    // With the file gone, a clip still kept in memory would play without a word. The one "not
    // found" line proves that the file was looked for again.
    std::filesystem::remove(assets_.dir() / "sounds" / "hum.wav");
    music.sound->play();
    ASSERT_TRUE(frontEnd_->frame());
    int gone = 0;
    for (const LogLine& line : engine().log().lines())
        if (line.text.find("sound clip \"hum\" not found") != std::string::npos) ++gone;
    EXPECT_EQ(gone, 1);
}

}  // namespace
}  // namespace vexa
