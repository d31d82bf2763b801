#include "game_components.hpp"

#include "platform/register_platform.hpp"

namespace vexa {

void registerGameComponents(Registry& registry) {
    registerPlatformComponents(registry);
    registerStateComponents(registry);
    registerWorldComponents(registry);
    registerItemComponents(registry);
    registerPuzzleComponents(registry);
    registerScreenComponents(registry);
    registerAdComponents(registry);
}

}  // namespace vexa
