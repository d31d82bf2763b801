/*
 * Runs the consent step against the simulated services and checks when it goes on to initialise
 * the ad network. Each start loads the scene afresh and waits until the update, the form and the
 * initialisation have had time to answer. The results are read from the counters of the simulated
 * services and from the log. Counters and stored answer outlive a scene, so a test with several
 * starts either resets them, subtracts a baseline or expects running totals.
 */
#include <gtest/gtest.h>

#include "ads_fixture.hpp"

namespace vexa {
namespace {

using Lines = std::vector<std::string>;
using ads::ConsentStatus;

class Consent : public test::AdsTest {
protected:
    static constexpr const char* kScene =
        R"({"class": "GdprDoui"}, {"class": "AttPermissionRequest"})";
    // Long enough for the update, the form and the initialisation to answer.
    void startAndSettle() {
        loadAds(kScene);
        // Three answers at 5 frames each and 3 frames to spare make 18 frames.
        engine().runFrames(3 * kLatency + 3);
    }
};

TEST_F(Consent, EachPathEndsInInitialisationOnlyWhenAdsMayBeRequested) {
    // stored is the answer known before the start, answer the one the form would give. In the
    // cases settled earlier the two differ, so a form shown by mistake would turn the expected
    // result round.
    const struct {
        const char* name;
        bool required;
        ConsentStatus stored;
        ConsentStatus answer;
        const char* updateError;
        const char* formError;
        int forms;
        bool initialised;
        Lines lines;
    } cases[] = {
        {"asked and given",
         true,
         ConsentStatus::Unknown,
         ConsentStatus::Given,
         "",
         "",
         1,
         true,
         {"Adapter: SimulatedNetwork is initialized."}},
        {"given earlier",
         true,
         ConsentStatus::Given,
         ConsentStatus::Refused,
         "",
         "",
         0,
         true,
         {"Adapter: SimulatedNetwork is initialized."}},
        {"not required",
         false,
         ConsentStatus::Unknown,
         ConsentStatus::Refused,
         "",
         "",
         0,
         true,
         {"Adapter: SimulatedNetwork is initialized."}},
        {"asked and refused",
         true,
         ConsentStatus::Unknown,
         ConsentStatus::Refused,
         "",
         "",
         1,
         false,
         {}},
        {"refused earlier",
         true,
         ConsentStatus::Refused,
         ConsentStatus::Given,
         "",
         "",
         0,
         false,
         {}},
        {"update error",
         true,
         ConsentStatus::Unknown,
         ConsentStatus::Given,
         "offline",
         "",
         0,
         false,
         {"error: offline (code 1)"}},
        {"form error",
         true,
         ConsentStatus::Unknown,
         ConsentStatus::Given,
         "",
         "no form",
         0,
         false,
         {"error: no form (code 2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads::SimulationSettings::Consent s;
        s.latencyFrames = kLatency;
        s.required = c.required;
        s.stored = c.stored;
        s.formAnswer = c.answer;
        s.updateError = c.updateError;
        s.formError = c.formError;
        // Sets the service's update and form counts back for this case, which is why they are
        // compared with plain numbers below.
        consent().reset(s);
        // The network is not reset between cases, so its calls are counted from here.
        const int before = network().initializeCalls();
        const std::vector<bool> flags = flagStore();
        // Drops the lines logged so far, so that the comparison below sees only this case's.
        newLines();

        startAndSettle();
        EXPECT_EQ(consent().updates(), 1);
        ASSERT_TRUE(consent().lastParameters());
        EXPECT_FALSE(consent().lastParameters()->tagForUnderAgeOfConsent);
        EXPECT_EQ(consent().formsShown(), c.forms);
        EXPECT_EQ(network().initializeCalls() - before, c.initialised ? 1 : 0);
        EXPECT_EQ(newLines(), c.lines);
        // The answer is the consent service's to keep, not the game's.
        EXPECT_EQ(flagStore(), flags);
        EXPECT_EQ(gd(), (std::vector<bool>{false, false, false}));
        // Without this the next case would load a second set of components beside the first.
        unloadAds();
    }
}

TEST_F(Consent, AdapterLinesFollowTheMapAndSkipStatesThatAreNeither) {
    // The map sorts by name, so Alpha is reported before Beta although it was given later. State 1
    // reads as initialized and 0 as not ready; 7 and -1 are neither and give no line.
    network().settings().adapters = {{"Beta", 0}, {"Alpha", 1}, {"Gamma", 7}, {"Delta", -1}};
    consent().settings().required = false;
    startAndSettle();
    EXPECT_EQ(newLines(), (Lines{"Adapter: Alpha is initialized.", "Adapter: Beta not ready."}));
}

TEST_F(Consent, EveryStartOfTheSceneRunsTheStepsAgainWithTheStoredAnswer) {
    startAndSettle();
    EXPECT_EQ(consent().stored(), ConsentStatus::Given);
    unloadAds();
    startAndSettle();
    EXPECT_EQ(consent().updates(), 2);
    // The second start finds the answer stored by the first and shows no form.
    EXPECT_EQ(consent().formsShown(), 1);
    EXPECT_EQ(network().initializeCalls(), 2);

    // A failed update ends the steps only for that start.
    consent().settings().updateError = "offline";
    // The third start fails at the update and the fourth succeeds, which makes 4 updates but only
    // 3 initialisations.
    unloadAds();
    startAndSettle();
    consent().settings().updateError = "";
    unloadAds();
    startAndSettle();
    EXPECT_EQ(consent().updates(), 4);
    EXPECT_EQ(network().initializeCalls(), 3);
}

}  // namespace
}  // namespace vexa
