#include "world/state_pictures.hpp"

#include <charconv>
#include <sstream>

#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {

std::size_t soundNumber(std::string_view digits, const std::string& rule, std::size_t sounds) {
    std::size_t k = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    if (ec != std::errc{} || end != digits.data() + digits.size() || k >= sounds)
        throw DataError("rule \"" + rule + "\": sound" + std::string(digits) +
                        " is not one of the " + std::to_string(sounds) + " sounds");
    return k;
}

}  // namespace

void StatePicturesVexa::onStart() {
    if (Rules.size() != Pictures.size())
        throw DataError(std::to_string(Pictures.size()) + " pictures but " +
                        std::to_string(Rules.size()) + " rules");
    parsed_.clear();
    for (const std::string& text : Rules) {
        // The sound words are this component's own; the rest is a rule on the flags.
        Rule rule;
        std::string flagWords;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            const bool negated = word.starts_with('!');
            const std::string_view what = std::string_view(word).substr(negated ? 1 : 0);
            if (what.starts_with("sound"))
                (negated ? rule.silent : rule.playing)
                    .push_back(soundNumber(what.substr(5), text, Sounds.size()));
            else
                flagWords += word + ' ';
        }
        rule.flags = FlagRule::parse(flagWords);
        parsed_.push_back(std::move(rule));
    }
}

void StatePicturesVexa::onFrame() {
    const std::vector<bool>& flags = flagStore();
    for (std::size_t i = 0; i < parsed_.size(); ++i) {
        const Rule& rule = parsed_[i];
        bool holds = rule.flags.holds(flags);
        for (std::size_t k : rule.playing)
            holds = holds && Sounds[k]->playing();
        for (std::size_t k : rule.silent)
            holds = holds && !Sounds[k]->playing();
        if (Pictures[i]->activeSelf() != holds) Pictures[i]->setActive(holds);
    }
}

VEXA_COMPONENT(StatePicturesVexa) {
    c.doc("Shows each picture of a thing in one state exactly while its flag or sound rule holds.");
    c.field(VEXA_MEMBER(Pictures)).field(VEXA_MEMBER(Rules)).field(VEXA_MEMBER(Sounds));
}

}  // namespace vexa
