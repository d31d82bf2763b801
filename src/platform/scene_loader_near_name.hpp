#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexa {

// Finds, among names offered one by one, the one a mistyped name most likely meant: the
// fewest single-letter edits (a swap of two neighbours counts as one), case ignored, and
// close enough to be a slip rather than another name.
class NearName {
public:
    explicit NearName(std::string_view wanted) : wanted_(wanted) {}

    void consider(std::string_view candidate);
    // `; did you mean "NAME"?`, or empty when nothing was near.
    std::string suggestion() const;
    const std::string& best() const { return best_; }

private:
    std::string wanted_;
    std::string best_;
    std::size_t distance_ = 0;
};

// The number of single-letter edits from `a` to `b` (insert, delete, replace, swap two
// neighbours), letters compared without case.
std::size_t editDistance(std::string_view a, std::string_view b);

}  // namespace vexa
