/*
 * Draws the simulated ads as labelled panels and lets a full-screen one take presses before the
 * game does. Both halves ask the simulated network for its current placeholders, so the close
 * button that is drawn and the one that is pressed share a rectangle.
 */
#include "platform/ads/ad_overlay.hpp"

#include "platform/ads/simulated_sdks.hpp"
#include "platform/draw/draw_list.hpp"

namespace vexa::ads {

namespace {
constexpr draw::Color kBannerColor{40, 40, 160, 255};
constexpr draw::Color kInterstitialColor{30, 30, 110, 255};
constexpr draw::Color kCloseColor{20, 20, 20, 255};  // the label is light
constexpr float kLabelSize = 56;
constexpr float kCloseLabelSize = 96;

draw::Rect rectOf(const AdRect& r) {
    return {r.x, r.y, r.width, r.height};
}
}  // namespace

void drawAdPlaceholders(draw::DrawList& list, std::vector<AdPlaceholder>& scratch) {
    adPlaceholders(scratch);
    for (const AdPlaceholder& ad : scratch) {
        // A hidden banner is still in the list, so it has to be skipped here.
        if (!ad.shown) continue;
        const bool fullScreen = ad.kind == AdPlaceholder::Kind::Interstitial;
        list.addPanel(rectOf(ad.rect), fullScreen ? kInterstitialColor : kBannerColor, ad.label,
                      fullScreen ? kLabelSize * 2 : kLabelSize);
        // Added after the ad's own panel so that it lies on top of it.
        if (fullScreen)
            list.addPanel(rectOf(ad.closeButton), kCloseColor, kCloseLabel, kCloseLabelSize);
    }
}

bool pressOnAds(draw::Point point) {
    auto& network = simulatedSdks().network;
    // Banners alone do not take a press; it goes on to the game.
    if (!network.showingInterstitial()) return false;
    static std::vector<AdPlaceholder> ads;  // reused: taps come often
    network.placeholders(ads);
    // The list was filled before the loop, and only a press inside the close button ends the ad.
    for (const AdPlaceholder& ad : ads)
        if (ad.kind == AdPlaceholder::Kind::Interstitial && rectOf(ad.closeButton).contains(point))
            network.closeInterstitial();
    // A press beside the button is taken too, which keeps it from the game below.
    return true;
}

}  // namespace vexa::ads
