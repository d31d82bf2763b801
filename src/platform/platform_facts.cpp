/*
 * Maps languages and platforms to their names and back, and picks a language from a locale tag.
 * Two constant tables serve both directions: lookup() finds a value by name without regard to
 * case, nameOf() finds the name of a value. languageFromTag() does not use the tables; it compares
 * the tag's parts one by one, and gives Other for an unknown language where the parse functions
 * give an empty optional.
 */
#include "platform/platform_facts.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace vexa {

namespace {

constexpr auto kLanguages = std::to_array<std::pair<const char*, SystemLanguage>>({
    {"English", SystemLanguage::English},
    {"Japanese", SystemLanguage::Japanese},
    {"Korean", SystemLanguage::Korean},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"Other", SystemLanguage::Other},
});

constexpr auto kPlatforms = std::to_array<std::pair<const char*, RuntimePlatform>>({
    {"Desktop", RuntimePlatform::Desktop},
    {"Android", RuntimePlatform::Android},
    {"iPhone", RuntimePlatform::IPhone},
    {"Web", RuntimePlatform::Web},
});

bool sameWord(std::string_view a, std::string_view b) {
    // tolower is undefined for most negative values, which a plain char above 127 can be, hence
    // the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class Table>
auto lookup(const Table& table, std::string_view name)
    -> std::optional<typename Table::value_type::second_type> {
    for (const auto& [key, value] : table)
        if (sameWord(key, name)) return value;
    return std::nullopt;
}

template <class Table, class V>
const char* nameOf(const Table& table, V value) {
    for (const auto& [key, v] : table)
        if (v == value) return key;
    return "?";
}

}  // namespace

std::optional<SystemLanguage> parseLanguage(std::string_view name) {
    return lookup(kLanguages, name);
}
SystemLanguage languageFromTag(std::string_view tag) {
    tag = tag.substr(0, tag.find_first_of(".@"));  // a POSIX locale's encoding and modifier
    const auto subtagEnd = [&](std::size_t from) { return tag.find_first_of("-_", from); };
    const std::string_view language = tag.substr(0, subtagEnd(0));
    if (sameWord(language, "en")) return SystemLanguage::English;
    if (sameWord(language, "ja")) return SystemLanguage::Japanese;
    if (sameWord(language, "ko")) return SystemLanguage::Korean;
    if (!sameWord(language, "zh")) return SystemLanguage::Other;
    // Here at stands on the separator before a subtag. For "zh-Hant-TW" it starts at 2, end is 7
    // and the subtag is "Hant".
    for (std::size_t at = language.size(); at < tag.size();) {
        const std::size_t end = std::min(subtagEnd(at + 1), tag.size());
        const std::string_view subtag = tag.substr(at + 1, end - at - 1);
        // The first subtag that matches decides, so "zh-Hans-HK" is Simplified although "zh-HK" is
        // Traditional.
        if (sameWord(subtag, "Hant") || sameWord(subtag, "TW") || sameWord(subtag, "HK") ||
            sameWord(subtag, "MO"))
            return SystemLanguage::ChineseTraditional;
        if (sameWord(subtag, "Hans")) return SystemLanguage::ChineseSimplified;
        at = end;
    }
    // Plain "zh" and regions not named above, as in "zh-CN", end here.
    return SystemLanguage::ChineseSimplified;
}
std::optional<RuntimePlatform> parsePlatform(std::string_view name) {
    // An extra name accepted on input only; platformName gives "iPhone".
    if (sameWord(name, "ios")) return RuntimePlatform::IPhone;
    return lookup(kPlatforms, name);
}
const char* languageName(SystemLanguage language) {
    return nameOf(kLanguages, language);
}
const char* platformName(RuntimePlatform platform) {
    return nameOf(kPlatforms, platform);
}

}  // namespace vexa
