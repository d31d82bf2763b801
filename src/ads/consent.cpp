#include "ads/consent.hpp"

#include "ads/consent_gate.hpp"
#include "platform/ads/sdks.hpp"
#include "platform/engine.hpp"

namespace vexa {

namespace {

// The step belongs to the run, not to the splash that starts it: an answer that comes after
// the splash has gone still ends the step, which the ads of later scenes wait for. So its
// answers are posted for no component, and nothing here uses the component that began it.
constexpr ComponentId kTheRun{};

void initialized(const ads::InitializationStatus& status) {
    Log& log = Engine::current().log();
    for (const auto& [name, adapter] : status.adapters) {
        if (adapter.state == ads::AdapterState::NotReady)
            log.info("Adapter: " + name + " not ready.");
        else if (adapter.state == ads::AdapterState::Ready)
            log.info("Adapter: " + name + " is initialized.");
    }
}

void formDismissed(const std::optional<ads::ConsentError>& formError) {
    if (formError) {
        Engine::current().log().error(formError->toString());
        consentGate().end(ConsentGate::Outcome::Failed);
        return;
    }
    if (!ads::consentSdk().canRequestAds()) {
        consentGate().end(ConsentGate::Outcome::Refused);
        return;
    }
    consentGate().end(ConsentGate::Outcome::Allowed);
    ads::advertisingSdk().initialize(
        {kTheRun, "initialization complete", [](const auto& status) { initialized(status); }});
}

void infoUpdated(const std::optional<ads::ConsentError>& consentError) {
    if (consentError) {
        Engine::current().log().error(consentError->toString());
        consentGate().end(ConsentGate::Outcome::Failed);
        return;
    }
    ads::consentSdk().loadAndShowConsentFormIfRequired(
        {kTheRun, "consent form dismissed", [](const auto& error) { formDismissed(error); }});
}

}  // namespace

void GdprDoui::onStart() {
    ads::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    ads::consentSdk().requestConsentInfoUpdate(
        parameters,
        {kTheRun, "GdprDoui.OnConsentInfoUpdated", [](const auto& error) { infoUpdated(error); }});
}

void GdprDoui::OnConsentInfoUpdated(const std::optional<ads::ConsentError>& consentError) {
    infoUpdated(consentError);
}

VEXA_COMPONENT(GdprDoui) {
    c.doc("The consent step at the start: the consent form when needed, then the advertising SDK.");
}

VEXA_COMPONENT(AttPermissionRequest) {
    c.doc("Where an app-tracking prompt would go; this platform needs none, so it does nothing.");
}

}  // namespace vexa
