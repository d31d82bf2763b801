#include "game_hooks.hpp"

#include <vector>

#include "platform/ads/ad_placeholders.hpp"
#include "platform/ads/simulated_sdks.hpp"
#include "platform/draw/draw_list.hpp"
#include "view_lookahead.hpp"

namespace vexa::web {

void lendGameHooks(EngineServices& services) {
    services.lookahead = app::lookAheadFromButtons;
    services.overlay = [](Engine&, draw::DrawList& list) {
        static std::vector<ads::AdPlaceholder> ads;  // reused: this runs every frame
        ads::adPlaceholders(ads);
        for (const auto& ad : ads)
            if (ad.shown)
                list.addPanel({ad.rect.x, ad.rect.y, ad.rect.width, ad.rect.height},
                              {40, 40, 160, 255}, ad.label);
    };
    services.press = [](Engine&, draw::Point) {
        auto& network = ads::simulatedSdks().network;
        if (!network.showingInterstitial()) return false;
        network.closeInterstitial();
        return true;
    };
}

}  // namespace vexa::web
