#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_verbs.hpp"

namespace vexa {

struct ScriptStep {
    int line;
    std::string verb;  // the verb's name, as ScriptVerbs knows it
    ScriptAction action;
};

struct ScriptError {
    int line;
    std::string message;
};

struct PlayScript {
    std::string file;  // as messages name it
    std::vector<ScriptStep> steps;
    std::vector<ScriptError> errors;  // malformed lines, in line order
};

// Reads every line with these verbs; malformed lines are collected in `errors` rather than
// thrown, so that a script with several typos reports them all at once. A UTF-8 byte-order
// mark at the start is skipped.
PlayScript parseScript(std::string_view text, std::string file, const ScriptVerbs& verbs);
// With the platform's verbs alone.
PlayScript parseScript(std::string_view text, std::string file);

}  // namespace vexa
