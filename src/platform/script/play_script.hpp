#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/script/script_parser.hpp"

namespace vexa {

class Engine;

struct ScriptResult {
    int passed = 0;  // expectations that held
    int failed = 0;  // expectations that did not, actions that failed, malformed lines
    bool ok() const { return failed == 0; }
};

// What a run is given by the program that starts it.
struct ScriptOptions {
    const ScriptVerbs* verbs = nullptr;  // null: the platform's verbs alone
    ScreenshotWriter screenshots;        // empty: `screenshot` lines fail
};

// Plays a script against a running engine, writing failures, prints and the closing
// "N passed, N failed" line to `out`. A script with malformed lines reports them all and
// plays nothing. Sound and log windows start at the engine's launch.
ScriptResult runScript(Engine& engine, const PlayScript& script, std::ostream& out,
                       const ScriptOptions& options = {});
ScriptResult runScriptText(Engine& engine, std::string_view text, const std::string& file,
                           std::ostream& out, const ScriptOptions& options = {});
// An unreadable file is one failure.
ScriptResult runScriptFile(Engine& engine, const std::filesystem::path& file, std::ostream& out,
                           const ScriptOptions& options = {});

}  // namespace vexa
