#pragma once

#include <optional>

#include "platform/ads/advertising_sdk.hpp"
#include "platform/ads/consent_sdk.hpp"
#include "platform/component.hpp"
#include "platform/registration.hpp"

namespace vexa {

// The consent step at each start of its scene: update the consent information, let the
// consent SDK show its form when it must, and initialise the advertising SDK only when ads
// may then be requested. Its end opens the consent gate that the ads wait at. The step is
// the run's: it goes on when its scene has ended.
class GdprDoui final : public Component {
public:
    void onStart() override;
    void OnConsentInfoUpdated(const std::optional<ads::ConsentError>& consentError);
};
VEXA_DECLARE_COMPONENT(GdprDoui);

// Where the platform's app-tracking prompt would go; this platform needs none.
class AttPermissionRequest final : public Component {
public:
    void onCreate() override {}
};
VEXA_DECLARE_COMPONENT(AttPermissionRequest);

}  // namespace vexa
