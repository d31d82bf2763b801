/*
 * Keeps the table of script verbs and matches a line's first words against it. add() fills the
 * table with unique names, find() picks the verb and tells where its arguments start, and
 * complaint() words the error when find() gives null. platform() hands out its shared table as
 * const, so further verbs go into a table of the caller's own.
 */
#include "platform/script/script_verbs.hpp"

#include <stdexcept>

namespace vexa {

namespace {

std::string firstWord(std::string_view name) {
    return std::string(name.substr(0, name.find(' ')));
}

}  // namespace

void ScriptVerbs::add(std::string name, std::string usage, ScriptVerbParser parse) {
    // Comparing the first and last space rejects three words: "expect view" has both at 6, "a b c"
    // has them at 1 and 3. In a one-word name both searches return npos.
    if (name.empty() || name.front() == ' ' || name.back() == ' ' ||
        name.find(' ') != name.rfind(' '))
        throw std::logic_error("a script verb is one or two words, not \"" + name + "\"");
    if (named(name)) throw std::logic_error("the script verb \"" + name + "\" is added twice");
    verbs_.push_back({std::move(name), std::move(usage), std::move(parse)});
}

// The pointer goes into verbs_, so a later add() may leave it dangling.
const ScriptVerb* ScriptVerbs::named(std::string_view name) const {
    for (const ScriptVerb& v : verbs_)
        if (v.name == name) return &v;
    return nullptr;
}

const ScriptVerb* ScriptVerbs::find(const std::vector<ScriptWord>& words,
                                    std::size_t& argsFrom) const {
    if (words.empty() || words[0].quoted) return nullptr;
    if (words.size() > 1 && !words[1].quoted) {
        if (const ScriptVerb* v = named(words[0].text + " " + words[1].text)) {
            argsFrom = 2;
            return v;
        }
    }
    argsFrom = 1;
    return named(words[0].text);
}

std::string ScriptVerbs::complaint(const std::vector<ScriptWord>& words) const {
    const std::string& command = words.at(0).text;
    if (words[0].quoted) return "a line starts with a command, found " + quoteWord(command);
    std::vector<const ScriptVerb*> family;
    for (const ScriptVerb& v : verbs_)
        if (firstWord(v.name) == command) family.push_back(&v);
    if (family.empty()) return "unknown command " + quoteWord(command);
    // A few usages read best in full; a long family as its second words.
    std::string text = "usage: ";
    if (family.size() <= 4) {
        for (std::size_t i = 0; i < family.size(); ++i)
            text += (i ? " | " : "") + family[i]->usage;
        return text;
    }
    text += command + " ";
    // find() would have matched a one-word verb, so each name here has a second word and substr
    // stays in range: for the command "expect", "expect view" gives "view".
    for (std::size_t i = 0; i < family.size(); ++i)
        text += (i ? "|" : "") + family[i]->name.substr(command.size() + 1);
    return text + " ...";
}

const ScriptVerbs& ScriptVerbs::platform() {
    static const ScriptVerbs verbs = [] {
        ScriptVerbs v;
        registerPlatformScriptVerbs(v);
        return v;
    }();
    return verbs;
}

}  // namespace vexa
