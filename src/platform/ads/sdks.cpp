/*
 * Chooses between the installed SDKs and the simulation anew at each call, so a reference from
 * advertisingSdk or consentSdk must not be kept across installSdks, which destroys the SDKs it
 * replaces. Each slot is tested on its own.
 */
#include "platform/ads/sdks.hpp"

#include "platform/ads/ad_placeholders.hpp"
#include "platform/ads/simulated_sdks.hpp"

namespace vexa::ads {

namespace {
std::unique_ptr<AdvertisingSdk>& installedAdvertising() {
    static std::unique_ptr<AdvertisingSdk> sdk;
    return sdk;
}
std::unique_ptr<ConsentSdk>& installedConsent() {
    static std::unique_ptr<ConsentSdk> sdk;
    return sdk;
}
}  // namespace

AdvertisingSdk& advertisingSdk() {
    if (auto& sdk = installedAdvertising()) return *sdk;
    return simulatedSdks().network;
}

ConsentSdk& consentSdk() {
    if (auto& sdk = installedConsent()) return *sdk;
    return simulatedSdks().consent;
}

void installSdks(std::unique_ptr<AdvertisingSdk> advertising, std::unique_ptr<ConsentSdk> consent) {
    installedAdvertising() = std::move(advertising);
    installedConsent() = std::move(consent);
}

std::vector<AdPlaceholder> adPlaceholders() {
    std::vector<AdPlaceholder> out;
    adPlaceholders(out);
    return out;
}

void adPlaceholders(std::vector<AdPlaceholder>& out) {
    // With an installed network the list is emptied, since a reused vector may still hold an
    // earlier frame's placeholders.
    if (installedAdvertising()) {
        out.clear();
        return;
    }
    simulatedSdks().network.placeholders(out);
}

}  // namespace vexa::ads
