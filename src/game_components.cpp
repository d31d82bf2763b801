#include "game_components.hpp"

#include "items/item_handlers.hpp"
#include "platform/register_platform.hpp"
#include "puzzles/endings.hpp"
#include "world/navigation.hpp"

namespace vexa {

std::span<const HandlerTable> movesHandlerFamilies() {
    static const HandlerTable families[] = {kNavigationHandlers, kItemHandlers, kEndingHandlers};
    return families;
}

void registerGameComponents(Registry& registry) {
    registerPlatformComponents(registry);
    registerStateComponents(registry);
    registerWorldComponents(registry, movesHandlerFamilies());
    registerItemComponents(registry);
    registerPuzzleComponents(registry);
    registerScreenComponents(registry);
    registerAdComponents(registry);
}

}  // namespace vexa
