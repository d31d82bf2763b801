/*
 * Joins the subsystems' registration functions into one call. The same three handler families go
 * to the registration of MovesVexa and to the JSON listing, so both cover the same handlers.
 */
#include "game_components.hpp"

#include "items/item_handlers.hpp"
#include "platform/register_platform.hpp"
#include "puzzles/endings.hpp"
#include "puzzles/vexa_amime1.hpp"
#include "world/move_about_items_vexa.hpp"
#include "world/moves_vexa.hpp"
#include "world/navigation.hpp"

namespace vexa {

std::span<const HandlerTable> movesHandlerFamilies() {
    // Static because the returned span only points at the array: a plain local would be gone once
    // the function returns.
    static const HandlerTable families[] = {kNavigationHandlers, kItemHandlers, kEndingHandlers};
    return families;
}

std::string handlerShowsJson() {
    const ClassShows classes[] = {movesVexaShows(movesHandlerFamilies()), moveAboutItemsShows(),
                                  vexaAmime1Shows()};
    return handlerShowsJson(classes);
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
