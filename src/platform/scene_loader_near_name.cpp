#include "platform/scene_loader_near_name.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace vexa {

namespace {

char folded(char ch) {
    return char(std::tolower(static_cast<unsigned char>(ch)));
}

// One edit in three letters of the shorter name, at least one: "Item6get1vexx" finds
// "Item6get1vexa", while "STAGE1" does not turn into "Save".
std::size_t tolerance(std::string_view a, std::string_view b) {
    return std::max<std::size_t>(1, std::min(a.size(), b.size()) / 3);
}

}  // namespace

std::size_t editDistance(std::string_view a, std::string_view b) {
    // Three rows of the optimal-string-alignment table.
    std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        last[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = folded(a[i - 1]) == folded(b[j - 1]);
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) &&
                folded(a[i - 2]) == folded(b[j - 1]))
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

void NearName::consider(std::string_view candidate) {
    if (candidate.empty() || candidate == wanted_) return;
    // Far longer or shorter names cannot be within reach; skip the table.
    const std::size_t gap = candidate.size() > wanted_.size() ? candidate.size() - wanted_.size()
                                                              : wanted_.size() - candidate.size();
    if (gap > tolerance(wanted_, candidate)) return;
    const std::size_t d = editDistance(wanted_, candidate);
    if (d > tolerance(wanted_, candidate)) return;
    if (best_.empty() || d < distance_) {
        best_ = std::string(candidate);
        distance_ = d;
    }
}

std::string NearName::suggestion() const {
    if (best_.empty()) return {};
    return "; did you mean \"" + best_ + "\"?";
}

}  // namespace vexa
