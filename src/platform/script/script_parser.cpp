/*
 * Turns script text into steps that are ready to run. Each line goes through the control byte
 * check, the word splitter, the verb lookup and the verb's own parser; a DataError from one of
 * them becomes an entry in the error list, and reading goes on with the next line. The engine is
 * not touched until the steps are played.
 */
#include "platform/script/script_parser.hpp"

#include <cstdio>

#include "platform/handles.hpp"

namespace vexa {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Control bytes are a corrupt or binary file; tab and CR are blanks, LF ends the line.
void rejectControlBytes(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", byte);
            throw DataError("a control byte " + std::string(hex) + " at column " +
                            std::to_string(i + 1));
        }
    }
}

ScriptStep parseLine(std::string_view line, int number, const ScriptVerbs& verbs) {
    rejectControlBytes(line);
    const std::vector<ScriptWord> words = splitScriptLine(line);
    // Blank and comment-only lines give a step with an empty action, which parseScript drops.
    if (words.empty()) return {number, {}, {}};
    std::size_t from = 0;
    const ScriptVerb* verb = verbs.find(words, from);
    if (!verb) throw DataError(verbs.complaint(words));
    return {number, verb->name, verb->parse(ScriptArgs(words, from, verb->usage))};
}

}  // namespace

PlayScript parseScript(std::string_view text, std::string file, const ScriptVerbs& verbs) {
    PlayScript script;
    script.file = std::move(file);
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        try {
            ScriptStep step = parseLine(line, number, verbs);
            if (step.action) script.steps.push_back(std::move(step));
        } catch (const DataError& e) {
            script.errors.push_back({number, e.what()});
        }
    }
    return script;
}

PlayScript parseScript(std::string_view text, std::string file) {
    return parseScript(text, std::move(file), ScriptVerbs::platform());
}

}  // namespace vexa
