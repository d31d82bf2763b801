/*
 * Joins an engine to SDL: either it plays in a window until that closes, or it only sets up
 * drawing off screen for captures. runWindow does both, reading the window's size and the speech
 * setting from the engine's store and writing the window's state back after the last frame. While
 * the loop runs, the engine's services hold callbacks into the window's painter and audio.
 */
#include <cstdio>

#include "front_end.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/desktop.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/speech/speech.hpp"
#include "platform/sdl/window.hpp"
#include "platform/sdl/window_icon.hpp"
#include "platform/sdl/window_mode.hpp"

namespace vexa::app {

namespace {
// Bounds the off-screen painter only; runWindow leaves the budget of the window's own painter at
// its default.
constexpr std::size_t kPictureBudget = 48 * sdl::kMiB;
}

bool displayAvailable(std::string& why) {
    return sdl::displayAvailable(why);
}

ScreenshotWriter installDrawing(Engine& engine, const FrontEndOptions& options) {
    sdl::PainterOptions painter;
    painter.assetsDir = options.assets;
    painter.pictureBudget = kPictureBudget;
    engine.setScreenCapture(std::make_unique<sdl::SdlScreenCapture>(painter, engine.log()));
    return sdl::pngScreenshotWriter();
}

int runWindow(Engine& engine, const FrontEndOptions& options, const WindowHooks& hooks) {
    // Called for the capture it installs; the screenshot writer it returns is for scripts and is
    // dropped here.
    installDrawing(engine, options);
    sdl::useDesktopServices(engine, options.dataDir / "shared");
    sdl::WindowOptions window;
    window.painter.assetsDir = options.assets;
    const sdl::RememberedWindow last = sdl::readRememberedWindow(engine.store());
    window.width = last.width;
    window.height = last.height;
    window.fullscreen = last.fullscreen;
    std::string problem;
    auto frontEnd = sdl::WindowFrontEnd::open(engine, window, problem);
    if (!frontEnd) {
        std::fprintf(stderr, "vexa: %s\n", problem.c_str());
        return 1;
    }
    sdl::setWindowIcon(frontEnd->window(), options.assets / "pictures", engine.log());
    // A reload after files changed on disk reads pictures and clips again.
    engine.services().forgetPictures = [&] {
        frontEnd->painter().pictures().forgetAll();
        // The capture has a painter of its own, so its pictures must be forgotten as well as the
        // window's. Its type is tested at the time of the call, and any other kind of capture is
        // left alone.
        if (auto* capture = dynamic_cast<sdl::SdlScreenCapture*>(&engine.screenCapture()))
            capture->forgetPictures();
    };
    engine.services().forgetClips = [&] { frontEnd->audio().forgetClips(); };
    // Speech follows the command line, else what the last run kept.
    if (options.speak)
        if (auto why = sdl::writeSpeechSetting(engine.store(), *options.speak))
            engine.log().error("whether the window speaks is not kept for the next run: " + *why);
    // The option is consulted before the store, so --speak takes effect in this run even when it
    // could not be saved.
    if (options.speak.value_or(sdl::readSpeechSetting(engine.store())))
        engine.focus().setAnnouncer(sdl::openSpeech(engine.log(), engine.platform().language));
    // Runs after the capture, desktop services and announcer are in place, so the first scene
    // already has them.
    if (hooks.start) hooks.start();
    while (frontEnd->frame())
        if (hooks.afterFrame) hooks.afterFrame();
    // Both callbacks refer to the local `frontEnd`, while the engine outlives this function; they
    // must be cleared before it is destroyed.
    engine.services().forgetPictures = nullptr;
    engine.services().forgetClips = nullptr;
    if (auto why = sdl::writeRememberedWindow(engine.store(), frontEnd->mode().remembered()))
        engine.log().error("the window's size is not kept for the next run: " + *why);
    return 0;
}

}  // namespace vexa::app
