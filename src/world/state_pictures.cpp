/*
 * Switches pictures on and off by flag rules, parsed once at start and tested on every frame.
 * Picture and rule are paired by index, so onStart refuses lists of different sizes.
 */
#include "world/state_pictures.hpp"

#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

void StatePicturesVexa::onStart() {
    if (Rules.size() != Pictures.size())
        throw DataError(std::to_string(Pictures.size()) + " pictures but " +
                        std::to_string(Rules.size()) + " rules");
    parsed_.clear();
    for (const std::string& text : Rules)
        parsed_.push_back(FlagRule::parse(text));
}

void StatePicturesVexa::onFrame() {
    const std::vector<bool>& flags = flagStore();
    // The loop runs over the parsed rules, so a picture whose rule was not parsed is left alone.
    for (std::size_t i = 0; i < parsed_.size(); ++i) {
        const bool holds = parsed_[i].holds(flags);
        if (Pictures[i]->activeSelf() != holds) Pictures[i]->setActive(holds);
    }
}

VEXA_COMPONENT(StatePicturesVexa) {
    c.doc("Shows each picture of a thing in one state exactly while its flag rule holds.");
    c.field(VEXA_MEMBER(Pictures)).field(VEXA_MEMBER(Rules));
}

}  // namespace vexa
