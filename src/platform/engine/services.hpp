#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/letterbox.hpp"
#include "platform/screen_share.hpp"

namespace vexa {

class Engine;
namespace draw {
class DrawList;
}

// What a front end lends the engine. Every part has a stand-in, so a headless engine needs
// none of them: addresses are only recorded, shares are kept, captures are plain frames.
struct EngineServices {
    // Opens an address the engine has already checked (http or https only).
    std::function<void(const std::string&)> addressOpener;
    std::unique_ptr<ShareSheet> shareSheet;        // default: RecordingShareSheet
    std::unique_ptr<ScreenCapture> screenCapture;  // default: BlankCapture

    // Draw-list hooks, run at the end of every build before the fader's cover: panels that
    // are no part of the scene tree (simulated ads), then pictures that the next frames may
    // show (front ends decode them ahead).
    std::function<void(Engine&, draw::DrawList&)> overlay;
    std::function<void(Engine&, draw::DrawList&)> lookahead;
    // Sees every press of the pointer first; true keeps it from the scene (something drawn
    // over the game, such as a full-screen ad, took it).
    std::function<bool(Engine&, draw::Point)> press;
    // Where the close button of what is drawn over the whole game is (a full-screen ad), in
    // design points, while one is up: Enter reaches it there, as a finger would.
    std::function<std::optional<draw::Point>(Engine&)> coverClose;

    // The game's own facts for the debug overlay (view, close-up, selection, flags), one
    // per line, appended to the text given; the game lends it, the platform knows no game.
    std::function<void(Engine&, std::string&)> designerFacts;
    // Takes what the game keeps across a reload in place outside the scene's objects (the
    // flags) and returns what puts it back once the reloaded scene has started.
    std::function<std::function<void()>(Engine&)> keepForReload;
    // Drop the front end's decoded pictures and sound clips, so that the next frames read
    // the files again (a hot reload after they changed on disk).
    std::function<void()> forgetPictures;
    std::function<void()> forgetClips;
};

// Whether an address may be handed to the platform: http or https, with no blanks or
// control characters, so that no setting can start a program.
bool isOpenableAddress(std::string_view address);

}  // namespace vexa
