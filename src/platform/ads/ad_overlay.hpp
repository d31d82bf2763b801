#pragma once

#include <vector>

#include "platform/ads/ad_placeholders.hpp"
#include "platform/draw/letterbox.hpp"

namespace vexa::draw {
class DrawList;
}

namespace vexa::ads {

// The simulated ads drawn over the scene as panels that say what they are: "Test banner",
// and a full-screen "Test ad" with its close button. `scratch` is reused from frame to frame.
void drawAdPlaceholders(draw::DrawList& list, std::vector<AdPlaceholder>& scratch);

// A full-screen ad is modal: a press on its close button closes it, and no press reaches the
// game below while it is up. True when the ad took the press.
bool pressOnAds(draw::Point point);

}  // namespace vexa::ads
