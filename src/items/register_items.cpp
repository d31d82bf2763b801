/*
 * Adds the item classes to the registry: the bar and the three components that follow the flags.
 */
#include "game_components.hpp"
#include "items/item_waku_vexa.hpp"
#include "items/visibility.hpp"
#include "platform/registry.hpp"

namespace vexa {

void registerItemComponents(Registry& registry) {
    registry.add<ItemWakuVexa>();
    registry.add<IconShowDelVexa>();
    registry.add<ItemIconVexa>();
    registry.add<ImageDelVexa>();
}

}  // namespace vexa
