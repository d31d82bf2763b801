#include "platform/script/play_script.hpp"

#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/engine.hpp"

namespace vexa {

ScriptResult runScript(Engine& engine, const PlayScript& script, std::ostream& out,
                       const ScriptOptions& options) {
    for (const ScriptError& e : script.errors)
        out << script.file << ":" << e.line << ": error: " << e.message << "\n";
    ScriptContext ctx(engine, script.file, out, options.screenshots);
    ctx.countFailures(int(script.errors.size()));
    if (script.errors.empty()) {
        for (const ScriptStep& s : script.steps) {
            ctx.setLine(s.line);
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
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ec)) {
        out << file.string() << ": error: cannot read the script\n0 passed, 1 failed\n";
        return {0, 1};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runScriptText(engine, text.str(), file.string(), out, options);
}

}  // namespace vexa
