#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.hpp"
#include "platform/script/script_parser.hpp"

namespace vexa {

struct ScriptResult {
    int passed = 0;  // expectations that held
    int failed = 0;  // expectations that did not, actions that failed, malformed lines
    bool ok() const { return failed == 0; }
};

// Plays a script against a running engine, writing failures, prints and the closing
// "N passed, N failed" line to `out`. A script with malformed lines reports them all and
// plays nothing. Sound and log windows start at the engine's launch.
ScriptResult runScript(Engine& engine, const PlayScript& script, std::ostream& out);
ScriptResult runScriptText(Engine& engine, std::string_view text, const std::string& file,
                           std::ostream& out);
// An unreadable file is one failure.
ScriptResult runScriptFile(Engine& engine, const std::filesystem::path& file, std::ostream& out);

// Writes a picture of the current frame to a PNG file, or says why it cannot. The core draws
// nothing itself: a front end that can draw installs the writer, and without one the
// `screenshot` action fails. Returns the previous writer.
using ScreenshotWriter =
    std::function<bool(Engine&, const std::filesystem::path& file, std::string& problem)>;
ScreenshotWriter setScreenshotWriter(ScreenshotWriter writer);

// The view the room panel shows at this local position, if it rests on one.
std::optional<int> viewAt(const Vec3& panelPosition);

}  // namespace vexa
