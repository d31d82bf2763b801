/*
 * Plays an ad network and a consent service inside the game, driven by settings read from the
 * engine. A request with a callback fixes its outcome at the call, then waits out the latency as a
 * chain of posted frame hops. Ads hold the network's State weakly, while State owns the
 * interstitial on screen; placeholders() turns that state into rectangles to draw. Times are
 * engine frame counts, compared when somebody asks, so nothing has to run when an ad arrives or
 * times out.
 */
#include "platform/ads/simulated_sdks.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine.hpp"

namespace vexa::ads {

std::string AdError::toString() const {
    return message + " (code " + std::to_string(code) + ")";
}

std::string ConsentError::toString() const {
    return message + " (code " + std::to_string(code) + ")";
}

std::string ResponseInfo::toString() const {
    return "Response ID: " + responseId + ", Adapter: " + adapter;
}

namespace {

constexpr const char* kNetworkName = "SimulatedNetwork";
constexpr int kNoFillCode = 3;
constexpr int kInternalErrorCode = 0;
constexpr int kUpdateErrorCode = 1;
constexpr int kFormErrorCode = 2;
// The interstitial's close button: large enough for a thumb, clear of the corner.
constexpr float kCloseSize = 140;
constexpr float kCloseMargin = 40;

// Without an engine the clock stands at 0, so a banner loaded then, due at frame 1 or later, does
// not come on screen.
std::uint64_t frameNow() {
    return Engine::exists() ? Engine::current().frameCount() : 0;
}

// The request's one parameter is logged, so that a run shows what a real SDK would have
// been asked for.
void logRequest(const char* what, const std::string& unitId, const AdRequest& request) {
    if (!Engine::exists()) return;
    Engine::current().log().info(
        std::string("simulated ") + what + " request for " + unitId +
        (request.nonPersonalised ? ": non-personalised ads" : ": personalised ads"));
}

// Whether a load brings an ad: not while the simulated ads are off or have no fill.
bool fills(const SimulationSettings::Ads& s) {
    // A load error is not covered here; the caller tests it as well.
    return s.enabled && s.fill;
}

// Runs `step` on the main thread `frames` frames from now (at least the next frame), one
// posted hop per frame, as long as `owner` lives.
void postAfter(ComponentId owner, int frames, std::string what, std::function<void()> step) {
    // There is no Engine::exists() test here, unlike in frameNow, so a request with a callback
    // needs an engine.
    Engine& engine = Engine::current();
    // With frames = 3 a hop is posted that posts a hop with 2 and then one with 1, which is the
    // step itself: three posts in all. Zero or less acts as 1, so the step is still posted and not
    // run within the call.
    if (frames <= 1) {
        engine.post(owner, std::move(step), std::move(what));
        return;
    }
    // A copy, because the lambda below moves `what` away and the order in which arguments are
    // evaluated is unspecified: passing `what` twice could hand over a moved-from label.
    std::string label = what;
    engine.post(
        owner,
        [owner, frames, what = std::move(what), step = std::move(step)]() mutable {
            // Moving out of the captures needs the mutable lambda and makes each hop good for one
            // run only.
            postAfter(owner, frames - 1, std::move(what), std::move(step));
        },
        std::move(label));
}

// --- settings --------------------------------------------------------------------------

class Section {
public:
    // Refusing anything but an object here lets the other methods look up keys without testing the
    // type again.
    Section(const nlohmann::json& json, std::string path) : json_(json), path_(std::move(path)) {
        if (!json_.is_object()) fail("", "expected an object");
    }

