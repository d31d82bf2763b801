/*
 * Plays scripts against an engine and reports the outcome both as text and as counts. Control
 * narrows from file to text to parsed steps: runScriptFile reads the bytes, runScriptText parses
 * them with the chosen verbs, and runScript executes the steps in order. One ScriptContext serves
 * the whole run, so counts and check windows carry over from step to step.
 */
#include "platform/script/play_script.hpp"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "platform/engine.hpp"
#include "platform/png_file.hpp"

namespace vexa {

ScriptResult runScript(Engine& engine, const PlayScript& script, std::ostream& out,
                       const ScriptOptions& options) {
    for (const ScriptError& e : script.errors)
        out << script.file << ":" << e.line << ": error: " << e.message << "\n";
    ScriptContext ctx(engine, script.file, out, options.screenshots);
    // Malformed lines count as failures, so ok() is false even though no step plays.
    ctx.countFailures(int(script.errors.size()));
    if (script.errors.empty()) {
        for (const ScriptStep& s : script.steps) {
            ctx.setLine(s.line);
            // An action that throws costs one failure at its line, and the steps after it still
            // play.
            try {
                s.action(ctx);
            } catch (const std::exception& e) {
                ctx.fail("the step to run", std::string("an error: ") + e.what());
            }
        }
    }
    out << ctx.passed() << " passed, " << ctx.failed() << " failed\n";
    return {ctx.passed(), ctx.failed()};
}

ScriptResult runScriptText(Engine& engine, std::string_view text, const std::string& file,
                           std::ostream& out, const ScriptOptions& options) {
    const ScriptVerbs& verbs = options.verbs ? *options.verbs : ScriptVerbs::platform();
    return runScript(engine, parseScript(text, file, verbs), out, options);
}

ScriptResult runScriptFile(Engine& engine, const std::filesystem::path& file, std::ostream& out,
                           const ScriptOptions& options) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readFileBytes(file);
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // Keeps only the part after the last ": ", so "open: a.txt: denied" is reported as
        // "denied"; a message without one adds nothing.
        const auto colon = what.rfind(": ");
        out << file.string() << ": error: cannot read the script"
            << (colon == std::string::npos ? "" : " (" + what.substr(colon + 2) + ")")
            << "\n0 passed, 1 failed\n";
        return {0, 1};
    }
    return runScriptText(engine, std::string(bytes.begin(), bytes.end()), file.string(), out,
                         options);
}

}  // namespace vexa
