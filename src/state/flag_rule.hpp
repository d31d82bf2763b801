#pragma once

#include <string>
#include <vector>

namespace vexa {

// A condition on the flags written as flag numbers separated by spaces, "!n" for a flag that
// must be clear: "103 !20". Scene data carries these (state pictures, the hint table).
struct FlagRule {
    std::vector<int> set, clear;

    // Throws DataError naming the rule and the word that is no flag number 0..255.
    static FlagRule parse(const std::string& text);
    bool holds(const std::vector<bool>& flags) const;
};

}  // namespace vexa
