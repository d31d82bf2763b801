#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexa::draw {

// The text broken into lines no wider than `width`: at a space (which the break replaces),
// or between two characters of Japanese or Chinese, which leave no spaces between words, but
// not before closing punctuation nor after opening brackets or a dash. Each paragraph takes
// as few lines as filling them greedily would, its lines as full as they go, but words move
// down so that none is left alone on a short last line. `measure` gives the drawn width of a line;
// a word wider than `width` stays whole on a line of its own. Breaks already in the text stay.
// `breakWidth`: what a line ended by a break must leave free, for a drawer that measures the
// break with the line (the last line of the text has no break).
std::string withLineBreaks(std::string_view utf8, int width,
                           const std::function<int(std::string_view)>& measure, int breakWidth = 0);

}  // namespace vexa::draw
