#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexa::draw {

// The text broken into lines no wider than `width`: at a space (which the break replaces),
// or between two characters of Japanese or Chinese, which leave no spaces between words, but
// not before closing punctuation nor after opening brackets or a dash. Each paragraph takes
// as few lines as filling them greedily would, and those lines are made of near-equal width,
// so no word is left alone on the last one. `measure` gives the drawn width of a line; a word
// wider than `width` stays whole on a line of its own. Breaks already in the text stay.
std::string withLineBreaks(std::string_view utf8, int width,
                           const std::function<int(std::string_view)>& measure);

}  // namespace vexa::draw
