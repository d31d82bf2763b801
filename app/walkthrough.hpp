#pragma once

#include <filesystem>
#include <string>

#include "platform/script/script_verbs.hpp"

namespace vexa {
class Engine;
}

namespace vexa::app {

// From boot through the title into the game, to an ending and back to the title.
inline constexpr const char* kWalkthrough = "boot_to_ending.play";

// Plays the walkthrough from boot. With a writer, a screenshot follows every step that
// checks a scene, a view or a position (windows sliding in and out). Ends with a sentence
// saying how far it got. Returns the exit code.
int runWalkthrough(Engine& engine, const ScriptVerbs& verbs, const ScreenshotWriter& writer,
                   const std::filesystem::path& assets, const std::filesystem::path& screenshotDir);

// "The walkthrough reached the first ending: 30 checks passed", or why it did not.
std::string walkthroughSentence(int ending, int passed, int failed);

}  // namespace vexa::app
