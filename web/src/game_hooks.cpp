/*
 * Points the engine's hooks at the game's own functions: the picture look-ahead, the ad panels
 * added to the draw list, and the presses on those panels.
 */
#include "game_hooks.hpp"

#include <vector>

#include "platform/ads/ad_overlay.hpp"
#include "view_lookahead.hpp"

namespace vexa::web {

void lendGameHooks(EngineServices& services) {
    services.lookahead = app::lookAhead;
    services.overlay = [](Engine&, draw::DrawList& list) {
        static std::vector<ads::AdPlaceholder> ads;  // reused: this runs every frame
        ads::drawAdPlaceholders(list, ads);
    };
    services.press = [](Engine&, draw::Point point) { return ads::pressOnAds(point); };
}

}  // namespace vexa::web