    // Makes a misspelt key an error instead of a setting that silently keeps its default.
    void allow(std::initializer_list<const char*> keys) const {
        for (const auto& item : json_.items()) {
            const std::string& key = item.key();  // a lambda may not capture a binding in clang 14
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
                fail(key, "unknown");
        }
    }
    // An absent key leaves `out` untouched, so the defaults of SimulationSettings stand; the other
    // overloads do the same. A key given as null is not absent and fails the type test.
    void read(const char* key, bool& out) const {
        if (const auto* v = find(key)) {
            if (!v->is_boolean()) fail(key, "expected true or false");
            out = v->get<bool>();
        }
    }
    void read(const char* key, int& out, int least) const {
        if (const auto* v = find(key)) {
            // The range is tested as long long before the value is narrowed, so 3000000000 is
            // refused and does not wrap into some other int.
            if (!v->is_number_integer() || v->get<long long>() < least ||
                v->get<long long>() > 1'000'000)
                fail(key, "expected an integer from " + std::to_string(least));
            out = v->get<int>();
        }
    }
    void read(const char* key, std::string& out) const {
        if (const auto* v = find(key)) {
            if (!v->is_string()) fail(key, "expected a text");
            out = v->get<std::string>();
        }
    }
    void read(const char* key, ConsentStatus& out, bool unknownAllowed) const {
        const auto* v = find(key);
        if (!v) return;
        // A value that is not a string becomes an empty text and ends in the same error as a
        // misspelt word.
        const std::string s = v->is_string() ? v->get<std::string>() : "";
        if (s == "given")
            out = ConsentStatus::Given;
        else if (s == "refused")
            out = ConsentStatus::Refused;
        else if (s == "unknown" && unknownAllowed)
            out = ConsentStatus::Unknown;
        else
            fail(key, unknownAllowed ? "expected \"unknown\", \"given\" or \"refused\""
                                     : "expected \"given\" or \"refused\"");
    }
    void readAdapters(const char* key, std::map<std::string, int>& out) const {
        const auto* v = find(key);
        if (!v) return;
        if (!v->is_object()) fail(key, "expected an object of adapter states");
        // A given object replaces the default adapters and does not add to them, so {} reports no
        // adapter at all.
        out.clear();
        for (const auto& [name, state] : v->items()) {
            if (state == "notReady")
                out[name] = int(AdapterState::NotReady);
            else if (state == "ready")
                out[name] = int(AdapterState::Ready);
            else if (state.is_number_integer())
                out[name] = state.get<int>();
            else
                fail(std::string(key) + "." + name, "expected \"ready\", \"notReady\" or a number");
        }
    }
    // at() throws the JSON library's own exception for a missing key, not a DataError, so ask
    // has() first, as parse does.
    Section child(const char* key) const { return Section(json_.at(key), path_ + "." + key); }
    bool has(const char* key) const { return json_.contains(key); }

private:
    const nlohmann::json* find(const char* key) const {
        auto it = json_.find(key);
        return it == json_.end() ? nullptr : &*it;
    }
    // For the path "simulatedAds.consent" and the key "stored" the message names
    // "simulatedAds.consent.stored"; an empty key names the section itself.
    [[noreturn]] void fail(const std::string& key, const std::string& what) const {
        throw DataError("settings.json: key \"" + path_ + (key.empty() ? "" : "." + key) +
                        "\": " + what);
    }

    // Only a reference: the document must outlive the Section and its children, which point into
    // the same document.
    const nlohmann::json& json_;
    std::string path_;
};

}  // namespace

SimulationSettings SimulationSettings::parse(const nlohmann::json& json) {
    SimulationSettings s;
    // Must come before the Section is made, since that refuses everything but an object, null
    // included.
    if (json.is_null()) return s;
    const Section ads(json, "simulatedAds");
    ads.allow(
        {"enabled", "latencyFrames", "fill", "loadError", "showFrames", "adapters", "consent"});
    ads.read("enabled", s.ads.enabled);
    ads.read("latencyFrames", s.ads.latencyFrames, 1);
    ads.read("fill", s.ads.fill);
    ads.read("loadError", s.ads.loadError);
    ads.read("showFrames", s.ads.showFrames, 0);
    ads.readAdapters("adapters", s.ads.adapters);
    if (ads.has("consent")) {
        const Section consent = ads.child("consent");
        consent.allow(
            {"latencyFrames", "required", "stored", "formAnswer", "updateError", "formError"});
        consent.read("latencyFrames", s.consent.latencyFrames, 1);
        consent.read("required", s.consent.required);
        consent.read("stored", s.consent.stored, true);
        // "unknown" is refused here because a form that was shown has to end in an answer;
        // otherwise it would stay required.
        consent.read("formAnswer", s.consent.formAnswer, false);
        consent.read("updateError", s.consent.updateError);
        consent.read("formError", s.consent.formError);
    }
    return s;
}

SimulationSettings SimulationSettings::fromEngine() {
    if (!Engine::exists()) return {};
    Engine& engine = Engine::current();
    const nlohmann::json& extra = engine.settings().extra;
    // The const operator[] used below must not be given a missing key, so this test has to come
    // first.
    if (!extra.is_object() || !extra.contains("simulatedAds")) return {};
    try {
        return parse(extra["simulatedAds"]);
    } catch (const DataError& e) {
        // One bad key discards the whole section, including the good values read before it,
        // because parse fills an object of its own that is lost with the exception.
        engine.log().error(e.what());
        return {};
    }
}

// --- the ad network --------------------------------------------------------------------

namespace {
// Declared ahead because State points to banners, while the banner's methods need the complete
// State.
class SimulatedBanner;
class SimulatedInterstitial;
}  // namespace

// Shared by the network and its ads, but owned by the network alone. The ads' weak pointers avoid
// a cycle with `showing` and let reset() cut off old ads by replacing the state.
struct SimulatedAdNetwork::State {
    SimulationSettings::Ads settings;
    bool pauseApp = false;
    int initializeCalls = 0;
    int interstitialLoads = 0;
    // Weak, so a banner goes from the screen once the game drops its last pointer to it, even
    // without destroy().
    std::vector<std::weak_ptr<SimulatedBanner>> banners;
    std::shared_ptr<InterstitialAd> showing;  // kept while on screen, whoever else lets go
    std::uint64_t showingUntil = 0;           // a frame; 0: until closed
};

namespace {

using State = SimulatedAdNetwork::State;

class SimulatedBanner final : public BannerView {
public:
    SimulatedBanner(std::weak_ptr<State> state, std::string unitId, AdSize size,
                    AdPosition position)
        : state_(std::move(state)), unitId_(std::move(unitId)), size_(size), position_(position) {}

