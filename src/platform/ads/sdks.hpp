#pragma once

#include <memory>

#include "platform/ads/advertising_sdk.hpp"
#include "platform/ads/consent_sdk.hpp"

namespace vexa::ads {

// The SDKs the game talks to: the installed ones, else the simulation.
AdvertisingSdk& advertisingSdk();
ConsentSdk& consentSdk();

// A front end with real SDKs installs them once at start, before any scene loads; null
// puts the simulation back.
void installSdks(std::unique_ptr<AdvertisingSdk> advertising, std::unique_ptr<ConsentSdk> consent);

}  // namespace vexa::ads
