/*
 * Adds the consent step, the app-tracking placeholder, both banners and both interstitials to the
 * registry passed in.
 */
#include "ads/consent.hpp"
#include "ads/kokoku.hpp"
#include "game_components.hpp"
#include "platform/registry.hpp"

namespace vexa {

void registerAdComponents(Registry& registry) {
    registry.add<GdprDoui>();
    registry.add<AttPermissionRequest>();
    registry.add<KokokuHeader>();
    registry.add<KokokuFooter>();
    registry.add<KokokuBG>();
    registry.add<KokokuOP>();
}

}  // namespace vexa