    // There is no callback: a successful load only notes the arrival frame, so a load at frame 100
    // with a latency of 30 is on screen from frame 130. A load without an ad leaves an earlier
    // arrival frame as it was.
    void loadAd(const AdRequest& request) override {
        auto state = state_.lock();
        if (destroyed_ || !state) return;
        logRequest("banner", unitId_, request);
        if (fills(state->settings) && state->settings.loadError.empty())
            arrivesAt_ = frameNow() + std::uint64_t(std::max(1, state->settings.latencyFrames));
    }
    void show() override {
        if (!destroyed_) hidden_ = false;
    }
    // Hiding is independent of loading: a banner hidden while it loads still arrives, but hidden.
    void hide() override {
        if (!destroyed_) hidden_ = true;
    }
    // Final: later calls of loadAd, show and hide do nothing.
    void destroy() override { destroyed_ = true; }

    // A hidden banner counts as on screen too; placeholders() lists it with `shown` false.
    bool onScreen() const { return !destroyed_ && arrivesAt_ && frameNow() >= *arrivesAt_; }
    bool hidden() const { return hidden_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    const std::string& unitId() const { return unitId_; }

private:
    std::weak_ptr<State> state_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::optional<std::uint64_t> arrivesAt_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

// show() hands State an owning pointer to this object, so it must be created in a shared_ptr, as
// loadInterstitial does; shared_from_this() throws otherwise.
class SimulatedInterstitial final : public InterstitialAd,
                                    public std::enable_shared_from_this<SimulatedInterstitial> {
public:
    SimulatedInterstitial(std::weak_ptr<State> state, std::string unitId, ResponseInfo info)
        : state_(std::move(state)), unitId_(std::move(unitId)), info_(std::move(info)) {}

    bool canShowAd() const override { return !shown_ && !destroyed_; }
    void show() override {
        if (!canShowAd()) return;
        // Set before the state is looked up, so an ad is good for one show even when its network
        // was reset and nothing appears.
        shown_ = true;
        if (auto state = state_.lock()) {
            state->showing = shared_from_this();
            const int frames = state->settings.showFrames;
            state->showingUntil = frames > 0 ? frameNow() + std::uint64_t(frames) : 0;
        }
    }
    // Only prevents a later show; an ad already on screen stays until its time is up or
    // closeInterstitial() is called.
    void destroy() override { destroyed_ = true; }
    std::optional<ResponseInfo> responseInfo() const override { return info_; }

    const std::string& unitId() const { return unitId_; }

private:
    std::weak_ptr<State> state_;
    std::string unitId_;
    ResponseInfo info_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() : state_(std::make_shared<State>()) {}
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// The counters, the pause flag and the interstitial on screen go with the old state. An answer
// already on its way still arrives, but its ad can no longer be put on screen.
void SimulatedAdNetwork::reset(const SimulationSettings::Ads& settings) {
    // A fresh state: ads of the old one stop reaching the screen.
    state_ = std::make_shared<State>();
    state_->settings = settings;
}

// The reference points into the current state, so fetch it again after reset().
SimulationSettings::Ads& SimulatedAdNetwork::settings() {
    return state_->settings;
}

void SimulatedAdNetwork::setPauseAppWhileFullScreen(bool on) {
    state_->pauseApp = on;
}

void SimulatedAdNetwork::initialize(Callback<InitializationStatus> done) {
    ++state_->initializeCalls;
    InitializationStatus status;
    for (const auto& [name, state] : state_->settings.adapters)
        status.adapters[name] = {AdapterState(state), "simulated adapter"};
    postAfter(done.owner, state_->settings.latencyFrames, std::move(done.what),
              [run = std::move(done.run), status = std::move(status)] { run(status); });
}

// Multiplies before dividing to keep precision: a width of 1080 gives 54000 / 320 = 168, the
// fraction dropped. Widths under 320 keep the height of 50.
AdSize SimulatedAdNetwork::adaptiveBannerSize(int width) {
    // The standard 320 x 50 banner scaled to span the width.
    return {width, std::max(50, width * 50 / 320)};
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& unitId, AdSize size,
                                                             AdPosition position) {
    // Sweeps out banners that are gone, so the list does not grow with every banner ever made.
    std::erase_if(state_->banners, [](const auto& b) { return b.expired(); });
    auto banner = std::make_shared<SimulatedBanner>(state_, unitId, size, position);
    state_->banners.push_back(banner);
    return banner;
}

void SimulatedAdNetwork::loadInterstitial(const std::string& unitId, const AdRequest& request,
                                          InterstitialLoaded done) {
    // Failed loads count too, so if the first two loads fail, the first ad has the response ID
    // "sim-3".
    const int number = ++state_->interstitialLoads;
    const SimulationSettings::Ads& s = state_->settings;
    logRequest("interstitial", unitId, request);
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    // The order decides which answer wins: ads switched off, then the load error, then no fill.
    // Exactly one of `ad` and `error` is set afterwards.
    if (!s.enabled)
        error = AdError{kNoFillCode, "No fill."};
    else if (!s.loadError.empty())
        error = AdError{kInternalErrorCode, s.loadError};
    else if (!s.fill)
        error = AdError{kNoFillCode, "No fill."};
    else
        ad = std::make_shared<SimulatedInterstitial>(
            state_, unitId, ResponseInfo{"sim-" + std::to_string(number), kNetworkName});
    // The posted step owns the ad while it waits, so an ad that the callback does not keep ends
    // with the step.
    postAfter(done.owner, s.latencyFrames, std::move(done.what),
              [run = std::move(done.run), ad = std::move(ad), error = std::move(error)] {
                  run(ad, error);
              });
}

bool SimulatedAdNetwork::pauseAppWhileFullScreen() const {
    return state_->pauseApp;
}
int SimulatedAdNetwork::initializeCalls() const {
    return state_->initializeCalls;
}
int SimulatedAdNetwork::interstitialLoads() const {
    return state_->interstitialLoads;
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::showingInterstitial() const {
    State& s = *state_;
    // The time limit is applied here, on asking. Shown at frame 100 for 300 frames, the ad is
    // returned up to frame 399 and dropped at 400. A const method can do this because the
    // constness of state_ does not extend to what it points to.
    if (s.showing && s.showingUntil != 0 && frameNow() >= s.showingUntil) s.showing.reset();
    return s.showing;
}

void SimulatedAdNetwork::closeInterstitial() {
    state_->showing.reset();
}

std::vector<AdPlaceholder> SimulatedAdNetwork::placeholders() const {
    std::vector<AdPlaceholder> out;
    placeholders(out);
    return out;
}

void SimulatedAdNetwork::placeholders(std::vector<AdPlaceholder>& out) const {
    // Design coordinates, as the scenes are laid out; the window's pixels may differ.
    float width = 1080, height = 1920;
    if (Engine::exists()) {
        width = Engine::current().catalog().design.width;
        height = Engine::current().catalog().design.height;
    }
    std::size_t used = 0;
    // Hands out the existing elements first, so their strings keep their storage. They still hold
    // old values, so each user must set every field, and must finish with one slot before asking
    // for the next, as growing the vector can move them.
    auto next = [&]() -> AdPlaceholder& {
        if (used == out.size()) out.emplace_back();
        return out[used++];
    };
    for (const auto& weak : state_->banners) {
        const auto banner = weak.lock();
        if (!banner || !banner->onScreen()) continue;
        const bool top = banner->position() == AdPosition::Top;
        const AdSize size = banner->size();
        AdPlaceholder& p = next();
        p.kind = top ? AdPlaceholder::Kind::TopBanner : AdPlaceholder::Kind::BottomBanner;
        p.shown = !banner->hidden();
        // Centred across the width: on a 1080 x 1920 design a bottom banner of 320 x 50 gets x =
        // 380 and y = 1870.
        p.rect = {(width - float(size.width)) / 2, top ? 0 : height - float(size.height),
                  float(size.width), float(size.height)};
        p.label.assign(kTestBannerLabel);
        p.unitId.assign(banner->unitId());
        // The slot may have held an interstitial before, whose close button would otherwise
        // remain.
        p.closeButton = {};
    }
    if (const auto ad = showingInterstitial()) {
        AdPlaceholder& p = next();
        p.kind = AdPlaceholder::Kind::Interstitial;
        p.shown = true;
        p.rect = {0, 0, width, height};
        p.label.assign(kTestAdLabel);
        // The cast holds because SimulatedInterstitial::show() is the only place that sets
        // `showing`.
        p.unitId.assign(static_cast<SimulatedInterstitial&>(*ad).unitId());
        // At a width of 1080 the button spans x from 900 to 1040 and y from 40 to 180.
        p.closeButton = {width - kCloseSize - kCloseMargin, kCloseMargin, kCloseSize, kCloseSize};
    }
    // Drops slots left over from a call that listed more ads.
    out.resize(used);
}

// --- the consent service ---------------------------------------------------------------

void SimulatedConsentService::reset(const SimulationSettings::Consent& settings) {
    settings_ = settings;
    // From here on stored_ is the live status; changing `stored` through settings() has no effect
    // until the next reset.
    stored_ = settings.stored;
    updates_ = 0;
    formsShown_ = 0;
    lastParameters_.reset();
}

bool SimulatedConsentService::formRequired() const {
    // A stored refusal counts as an answer, so the player is not asked again.
    return settings_.required && stored_ == ConsentStatus::Unknown;
}

bool SimulatedConsentService::canRequestAds() const {
    // Where consent is required, an unanswered form blocks ads just as a refusal does; elsewhere
    // the stored status does not matter.
    return !settings_.required || stored_ == ConsentStatus::Given;
}

void SimulatedConsentService::requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                       Callback<std::optional<ConsentError>> done) {
    ++updates_;
    lastParameters_ = parameters;
    std::optional<ConsentError> error;
    // A failed update leaves the stored status alone, so consent given earlier still allows ads.
    if (!settings_.updateError.empty())
        error = ConsentError{kUpdateErrorCode, settings_.updateError};
    postAfter(done.owner, settings_.latencyFrames, std::move(done.what),
              [run = std::move(done.run), error = std::move(error)] { run(error); });
}

void SimulatedConsentService::loadAndShowConsentFormIfRequired(
    Callback<std::optional<ConsentError>> done) {
    std::optional<ConsentError> error;
    if (formRequired()) {
        // After a form error the status is still Unknown, so the next call tries the form again.
        if (!settings_.formError.empty()) {
            error = ConsentError{kFormErrorCode, settings_.formError};
        } else {
            ++formsShown_;
            // Takes effect at the call, so canRequestAds() can change before `done` runs.
            stored_ = settings_.formAnswer;
        }
    }
    postAfter(done.owner, settings_.latencyFrames, std::move(done.what),
              [run = std::move(done.run), error = std::move(error)] { run(error); });
}

// --- the process's simulation ----------------------------------------------------------

void SimulatedSdks::reset(const SimulationSettings& settings) {
    network.reset(settings.ads);
    consent.reset(settings.consent);
}

SimulatedSdks& simulatedSdks() {
    static SimulatedSdks sdks;
    // A second static runs the configuration once, on the first call, after `sdks` exists. A first
    // use without an engine settles on the defaults, and a later engine does not change them; only
    // reset() does.
    static const bool configured = (sdks.reset(SimulationSettings::fromEngine()), true);
    (void)configured;
    return sdks;
}

}  // namespace vexa::ads
