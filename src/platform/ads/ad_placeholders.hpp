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

inline constexpr const char* kTestBannerLabel = "Test banner";
inline constexpr const char* kTestAdLabel = "Test ad";
inline constexpr const char* kCloseLabel = "\u00d7";

// What the simulated ad network has on screen, for a front end to draw as marked panels
// that look like test ads.
struct AdPlaceholder {
    enum class Kind { TopBanner, BottomBanner, Interstitial };
    Kind kind = Kind::TopBanner;
    bool shown = true;  // a hidden banner keeps its place but is not drawn
    AdRect rect;
    std::string label;   // kTestBannerLabel or kTestAdLabel
    std::string unitId;  // the ad unit it was loaded for
    AdRect closeButton;  // an interstitial's ×, in its top right corner; empty for banners
};

// Banners whose ad has arrived and that are not destroyed, then the interstitial on screen,
// if any. Empty when real SDKs are installed: they draw themselves.
std::vector<AdPlaceholder> adPlaceholders();
// The same into `out`, reusing its storage: what a front end calls every frame.
void adPlaceholders(std::vector<AdPlaceholder>& out);

}  // namespace vexa::ads
