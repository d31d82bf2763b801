#pragma once

#include <string>
#include <vector>

namespace vexa::ads {

// A rectangle in design coordinates, as taps use them: origin top left, y down.
struct AdRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const AdRect&, const AdRect&) = default;
};

// What the simulated ad network has on screen, for a front end to draw as marked panels.
struct AdPlaceholder {
    enum class Kind { TopBanner, BottomBanner, Interstitial };
    Kind kind = Kind::TopBanner;
    bool shown = true;  // a hidden banner keeps its place but is not drawn
    AdRect rect;
    std::string label;  // "top banner <unit>", "bottom banner <unit>", "interstitial <unit>"
};

// Banners whose ad has arrived and that are not destroyed, then the interstitial on screen,
// if any. Empty when real SDKs are installed: they draw themselves.
std::vector<AdPlaceholder> adPlaceholders();
// The same into `out`, reusing its storage: what a front end calls every frame.
void adPlaceholders(std::vector<AdPlaceholder>& out);

}  // namespace vexa::ads
