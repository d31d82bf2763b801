/*
 * Turns a text condition into two lists of flag numbers and tests them against the flag table. The
 * range is checked while parsing, so the test indexes the table without a check and needs at least
 * flag::kCount entries in it.
 */
#include "state/flag_rule.hpp"

#include <charconv>
#include <sstream>

#include "platform/handles.hpp"
#include "state/flag_index.hpp"

namespace vexa {

namespace {

int flagNumber(std::string_view word, const std::string& rule) {
    int n = -1;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    // The end check refuses leftovers: "12a" fails although 12 was read from it. A lone "!" leaves
    // an empty word, which fails as well.
    if (ec != std::errc{} || end != word.data() + word.size() || n < 0 || n >= flag::kCount)
        throw DataError("rule \"" + rule + "\": \"" + std::string(word) +
                        "\" is not a flag number 0..255 (\"!n\" for a clear flag)");
    return n;
}

}  // namespace

FlagRule FlagRule::parse(const std::string& text) {
    FlagRule rule;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.starts_with('!'))
            rule.clear.push_back(flagNumber(std::string_view(word).substr(1), text));
        else
            rule.set.push_back(flagNumber(word, text));
    }
    return rule;
}

bool FlagRule::holds(const std::vector<bool>& flags) const {
    for (int f : set)
        if (!flags[std::size_t(f)]) return false;
    for (int f : clear)
        if (flags[std::size_t(f)]) return false;
    // Empty text parses to two empty lists, and such a rule holds whatever the flags are.
    return true;
}

}  // namespace vexa
