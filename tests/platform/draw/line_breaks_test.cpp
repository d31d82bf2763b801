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

TEST(LineBreaks, AsFewLinesAsGreedyFillingAsFullAsTheyGoButNoShortWordLeftAlone) {
    // clang-format off
    struct Case {
        const char* text;
        int width;
        const char* lines;
    } cases[] = {
        {"fits", 10, "fits"},
        {"fits on one line", 16, "fits on one line"},
        {"one two three four five six", 24, "one two three four\nfive six"},  // not "… five\nsix"
        {"aaaaaaaaaa bb cc dd ee ff gg hh", 10, "aaaaaaaaaa\nbb cc dd\nee ff\ngg hh"},  // not "…\nhh"
        {"Thank you. — Genzo", 12, "Thank you.\n— Genzo"},     // the dash stays with the name
        {"あいうえおかきくけ", 4, "あいうえ\nおかき\nくけ"},      // not 4, 4, 1
        {"あいうえおかきくけこ", 4, "あいうえ\nおかきく\nけこ"},
        {"あいう。えお", 3, "あい\nう。\nえお"},                 // no line starts with 。
        {"あいうえ「お", 5, "あいう\nえ「お"},                   // no line ends with 「
        {"鍵は 3 と 7", 4, "鍵は 3\nと 7"},
        {"한국어 문장은 띄어 씁니다", 11, "한국어 문장은\n띄어 씁니다"},
        {"abcdefghijkl mn", 5, "abcdefghijkl\nmn"},              // a long word stays whole
        {"abcdefghijkl", 5, "abcdefghijkl"},
        {"ab\ncd ef", 4, "ab\ncd\nef"},                          // breaks in the text stay
        {"one two three four five six\n\n— Genzo", 24, "one two three four\nfive six\n\n— Genzo"},
        {"abc def ", 4, "abc\ndef "},                             // no empty line for a space
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(withLineBreaks(c.text, c.width, characters), c.lines) << c.text;
}

TEST(LineBreaks, ALineEndedByABreakLeavesTheBreaksWidthFreeButTheLastLineNeedNot) {
    EXPECT_EQ(withLineBreaks("abcd efg", 8, characters, 1), "abcd efg");
    EXPECT_EQ(withLineBreaks("abcd efg hi", 8, characters, 1),
              "abcd\nefg hi");  // "abcd efg" and its break take 9
    EXPECT_EQ(withLineBreaks("abcd efgh\nij", 9, characters, 1), "abcd\nefgh\nij");
}

}  // namespace
}  // namespace vexa::draw
