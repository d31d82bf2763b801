#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/sdk_callback.hpp"

namespace vexa::ads {

// No keywords, no targeting; only whether the ad may use the player's data, which the
// consent step decides (refused or failed consent: non-personalised ads only).
struct AdRequest {
    bool nonPersonalised = false;
};

struct AdSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom };

struct AdError {
    int code = 0;
    std::string message;
    std::string toString() const;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapter;
    std::string toString() const;
};

// A banner placed at one edge of the screen. It shows itself when its ad arrives; after
// destroy, show and hide do nothing.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

// A loaded full-screen ad. It can be shown once; dropping the last reference releases it,
// but an ad that is on screen stays there until the player closes it.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    // True only for a loaded ad that has not been shown and not been destroyed.
    virtual bool canShowAd() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
    virtual std::optional<ResponseInfo> responseInfo() const = 0;
};

// The states an adapter reports; other values may come from an SDK and mean neither.
enum class AdapterState : int { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;  // by adapter name
};

// The advertising SDK as the game uses it. Called on the main thread; every callback is
// called once, later than the call, through Engine::post (see Callback).
class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;

    // Pause the app while a full-screen ad covers it; platforms other than iOS ignore it.
    virtual void setPauseAppWhileFullScreen(bool on) = 0;
    virtual void initialize(Callback<InitializationStatus> done) = 0;

    // The size of an adaptive banner that spans `width` in the current orientation.
    virtual AdSize adaptiveBannerSize(int width) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;

    // Answers with a loaded ad, or with an error (an SDK may also answer with neither).
    using InterstitialLoaded = Callback<std::shared_ptr<InterstitialAd>, std::optional<AdError>>;
    virtual void loadInterstitial(const std::string& unitId, const AdRequest& request,
                                  InterstitialLoaded done) = 0;
};

}  // namespace vexa::ads
