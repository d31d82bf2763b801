/*
 * Lets the page run a parsed script one step at a time and read the outcome. load() parses the
 * text and makes the context, run() carries out a single step by its index, and report() joins the
 * collected output with the totals. Calling run() without a successful load does nothing but
 * return the failure count.
 */
#include "page_script.hpp"

#include <stdexcept>
#include <string>

#include "game_script_verbs.hpp"

namespace vexa::web {

bool PageScript::load(Engine& engine, std::string_view text, std::string file) {
    script_ = parseScript(text, std::move(file), gameScriptVerbs());
    out_.str({});
    for (const ScriptError& e : script_.errors)
        out_ << script_.file << ":" << e.line << ": error: " << e.message << "\n";
    // Dropped before the error check, so a script that fails to parse cannot run in the previous
    // one's context.
    context_.reset();
    if (!script_.errors.empty()) return false;
    context_ = std::make_unique<ScriptContext>(engine, script_.file, out_, ScreenshotWriter{});
    return true;
}

const std::string& PageScript::verb(int step) const {
    // The result is a reference, so an index out of range needs an empty string that outlives the
    // call.
    static const std::string none;
    return step >= 0 && step < steps() ? script_.steps[std::size_t(step)].verb : none;
}

int PageScript::line(int step) const {
    return step >= 0 && step < steps() ? script_.steps[std::size_t(step)].line : 0;
}

std::string PageScript::report() const {
    return out_.str() + std::to_string(context_ ? context_->passed() : 0) + " passed, " +
           std::to_string(failed()) + " failed\n";
}

int PageScript::run(int step) {
    if (!context_ || step < 0 || step >= steps()) return failed();
    const ScriptStep& s = script_.steps[std::size_t(step)];
    // Set before the action, so the context already knows the line when the step fails.
    context_->setLine(s.line);
    try {
        s.action(*context_);
    } catch (const std::exception& e) {
        // An exception counts as a failed step and goes no further, so the page can go on to the
        // next one.
        context_->fail("the step to run", std::string("an error: ") + e.what());
    }
    return failed();
}

}  // namespace vexa::web
