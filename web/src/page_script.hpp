#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/script/script_parser.hpp"

namespace vexa {
class Engine;
}

namespace vexa::web {

// A play script played step by step against the game the page runs, for the browser tests:
// the test does the steps that take the page's own time and input (`tap`, `wait`, `frames`)
// with real pointer events and animation frames, and the game does every other step here,
// its expectations reading the same windows of logs and sounds a whole run reads.
class PageScript {
public:
    // Reads the script; false, with the malformed lines in the report, when any is.
    bool load(Engine& engine, std::string_view text, std::string file);

    int steps() const { return int(script_.steps.size()); }
    // The step's verb ("tap", "expect view") and its line in the file; "" and 0 past the end.
    const std::string& verb(int step) const;
    int line(int step) const;
    // Plays a step in the game; the failures so far.
    int run(int step);
    int failed() const { return context_ ? context_->failed() : int(script_.errors.size()); }
    // The failures and prints so far, and the "N passed, N failed" line a whole run ends with.
    std::string report() const;

private:
    PlayScript script_;
    std::ostringstream out_;
    std::unique_ptr<ScriptContext> context_;
};

}  // namespace vexa::web
