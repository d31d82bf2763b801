/*
 * Pins down which texts parseDouble accepts and which it refuses, and what happens to the output
 * argument in both cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/number_text.hpp"

namespace {

TEST(ParseDouble, ReadsWhatFromCharsReads) {
    const struct {
        const char* text;
        double value;
    } good[] = {{"0", 0}, {"-1.5", -1.5}, {"2e3", 2000}, {".5", 0.5}, {"7.", 7}, {"1E-2", 0.01}};
    for (const auto& g : good) {
        // No row expects -99, so a parse that reports success without writing its result fails.
        double v = -99;
        EXPECT_TRUE(vexa::parseDouble(g.text, v)) << g.text;
        EXPECT_DOUBLE_EQ(v, g.value) << g.text;
    }
    double inf = 0;
    EXPECT_TRUE(vexa::parseDouble("inf", inf));
    EXPECT_TRUE(std::isinf(inf));
}

TEST(ParseDouble, RefusesWhatFromCharsRefuses) {
    for (const char* bad :
         {"", " 1", "1 ", "+1", "0x10", "1e", "1.5.2", "abc", "-", "1e999", "12px", "--1"}) {
        // A refused text must leave the caller's value untouched.
        double v = 42;
        EXPECT_FALSE(vexa::parseDouble(bad, v)) << '"' << bad << '"';
        EXPECT_EQ(v, 42) << bad;
    }
}

}  // namespace
