#pragma once

#include <string>
#include <vector>

#include "ads/consent_gate.hpp"
#include "platform/ads/ad_placeholders.hpp"
#include "platform/ads/simulated_sdks.hpp"
#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"

namespace vexa::test {

// The flag store and the GdManager table, a scene of ad components given as text, and the
// simulated SDKs reset from the bundled settings with a short latency. This run's consent
// step has ended with consent given, unless a test starts a new run (newRun()).
class AdsTest : public EngineTest {
protected:
    static constexpr int kLatency = 5;

    AdsTest() {
        consentGate().reset();
        consentGate().end(ConsentGate::Outcome::Allowed);
        sdks().reset(ads::SimulationSettings::fromEngine());
        network().settings().latencyFrames = kLatency;
        consent().settings().latencyFrames = kLatency;
        loadText(R"({"objects": [{"name": "Managers", "components": [
            {"class": "vexaFlagManager"},
            {"class": "GdManager", "fields": {"flags": [false, false, false]}}]}]})");
    }
    // Later tests in this binary find the simulation as the settings describe it.
    ~AdsTest() override {
        sdks().reset(ads::SimulationSettings::fromEngine());
        consentGate().reset();
    }

    // A launch whose consent step has not run yet.
    static void newRun() { consentGate().reset(); }

    static ads::SimulatedSdks& sdks() { return ads::simulatedSdks(); }
    static ads::SimulatedAdNetwork& network() { return sdks().network; }
    static ads::SimulatedConsentService& consent() { return sdks().consent; }

    // An "Ads" root holding the components, with the covers Canvas/Load1 and Canvas/KURO.
    void loadAds(const std::string& components) {
        loadText(R"({"objects": [
            {"name": "Canvas", "size": [1080, 1920], "children": [
                {"name": "Load1", "active": false, "size": [1080, 1920], "image": {"picture": "l"}},
                {"name": "KURO", "active": false, "size": [1080, 1920], "image": {"picture": "k"}}]},
            {"name": "Ads", "components": [)" +
                 components + "]}]}");
    }
    void unloadAds() {
        engine().destroyObject(engine().findByPath("Ads"));
        engine().destroyObject(engine().findByPath("Canvas"));
        engine().runFrame();
    }
    template <class T>
    T& component() {
        return *engine().findFirstActive<T>();
    }

    void backgroundAndBack() {
        engine().setPaused(true);
        engine().setPaused(false);
    }
    bool active(const char* path) { return engine().activeInHierarchy(engine().findByPath(path)); }
    std::vector<bool>& gd() { return GdManager::Instance()->flags; }

    // Log lines written since the last call, with errors marked "error: ", leaving out the
    // simulated SDK's lines about requests (requests() reads those).
    std::vector<std::string> newLines() { return linesSince(mark_, false); }
    // The simulated SDK's lines about the requests made since the last call.
    std::vector<std::string> requests() { return linesSince(requestMark_, true); }

    // The response identifier of the interstitial on screen, or "".
    static std::string showing() {
        auto ad = network().showingInterstitial();
        return ad ? ad->responseInfo()->responseId : "";
    }

private:
    std::vector<std::string> linesSince(std::size_t& mark, bool requestLines) {
        std::vector<std::string> out;
        const auto& lines = engine().log().lines();
        for (; mark < lines.size(); ++mark) {
            const std::string& text = lines[mark].text;
            if ((text.rfind("simulated ", 0) == 0) != requestLines) continue;
            out.push_back((lines[mark].level == LogLevel::Error ? "error: " : "") + text);
        }
        return out;
    }

    std::size_t mark_ = 0;
    std::size_t requestMark_ = 0;
};

}  // namespace vexa::test
