#pragma once

#include <filesystem>

#include "platform/script/script_verbs.hpp"

namespace vexa {
class Engine;
}

namespace vexa::app {

// From boot through the title into the game, to an ending and back to the title.
inline constexpr const char* kWalkthrough = "boot_to_ending.play";

// Plays the walkthrough from boot. With a writer, a screenshot follows every step that
// checks a scene, a view or a position (windows sliding in and out). Returns the exit code.
int runWalkthrough(Engine& engine, const ScriptVerbs& verbs, const ScreenshotWriter& writer,
                   const std::filesystem::path& screenshotDir);

}  // namespace vexa::app
