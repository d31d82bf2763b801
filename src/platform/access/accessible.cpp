#include "platform/access/accessible.hpp"

#include "platform/registry.hpp"

namespace vexa {

std::string_view inLanguage(const std::vector<std::string>& texts, SystemLanguage language) {
    std::size_t at = 0;
    switch (language) {
        case SystemLanguage::Japanese:
            at = 1;
            break;
        case SystemLanguage::Korean:
            at = 2;
            break;
        case SystemLanguage::ChineseTraditional:
            at = 3;
            break;
        default:
            break;
    }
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
        .field(VEXA_MEMBER(key))
        .field(VEXA_MEMBER(live));
}

}  // namespace vexa
