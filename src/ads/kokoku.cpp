/*
 * Runs a scene's banner and interstitial ads against the advertising SDK, requesting none until
 * the consent gate has ended. A request made too early only sets waitingForConsent_; onFrame polls
 * the gate and repeats the request, which then clears the flag. Banners are replaced at each
 * return to the foreground, while interstitials are loaded ahead, kept in _interstitialAd and
 * shown later through invoke, behind a cover object.
 */
#include "ads/kokoku.hpp"

#include "ads/consent_gate.hpp"
#include "platform/ads/sdks.hpp"
#include "platform/engine.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {
constexpr std::size_t kSkipNextInterstitial = 2;  // GdManager entry
constexpr double kShowAfter = 0.1;
constexpr double kCoverFor = 0.5;
constexpr double kOpeningAfter = 0.5;
}  // namespace

// --- banners ---------------------------------------------------------------------------

BannerAds::~BannerAds() {
    // The banner ends with its scene.
    if (_bannerView) _bannerView->destroy();
}

void BannerAds::onStart() {
    requestBanner();
}

void BannerAds::onFrame() {
    if (waitingForConsent_ && consentGate().ended()) requestBanner();
}

// A return to the foreground brings a new banner even after a hide, since the request does not
// look at whether the last one was hidden.
void BannerAds::onPause(bool paused) {
    if (!paused) requestBanner();
}

void BannerAds::requestBanner() {
    waitingForConsent_ = !consentGate().ended();
    if (waitingForConsent_) return;
    ads::AdvertisingSdk& sdk = ads::advertisingSdk();
    // The old view is destroyed first; the assignment below would only let go of the pointer.
    if (_bannerView) _bannerView->destroy();
    const ads::AdSize size = sdk.adaptiveBannerSize(int(engine().catalog().design.width));
    // unit_ points to a member of the settings, so this one line reads the top or the bottom
    // banner's unit.
    _bannerView = sdk.createBanner(engine().settings().adUnits.*unit_, size, position_);
    _bannerView->loadAd(consentGate().request());
}

void BannerAds::showBanner() {
    if (_bannerView) _bannerView->show();
}

void BannerAds::hideBanner() {
    waitingForConsent_ = false;  // a hide also drops a request still waiting
    if (!_bannerView) return;
    _bannerView->hide();
    _bannerView->destroy();
}

void BannerAds::hideBannerForEnding() {
    if (flagStore()[flag::FirstEnding]) hideBanner();
}

// --- interstitials ---------------------------------------------------------------------

void InterstitialAds::prepare() {
    _adUnitId = engine().settings().adUnits.*unit_;
    ads::advertisingSdk().setPauseAppWhileFullScreen(true);
}

void InterstitialAds::onFrame() {
    if (waitingForConsent_ && consentGate().ended()) LoadInterstitialAd();
}

void InterstitialAds::LoadInterstitialAd() {
    waitingForConsent_ = !consentGate().ended();
    if (waitingForConsent_) return;
    // The held ad is given up before the new load, so until an answer comes there is nothing to
    // show, and KokokuBG and KokokuOP leave their covers down.
    if (_interstitialAd) {
        _interstitialAd->destroy();
        _interstitialAd.reset();
    }
    engine().log().info("Loading the interstitial ad.");
    // The engine drops the answer if this component has ended by then, so `this` is live
    // whenever it runs.
    ads::advertisingSdk().loadInterstitial(
        _adUnitId, consentGate().request(),
        {id(), "interstitial loaded",
         [this](auto ad, const auto& error) { onLoaded(std::move(ad), error); }});
}

void InterstitialAds::onLoaded(std::shared_ptr<ads::InterstitialAd> ad,
                               const std::optional<ads::AdError>& error) {
    Log& log = engine().log();
    // A failure leaves _interstitialAd as it is and starts no retry; the next load has to come
    // from a caller.
    if (error || !ad) {
        log.error("interstitial ad failed to load an ad with error : " +
                  (error ? error->toString() : std::string()));
        return;
    }
    const auto info = ad->responseInfo();
    log.info("Interstitial ad loaded with response : " + (info ? info->toString() : std::string()));
    // Two loads in flight: the later answer is held and the earlier ad released.
    if (_interstitialAd && _interstitialAd != ad) _interstitialAd->destroy();
    _interstitialAd = std::move(ad);
}

void KokokuBG::onCreate() {
    prepare();
    GdManager::Instance()->flags.at(kSkipNextInterstitial) = false;
    LoadInterstitialAd();
}

// With an ad ready and entry 2 clear, the cover goes up at once, the ad follows after 0.1 and the
// cover comes down at 0.5. Otherwise entry 2 is cleared, so that it skips one return only, and a
// fresh ad is loaded, replacing even one that was ready.
void KokokuBG::onPause(bool paused) {
    if (paused) return;
    std::vector<bool>& table = GdManager::Instance()->flags;
    if (_interstitialAd && _interstitialAd->canShowAd() && !table.at(kSkipNextInterstitial)) {
        Load1->setActive(true);
        invoke("insute", kShowAfter);
        invoke("insuteoff", kCoverFor);
        return;
    }
    table.at(kSkipNextInterstitial) = false;
    LoadInterstitialAd();
}

void KokokuBG::insute() {
    // Checked again because a second return within the delay can have reset the ad in
    // LoadInterstitialAd.
    if (_interstitialAd) _interstitialAd->show();
}

void KokokuBG::insuteoff() {
    Load1->setActive(false);
}

void KokokuOP::onCreate() {
    prepare();
    LoadInterstitialAd();
}

void KokokuOP::LoadTo() {
    // Without a ready ad the cover must stay down, since no AdEND would follow it.
    if (!_interstitialAd || !_interstitialAd->canShowAd()) return;
    KURO->setActive(true);
    invoke("AdEND", kOpeningAfter);
}

void KokokuOP::AdEND() {
    if (_interstitialAd) _interstitialAd->show();
}

VEXA_COMPONENT(KokokuHeader) {
    c.doc("The banner ad at the top of the screen.");
    c.op(VEXA_MEMBER(RequestBanner1))
        .op(VEXA_MEMBER(HeaderShow))
        .op(VEXA_MEMBER(HeaderHide))
        .op(VEXA_MEMBER(HeaderHideEnding));
}

VEXA_COMPONENT(KokokuFooter) {
    c.doc("The banner ad at the bottom of the screen.");
    c.op(VEXA_MEMBER(RequestBanner2))
        .op(VEXA_MEMBER(FooterShow))
        .op(VEXA_MEMBER(FooterHide))
        .op(VEXA_MEMBER(FooterHideEnding));
}

VEXA_COMPONENT(KokokuBG) {
    c.doc("The full-screen ad shown on a return to the foreground, behind the short cover Load1.");
    c.field(VEXA_MEMBER(Load1)).op(VEXA_MEMBER(insute)).op(VEXA_MEMBER(insuteoff));
}

VEXA_COMPONENT(KokokuOP) {
    c.doc(
        "The opening full-screen ad behind the black cover KURO, shown when the scene calls "
        "LoadTo.");
    c.field(VEXA_MEMBER(KURO)).op(VEXA_MEMBER(LoadTo)).op(VEXA_MEMBER(AdEND));
}

}  // namespace vexa
