#pragma once

#include <string>
#include <vector>

#include "platform/ads/ad_placeholders.hpp"
#include "platform/ads/simulated_sdks.hpp"
#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"

namespace vexa::test {

// The flag store and the GdManager table, a scene of ad components given as text, and the
// simulated SDKs reset from the bundled settings with a short latency.
class AdsTest : public EngineTest {
protected:
    static constexpr int kLatency = 5;

    AdsTest() {
        sdks().reset(ads::SimulationSettings::fromEngine());
        network().settings().latencyFrames = kLatency;
        consent().settings().latencyFrames = kLatency;
        loadText(R"({"objects": [{"name": "Managers", "components": [
            {"class": "vexaFlagManager"},
            {"class": "GdManager", "fields": {"flags": [false, false, false]}}]}]})");
    }
    // Later tests in this binary find the simulation as the settings describe it.
    ~AdsTest() override { sdks().reset(ads::SimulationSettings::fromEngine()); }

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

    // Log lines written since the last call, with errors marked "error: ".
    std::vector<std::string> newLines() {
        std::vector<std::string> out;
        const auto& lines = engine().log().lines();
        for (; mark_ < lines.size(); ++mark_)
            out.push_back((lines[mark_].level == LogLevel::Error ? "error: " : "") +
                          lines[mark_].text);
        return out;
    }

    // The response identifier of the interstitial on screen, or "".
    static std::string showing() {
        auto ad = network().showingInterstitial();
        return ad ? ad->responseInfo()->responseId : "";
    }

private:
    std::size_t mark_ = 0;
};

}  // namespace vexa::test
