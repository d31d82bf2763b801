/*
 * Checks how the simulatedAds section of the settings is read, and that the bundled scenes ask for
 * consent and carry their ads when played. Simulation tests read the section through fromEngine(),
 * first as bundled, then replaced by one faulty version after another. BundledScenes hands the
 * same settings to the simulated SDKs, boots, and goes from the title to a room and both endings.
 * The SDKs are reached apart from the engine, so the fixture resets them before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/consent.hpp"
#include "ads/kokoku.hpp"
#include "ads_fixture.hpp"

namespace vexa {
namespace {

using ads::SimulationSettings;

class Simulation : public test::AdsTest {};

TEST_F(Simulation, TheBundledSectionFillsAdsAndAsksForConsent) {
    const SimulationSettings s = SimulationSettings::fromEngine();
    EXPECT_EQ(errorCount(), 0u);
    EXPECT_TRUE(s.ads.fill);
    EXPECT_EQ(s.ads.loadError, "");
    EXPECT_EQ(s.ads.latencyFrames, 30);
    EXPECT_EQ(s.ads.adapters, (std::map<std::string, int>{{"SimulatedNetwork", 1}}));
    EXPECT_TRUE(s.consent.required);
    EXPECT_EQ(s.consent.stored, ads::ConsentStatus::Unknown);
    EXPECT_EQ(s.consent.formAnswer, ads::ConsentStatus::Given);
}

TEST_F(Simulation, ABadSectionNamesTheKeyAndTheDefaultsStand) {
    // Nested keys are reported by their full path, as in simulatedAds.consent.stored. The word
    // "unknown" is turned down as a form answer, although Unknown is a status the stored consent
    // can have.
    const struct {
        const char* section;
        const char* message;
    } cases[] = {
        {R"({"fill": 1})", R"(key "simulatedAds.fill": expected true or false)"},
        {R"({"latencyFrames": 0})",
         R"(key "simulatedAds.latencyFrames": expected an integer from 1)"},
        {R"({"colour": "red"})", R"(key "simulatedAds.colour": unknown)"},
        {R"({"adapters": {"A": "sleepy"}})", R"(key "simulatedAds.adapters.A": expected)"},
        {R"({"consent": {"stored": "maybe"}})", R"(key "simulatedAds.consent.stored": expected)"},
        {R"({"consent": {"formAnswer": "unknown"}})",
         R"(key "simulatedAds.consent.formAnswer": expected "given" or "refused")"},
        {R"([])", R"(key "simulatedAds": expected an object)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Each case replaces the whole section, so the previous fault is gone and exactly one new
        // error is due. Errors add up in the log over the loop, which is why the count is taken
        // again before each read.
        engine().settings().extra["simulatedAds"] = nlohmann::json::parse(c.section);
        const std::size_t errors = errorCount();
        const SimulationSettings s = SimulationSettings::fromEngine();
        ASSERT_EQ(errorCount(), errors + 1);
        EXPECT_NE(engine().log().lines().back().text.find(c.message), std::string::npos)
            << engine().log().lines().back().text;
        // For the first two cases these are the faulty keys themselves: a fill of 1 still reads as
        // true, and a latency of 0 as 30.
        EXPECT_TRUE(s.ads.fill);
        EXPECT_EQ(s.ads.latencyFrames, 30);
    }
}

// The bundled scenes, played from the boot scene on.
class BundledScenes : public test::EngineTest {
protected:
    BundledScenes() {
        // This comes before boot(), so that the first scene to ask for consent already meets these
        // settings.
        ads::simulatedSdks().reset(SimulationSettings::fromEngine());
        engine().boot();
    }
    // A derived destructor runs before its base's, so the engine can still be read here.
    ~BundledScenes() override { ads::simulatedSdks().reset(SimulationSettings::fromEngine()); }
    // An unset cover gives false and fails the expectation, instead of being dereferenced.
    bool inactive(ObjectRef& cover) { return cover.valid() && !cover->activeSelf(); }
};

TEST_F(BundledScenes, ConsentAtTheSplashAndEachSceneCarriesItsAds) {
    engine().runSeconds(7.2);  // boot 3 s, splash 4 s
    ASSERT_EQ(engine().currentScene(), "vexatitle");
    EXPECT_EQ(ads::simulatedSdks().consent.formsShown(), 1);
    EXPECT_TRUE(engine().log().contains("Adapter: SimulatedNetwork is initialized."));
    auto* opening = engine().findFirstActive<KokokuOP>();
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(inactive(opening->KURO));

    engine().loadScene("vexaroom1");
    engine().runFrame();
    auto* resume = engine().findFirstActive<KokokuBG>();
    ASSERT_NE(resume, nullptr);
    EXPECT_TRUE(inactive(resume->Load1));

    for (const char* ending : {"vexaending1", "vexaending2"}) {
        engine().loadScene(ending);
        engine().runSeconds(1);
        EXPECT_NE(engine().findFirstActive<KokokuHeader>(), nullptr) << ending;
        // Exactly one at the second ending too: the banner of the first ending went with its scene
        // and does not pile up.
        ASSERT_EQ(ads::adPlaceholders().size(), 1u) << ending;
        EXPECT_EQ(ads::adPlaceholders()[0].kind, ads::AdPlaceholder::Kind::TopBanner);
    }
    EXPECT_EQ(errorCount(), 0u);
}

}  // namespace
}  // namespace vexa
