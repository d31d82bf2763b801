#include "platform/draw/line_breaks.hpp"

#include <gtest/gtest.h>

namespace vexa::draw {
namespace {

// Every character one unit wide, as a fixed-width font would draw it.
int characters(std::string_view s) {
    int n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return n;
}

TEST(LineBreaks, BreakAtSpacesOrBetweenJapaneseCharactersButNotBeforeClosingMarks) {
    // clang-format off
    struct Case {
        const char* text;
        int width;
        const char* lines;
    } cases[] = {
        {"the quick brown fox", 10, "the quick\nbrown fox"},
        {"fits", 10, "fits"},
        {"あいうえおかきくけこ", 4, "あいうえ\nおかきく\nけこ"},
        {"あいう。えお", 3, "あい\nう。え\nお"},      // no line starts with 。
        {"あいう「え", 4, "あいう\n「え"},              // no line ends with 「
        {"abcdefghijkl mn", 5, "abcdefghijkl\nmn"},  // a long word stays whole
        {"ab\ncd ef", 4, "ab\ncd\nef"},              // breaks in the text stay
        {"鍵は 3 と 7", 4, "鍵は 3\nと 7"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(withLineBreaks(c.text, c.width, characters), c.lines) << c.text;
    // Only such texts get breaks of ours; the others are left to the font library.
    EXPECT_TRUE(hasWideCharacters("鍵は 3 と 7"));
    EXPECT_FALSE(hasWideCharacters("the quick brown fox — Genzo"));
}

}  // namespace
}  // namespace vexa::draw
