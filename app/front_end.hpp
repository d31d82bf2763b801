#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/script/script_verbs.hpp"

namespace vexa {
class Engine;
}

// What the executable needs of its front end. The build links one of two: the desktop
// front end (SDL) or the headless one, which has no window and draws nothing.
namespace vexa::app {

struct FrontEndOptions {
    std::filesystem::path assets;
    std::filesystem::path dataDir;
    std::optional<bool> speak;  // --speak, --no-speak; else as the last run kept it
};

struct WindowHooks {
    std::function<void()> start;       // once the window is open: boot and the first scene
    std::function<void()> afterFrame;  // after every frame
};

// Whether a window can be opened here; `why` says why not.
bool displayAvailable(std::string& why);

// Makes screen captures (the game's share) draw the frame for real where this front end
// can, and returns the writer for scripts' screenshots: empty when it cannot draw.
ScreenshotWriter installDrawing(Engine& engine, const FrontEndOptions& options);

// Plays in a window until it is closed, with the desktop's handlers for addresses and
// shares. Returns the process's exit code; one line on stderr when no window opens.
int runWindow(Engine& engine, const FrontEndOptions& options, const WindowHooks& hooks);

}  // namespace vexa::app
