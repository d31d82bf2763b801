#include "screens/game_hooks.hpp"

#include <vector>

#include "platform/ads/ad_overlay.hpp"
#include "screens/view_lookahead.hpp"

namespace vexa {

void lendGameHooks(EngineServices& services) {
    services.lookahead = lookAhead;
    services.overlay = [](Engine&, draw::DrawList& list) {
        static std::vector<ads::AdPlaceholder> ads;  // reused: this runs every frame
        ads::drawAdPlaceholders(list, ads);
    };
    services.press = [](Engine&, draw::Point point) { return ads::pressOnAds(point); };
}

}  // namespace vexa
