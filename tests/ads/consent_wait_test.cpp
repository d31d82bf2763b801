#include <gtest/gtest.h>

#include "ads/kokoku.hpp"
#include "ads_fixture.hpp"

namespace vexa {
namespace {

using Lines = std::vector<std::string>;
using ads::ConsentStatus;

constexpr const char* kConsent = R"({"class": "GdprDoui"})";
constexpr const char* kAds =
    R"({"class": "KokokuHeader"}, {"class": "KokokuBG", "fields": {"Load1": "Canvas/Load1"}},
    {"class": "KokokuOP", "fields": {"KURO": "Canvas/KURO"}})";

std::string banner(const char* kind) {
    return std::string("simulated banner request for sim-banner-top-0001: ") + kind + " ads";
}
std::string interstitial(const char* unit, const char* kind) {
    return std::string("simulated interstitial request for ") + unit + ": " + kind + " ads";
}

// Ads and the consent step in one scene, as a first scene of a run would hold them.
class ConsentWait : public test::AdsTest {
protected:
    ConsentWait() { newRun(); }
    void startBoth() { loadAds(std::string(kConsent) + ", " + kAds); }
    void settle() { engine().runFrames(3 * kLatency + 3); }
};

TEST_F(ConsentWait, NoAdIsRequestedBeforeTheConsentStepEndsAndEachWaitingOneGoesThen) {
    startBoth();
    // The update answers after kLatency frames, the form after as many again.
    engine().runFrames(2 * kLatency - 1);
    EXPECT_EQ(network().interstitialLoads(), 0);
    EXPECT_TRUE(requests().empty());
    // A return from the background before then asks again, and still waits.
    backgroundAndBack();
    engine().call(component<KokokuHeader>(), "RequestBanner1");
    EXPECT_TRUE(requests().empty());

    engine().runFrames(2);
    EXPECT_TRUE(consentGate().ended());
    EXPECT_EQ(requests(), (Lines{banner("personalised"),
                                 interstitial("sim-interstitial-resume-0003", "personalised"),
                                 interstitial("sim-interstitial-opening-0004", "personalised")}));
    EXPECT_EQ(network().interstitialLoads(), 2);  // one each, however often they were asked
    engine().runFrames(kLatency);
    EXPECT_EQ(ads::adPlaceholders().size(), 1u);  // the banner
}

TEST_F(ConsentWait, RefusedOrFailedConsentAsksForNonPersonalisedAds) {
    const struct {
        const char* name;
        bool required;
        ConsentStatus answer;
        const char* updateError;
        const char* formError;
        ConsentGate::Outcome outcome;
        const char* kind;
    } cases[] = {
        {"given", true, ConsentStatus::Given, "", "", ConsentGate::Outcome::Allowed,
         "personalised"},
        {"not required", false, ConsentStatus::Refused, "", "", ConsentGate::Outcome::Allowed,
         "personalised"},
        {"refused", true, ConsentStatus::Refused, "", "", ConsentGate::Outcome::Refused,
         "non-personalised"},
        {"update failed", true, ConsentStatus::Given, "offline", "", ConsentGate::Outcome::Failed,
         "non-personalised"},
        {"form failed", true, ConsentStatus::Given, "", "no form", ConsentGate::Outcome::Failed,
         "non-personalised"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        ads::SimulationSettings::Consent s;
        s.latencyFrames = kLatency;
        s.required = c.required;
        s.formAnswer = c.answer;
        s.updateError = c.updateError;
        s.formError = c.formError;
        consent().reset(s);
        requests();

        loadAds(std::string(kConsent) + R"(, {"class": "KokokuHeader"},
            {"class": "KokokuOP", "fields": {"KURO": "Canvas/KURO"}})");
        settle();
        EXPECT_EQ(consentGate().outcome(), c.outcome);
        EXPECT_EQ(requests(),
                  (Lines{banner(c.kind), interstitial("sim-interstitial-opening-0004", c.kind)}));
        // Ads go on either way.
        EXPECT_EQ(ads::adPlaceholders().size(), 1u);
        unloadAds();
    }
}

TEST_F(ConsentWait, ASceneThatStartsAfterTheConsentStepEndedRequestsAtOnce) {
    consent().settings().formAnswer = ConsentStatus::Refused;
    loadAds(kConsent);
    settle();
    unloadAds();
    requests();

    loadAds(kAds);
    // The interstitials load at creation, the banner at the scene's first frame.
    EXPECT_EQ(requests(),
              (Lines{interstitial("sim-interstitial-resume-0003", "non-personalised"),
                     interstitial("sim-interstitial-opening-0004", "non-personalised")}));
    engine().runFrame();
    EXPECT_EQ(requests(), Lines{banner("non-personalised")});
}

// Each consent step may take longer than the splash that starts it: its answers still end
// the step once the splash has gone, and the ads of the next scene, waiting, go then.
TEST_F(ConsentWait, AnAnswerAfterTheSplashHasGoneStillReachesTheAds) {
    consent().settings().formAnswer = ConsentStatus::Refused;
    loadAds(kConsent);
    engine().runFrames(kLatency / 2);
    unloadAds();  // the splash ends before the update has answered
    loadAds(kAds);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(consentGate().ended());
    settle();
    EXPECT_TRUE(consentGate().ended());
    EXPECT_EQ(requests(),
              (Lines{banner("non-personalised"),
                     interstitial("sim-interstitial-resume-0003", "non-personalised"),
                     interstitial("sim-interstitial-opening-0004", "non-personalised")}));
}

}  // namespace
}  // namespace vexa
