/*
 * Registers the components of the world folder. MovesVexa goes through a function of its own
 * because part of its operations come from the handler tables passed in; the others need only
 * their class.
 */
#include "game_components.hpp"
#include "platform/registry.hpp"
#include "world/caption_vexa.hpp"
#include "world/life_frames.hpp"
#include "world/move_about_items_vexa.hpp"
#include "world/moves_vexa.hpp"
#include "world/room_ambience.hpp"
#include "world/state_pictures.hpp"

namespace vexa {

void registerWorldComponents(Registry& registry, std::span<const HandlerTable> movesHandlers) {
    registerMovesVexa(registry, movesHandlers);
    registry.add<MoveAboutItemsVexa>();
    registry.add<StatePicturesVexa>();
    registry.add<CaptionVexa>();
    registry.add<RoomAmbienceVexa>();
    registry.add<LifeFramesVexa>();
}

}  // namespace vexa
