#include "ads/consent.hpp"

#include "ads/consent_gate.hpp"
#include "platform/ads/sdks.hpp"
#include "platform/engine.hpp"

namespace vexa {

// The engine drops an SDK's answer once this component has ended, so `this` is live
// whenever one runs.

void GdprDoui::onStart() {
    ads::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    ads::consentSdk().requestConsentInfoUpdate(
        parameters,
        {id(), "OnConsentInfoUpdated", [this](const auto& error) { OnConsentInfoUpdated(error); }});
}

void GdprDoui::OnConsentInfoUpdated(const std::optional<ads::ConsentError>& consentError) {
    if (consentError) {
        engine().log().error(consentError->toString());
        consentGate().end(ConsentGate::Outcome::Failed);
        return;
    }
    ads::consentSdk().loadAndShowConsentFormIfRequired(
        {id(), "consent form dismissed", [this](const auto& error) { onFormDismissed(error); }});
}

void GdprDoui::onFormDismissed(const std::optional<ads::ConsentError>& formError) {
    if (formError) {
        engine().log().error(formError->toString());
        consentGate().end(ConsentGate::Outcome::Failed);
        return;
    }
    if (!ads::consentSdk().canRequestAds()) {
        consentGate().end(ConsentGate::Outcome::Refused);
        return;
    }
    consentGate().end(ConsentGate::Outcome::Allowed);
    ads::advertisingSdk().initialize(
        {id(), "initialization complete", [this](const auto& status) { onInitialized(status); }});
}

void GdprDoui::onInitialized(const ads::InitializationStatus& status) {
    Log& log = engine().log();
    for (const auto& [name, adapter] : status.adapters) {
        if (adapter.state == ads::AdapterState::NotReady)
            log.info("Adapter: " + name + " not ready.");
        else if (adapter.state == ads::AdapterState::Ready)
            log.info("Adapter: " + name + " is initialized.");
    }
}

VEXA_COMPONENT(GdprDoui) {
    (void)c;
}

VEXA_COMPONENT(AttPermissionRequest) {
    (void)c;
}

}  // namespace vexa
