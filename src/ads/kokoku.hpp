#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/advertising_sdk.hpp"
#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "platform/settings.hpp"

namespace vexa {

using AdUnitSetting = std::string Settings::AdUnits::*;

// A banner at one edge of the screen: a new one when the scene starts and at every return
// to the foreground, or as soon as this run's consent step has ended if it has not yet.
// KokokuHeader and KokokuFooter differ only in the edge and the names.
class BannerAds : public Component {
public:
    ~BannerAds() override;
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;

protected:
    BannerAds(ads::AdPosition position, AdUnitSetting unit) : position_(position), unit_(unit) {}

    void requestBanner();
    void showBanner();
    void hideBanner();
    void hideBannerForEnding();

private:
    // After a hide the banner stays held, destroyed, and ignores show and hide.
    std::shared_ptr<ads::BannerView> _bannerView;
    ads::AdPosition position_;
    AdUnitSetting unit_;
    bool waitingForConsent_ = false;
};

class KokokuHeader final : public BannerAds {
public:
    KokokuHeader() : BannerAds(ads::AdPosition::Top, &Settings::AdUnits::topBanner) {}
    void RequestBanner1() { requestBanner(); }
    void HeaderShow() { showBanner(); }
    void HeaderHide() { hideBanner(); }
    void HeaderHideEnding() { hideBannerForEnding(); }
};
VEXA_DECLARE_COMPONENT(KokokuHeader);

class KokokuFooter final : public BannerAds {
public:
    KokokuFooter() : BannerAds(ads::AdPosition::Bottom, &Settings::AdUnits::bottomBanner) {}
    void RequestBanner2() { requestBanner(); }
    void FooterShow() { showBanner(); }
    void FooterHide() { hideBanner(); }
    void FooterHideEnding() { hideBannerForEnding(); }
};
VEXA_DECLARE_COMPONENT(KokokuFooter);

// The load shared by the two interstitial components: one ad held at a time, failures only
// logged; a load asked for before this run's consent step has ended starts when it ends.
class InterstitialAds : public Component {
public:
    void onFrame() override;

protected:
    explicit InterstitialAds(AdUnitSetting unit) : unit_(unit) {}

    // Takes the unit identifier from the settings and asks the SDK to pause the app while
    // the ad covers it.
    void prepare();
    void LoadInterstitialAd();

    std::shared_ptr<ads::InterstitialAd> _interstitialAd;
    std::string _adUnitId;

private:
    void onLoaded(std::shared_ptr<ads::InterstitialAd> ad,
                  const std::optional<ads::AdError>& error);

    AdUnitSetting unit_;
    bool waitingForConsent_ = false;
};

// The interstitial of a return to the foreground, behind the short cover Load1; entry 2 of
// the GdManager table skips one.
class KokokuBG final : public InterstitialAds {
public:
    KokokuBG() : InterstitialAds(&Settings::AdUnits::resumeInterstitial) {}

    ObjectRef Load1;

    void onCreate() override;
    void onPause(bool paused) override;
    void insute();
    void insuteoff();
};
VEXA_DECLARE_COMPONENT(KokokuBG);

// The opening interstitial, behind the black cover KURO, shown when the scene calls LoadTo.
// It loads once; nothing hides KURO again.
class KokokuOP final : public InterstitialAds {
public:
    KokokuOP() : InterstitialAds(&Settings::AdUnits::openingInterstitial) {}

    ObjectRef KURO;

    void onCreate() override;
    void LoadTo();
    void AdEND();
};
VEXA_DECLARE_COMPONENT(KokokuOP);

}  // namespace vexa
