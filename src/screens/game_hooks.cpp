/*
 * Fills in the engine's service callbacks so that it can draw the ad panels, offer them pointer
 * presses and find the close button of a full-screen one. None of the lambdas captures anything,
 * so they hold no reference to the services object or to an engine.
 */
#include "screens/game_hooks.hpp"

#include <optional>
#include <vector>

#include "platform/ads/ad_overlay.hpp"
#include "platform/ads/ad_placeholders.hpp"
#include "screens/view_lookahead.hpp"

namespace vexa {

void lendGameHooks(EngineServices& services) {
    services.lookahead = lookAhead;
    services.overlay = [](Engine&, draw::DrawList& list) {
        static std::vector<ads::AdPlaceholder> ads;  // reused: this runs every frame
        ads::drawAdPlaceholders(list, ads);
    };
    services.press = [](Engine&, draw::Point point) { return ads::pressOnAds(point); };
    // Gives the centre of the first interstitial's close button: x 300 with width 40 gives 320.
    // Without an interstitial there is no point to return.
    services.coverClose = [](Engine&) -> std::optional<draw::Point> {
        for (const ads::AdPlaceholder& ad : ads::adPlaceholders())
            if (ad.kind == ads::AdPlaceholder::Kind::Interstitial)
                return draw::Point{ad.closeButton.x + ad.closeButton.width / 2,
                                   ad.closeButton.y + ad.closeButton.height / 2};
        return std::nullopt;
    };
}

}  // namespace vexa
