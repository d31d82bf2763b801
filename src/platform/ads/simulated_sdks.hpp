#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_placeholders.hpp"
#include "platform/ads/advertising_sdk.hpp"
#include "platform/ads/consent_sdk.hpp"

namespace vexa::ads {

enum class ConsentStatus { Unknown, Given, Refused };

// How the simulated SDKs answer: the "simulatedAds" section of settings.json.
struct SimulationSettings {
    struct Ads {
        bool enabled = true;     // false: no ads at all, every load answers "No fill."
        int latencyFrames = 30;  // frames from a load or initialisation to its answer (>= 1)
        bool fill = true;        // false: every load answers "No fill."
        std::string loadError;   // not empty: every load fails with this message
        int showFrames = 300;    // how long a shown interstitial covers the screen; 0: until closed
        // Adapter name -> state: 0 not ready, 1 ready, anything else neither.
        std::map<std::string, int> adapters{{"SimulatedNetwork", 1}};
    } ads;
    struct Consent {
        int latencyFrames = 30;
        bool required = true;                             // the user's region requires consent
        ConsentStatus stored = ConsentStatus::Unknown;    // on the device at launch
        ConsentStatus formAnswer = ConsentStatus::Given;  // what the player answers
        std::string updateError;  // not empty: the update fails with this message
        std::string formError;    // not empty: a required form fails with this message
    } consent;

    // Null gives the defaults. Throws DataError naming the key.
    static SimulationSettings parse(const nlohmann::json& section);
    // From the current engine's settings; a bad section is logged and the defaults used.
    static SimulationSettings fromEngine();
};

// A deterministic ad network. Answers arrive after settings().latencyFrames frames, posted
// to the engine for the callback's owner; the outcome is fixed by the settings at the call.
class SimulatedAdNetwork final : public AdvertisingSdk {
public:
    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    void setPauseAppWhileFullScreen(bool on) override;
    void initialize(Callback<InitializationStatus> done) override;
    AdSize adaptiveBannerSize(int width) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    void loadInterstitial(const std::string& unitId, const AdRequest& request,
                          InterstitialLoaded done) override;

    // Read at every call, so a test may change it between calls.
    SimulationSettings::Ads& settings();
    void reset(const SimulationSettings::Ads& settings);

    bool pauseAppWhileFullScreen() const;
    int initializeCalls() const;
    int interstitialLoads() const;
    // The interstitial on screen now, or null.
    std::shared_ptr<InterstitialAd> showingInterstitial() const;
    // The player closes the interstitial on screen.
    void closeInterstitial();
    std::vector<AdPlaceholder> placeholders() const;
    // The same into `out`, reusing its storage, for a front end that asks every frame.
    void placeholders(std::vector<AdPlaceholder>& out) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// A deterministic consent service with its own storage of the user's answer.
class SimulatedConsentService final : public ConsentSdk {
public:
    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  Callback<std::optional<ConsentError>> done) override;
    void loadAndShowConsentFormIfRequired(Callback<std::optional<ConsentError>> done) override;
    bool canRequestAds() const override;

    SimulationSettings::Consent& settings() { return settings_; }
    void reset(const SimulationSettings::Consent& settings);

    ConsentStatus stored() const { return stored_; }
    int updates() const { return updates_; }
    int formsShown() const { return formsShown_; }
    std::optional<ConsentRequestParameters> lastParameters() const { return lastParameters_; }

private:
    bool formRequired() const;

    SimulationSettings::Consent settings_;
    ConsentStatus stored_ = ConsentStatus::Unknown;
    int updates_ = 0;
    int formsShown_ = 0;
    std::optional<ConsentRequestParameters> lastParameters_;
};

struct SimulatedSdks {
    SimulatedAdNetwork network;
    SimulatedConsentService consent;

    void reset(const SimulationSettings& settings);
};

// One simulation for the process, as a device has one of each SDK; made on first use from
// the current engine's settings. Tests reset it from theirs.
SimulatedSdks& simulatedSdks();

}  // namespace vexa::ads
