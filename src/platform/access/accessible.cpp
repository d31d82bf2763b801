/*
 * Registers the component that holds the spoken texts of an object and picks the one for the
 * player's language. A language becomes an index into a text list, and inLanguage falls back to
 * the English entry when that slot has nothing.
 */
#include "platform/access/accessible.hpp"

#include "platform/registry.hpp"

namespace vexa {

std::size_t languageIndex(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese:
            return 1;
        case SystemLanguage::Korean:
            return 2;
        case SystemLanguage::ChineseTraditional:
            return 3;
        default:
            return 0;
    }
}

std::string_view inLanguage(const std::vector<std::string>& texts, SystemLanguage language) {
    const std::size_t at = languageIndex(language);
    // With only two texts, Korean (index 2) gets texts[0], and so does an empty entry. The view
    // points into texts, which must outlive it.
    if (at < texts.size() && !texts[at].empty()) return texts[at];
    return texts.empty() ? std::string_view{} : std::string_view(texts[0]);
}

VEXA_COMPONENT(Accessible) {
    c.doc(
        "Names a tappable thing, describes a view, or is said when it appears, in four languages.");
    c.field(VEXA_MEMBER(name))
        .field(VEXA_MEMBER(description))
        .field(VEXA_MEMBER(adds))
        .field(VEXA_MEMBER(state))
        .field(VEXA_MEMBER(reads))
        .field(VEXA_MEMBER(values))
        .field(VEXA_MEMBER(valueNames))
        .field(VEXA_MEMBER(key))
        .field(VEXA_MEMBER(live));
}

}  // namespace vexa
