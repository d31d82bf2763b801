/*
 * Checks that languageFromTag gives the right SystemLanguage for tags in both common spellings,
 * hyphenated like ja-JP or with an underscore and an encoding like zh_HK.UTF-8. One table pairs
 * each tag with its answer, and one loop compares them.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/platform_facts.hpp"

namespace vexa {
namespace {

// The tags a desktop's locale and a browser's navigator give, read by one rule.
TEST(LanguageFromTag, ReadsSystemAndBrowserTags) {
    // The language part must match as a whole: "english" is Other, not English. Chinese with no
    // script or place, even with an empty part as in "zh-", falls back to simplified.
    const struct {
        std::string_view tag;
        SystemLanguage language;
    } cases[] = {
        {"en", SystemLanguage::English},
        {"en-GB", SystemLanguage::English},
        {"EN_us.UTF-8", SystemLanguage::English},
        {"ja-JP", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script decides before the place
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-", SystemLanguage::ChineseTraditional},
        {"zh-", SystemLanguage::ChineseSimplified},
        {"fr-FR", SystemLanguage::Other},
        {"english", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageFromTag(c.tag), c.language) << c.tag;
}

}  // namespace
}  // namespace vexa
