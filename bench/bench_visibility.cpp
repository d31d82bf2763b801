#include "bench_visibility.hpp"

#include "platform/registry.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

void BenchVisibility::onFrame() {
    // Each read goes through the lookup, as the game's components write it.
    const bool show = (vexaFlagManager::Instance()->flags[std::size_t(showFlag)] ||
                       vexaFlagManager::Instance()->flags[std::size_t(orFlag)]) &&
                      !vexaFlagManager::Instance()->flags[std::size_t(hideFlag)];
    target->setActive(show);
}

VEXA_COMPONENT(BenchVisibility) {
    c.field(VEXA_MEMBER(target))
        .field(VEXA_MEMBER(showFlag))
        .field(VEXA_MEMBER(orFlag))
        .field(VEXA_MEMBER(hideFlag));
}

}  // namespace vexa
