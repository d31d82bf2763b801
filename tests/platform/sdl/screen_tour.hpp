#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/call_arg.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/audio.hpp"
#include "platform/sdl/offscreen.hpp"

namespace vexa::test {

// The off-screen renderer that tours draw with, and the log its painter writes to. It
// outlives the engines of one test, so that each picture is decoded once for all of them.
class TourCanvas {
public:
    TourCanvas(const std::filesystem::path& assetsDir, int width, int height);
    Log& log() { return log_; }
    sdl::OffscreenRenderer& renderer() { return renderer_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

private:
    std::filesystem::path assetsDir_;
    Log log_;
    sdl::OffscreenRenderer renderer_;
};

// Walks a game through its screens and draws each one on a canvas, with the front end's
// painter and sound player, keeping every log line that tells of a missing or unreadable
// picture or clip together with the screen it came on.
class ScreenTour {
public:
    // The engine should have been made with the canvas's assets folder.
    ScreenTour(Engine& engine, TourCanvas& canvas);

    Engine& engine() { return engine_; }
    sdl::OffscreenRenderer& renderer() { return canvas_.renderer(); }

    // Runs the given seconds of frames (none for 0), lets the sound catch up and draws;
    // `what` names the screen in complaints.
    void look(std::string_view what, double seconds = 0);
    // Calls an operation of the first active component of a class; a class or component
    // that is not there is a complaint, since the tour then cannot show what it meant to.
    bool call(std::string_view cls, std::string_view op, const CallArg& arg = {});
    Component* find(std::string_view cls);

    const std::vector<std::string>& complaints() const { return complaints_; }
    int looks() const { return looks_; }

private:
    Engine& engine_;
    TourCanvas& canvas_;
    sdl::SdlAudio audio_;
    std::size_t engineMark_ = 0;
    std::size_t canvasMark_ = 0;
    std::vector<std::string> complaints_;
    int looks_ = 0;
};

// What a tour saw: the complaints of its looks, and how many screens it drew.
struct TourResult {
    std::vector<std::string> complaints;
    int looks = 0;
};

// An engine for a tour: the assets folder's scenes, an in-memory store, a quiet log.
EngineConfig tourEngineConfig(const std::filesystem::path& assetsDir);

// Every scene of the catalog loaded in turn and drawn: the tour of any assets folder.
TourResult tourEveryScene(const std::filesystem::path& assetsDir, int width, int height);

// The bundled game from launch to both endings: the boot screen, the splash, the title and
// its dialogs, the play scene's windows and menu panels, all 210 views and 41 close-ups,
// the bar with every icon and selection frame, every keypad key and every value of every
// dial, the timed sequence, both ending screens, and both walkthroughs played with a look
// after every step (every state on the way: items taken, containers opened, second forms
// in the bar).
TourResult tourBundledGame(const std::filesystem::path& assetsDir, int width, int height);

// From launch to the title with its cover lifted; then a new game with its story and
// how-to-play windows closed, on view 1.
void launchToTitle(ScreenTour& tour);
void titleToRoom(ScreenTour& tour);

}  // namespace vexa::test
