#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexa::draw {

// The text with a line break put wherever a line would grow wider than `width`: at a space
// (which the break replaces), or between two characters of Japanese or Chinese, which leave
// no spaces between words, but not before closing punctuation nor after opening brackets.
// `measure` gives the drawn width of a line; a word wider than `width` stays whole on a line
// of its own. Breaks already in the text stay.
std::string withLineBreaks(std::string_view utf8, int width,
                           const std::function<int(std::string_view)>& measure);

// Whether the text holds Japanese or Chinese characters, which need breaks between them.
bool hasWideCharacters(std::string_view utf8);

}  // namespace vexa::draw
