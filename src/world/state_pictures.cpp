#include "world/state_pictures.hpp"

#include <charconv>
#include <sstream>

#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {

constexpr int kFlagCount = 256;

int flagNumber(std::string_view word, const std::string& rule) {
    int n = -1;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc{} || end != word.data() + word.size() || n < 0 || n >= kFlagCount)
        throw DataError("rule \"" + rule + "\": \"" + std::string(word) +
                        "\" is not a flag number 0..255 (\"!n\" for a clear flag)");
    return n;
}

}  // namespace

void StatePicturesVexa::onStart() {
    if (Rules.size() != Pictures.size())
        throw DataError(std::to_string(Pictures.size()) + " pictures but " +
                        std::to_string(Rules.size()) + " rules");
    parsed_.clear();
    for (const std::string& text : Rules) {
        Rule rule;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            if (word.starts_with('!'))
                rule.clear.push_back(flagNumber(std::string_view(word).substr(1), text));
            else
                rule.set.push_back(flagNumber(word, text));
        }
        parsed_.push_back(std::move(rule));
    }
}

void StatePicturesVexa::onFrame() {
    const std::vector<bool>& flags = flagStore();
    for (std::size_t i = 0; i < parsed_.size(); ++i) {
        bool holds = true;
        for (int f : parsed_[i].set)
            holds = holds && flags[std::size_t(f)];
        for (int f : parsed_[i].clear)
            holds = holds && !flags[std::size_t(f)];
        if (Pictures[i]->activeSelf() != holds) Pictures[i]->setActive(holds);
    }
}

VEXA_COMPONENT(StatePicturesVexa) {
    c.field(VEXA_MEMBER(Pictures)).field(VEXA_MEMBER(Rules));
}

}  // namespace vexa
