/*
 * Checks when the resume and opening interstitials are loaded, covered, shown and replaced,
 * against a simulated network that answers a set number of frames after each request. ResumeAd
 * tests send the app to the background and back, OpeningAd tests call LoadTo; both then let time
 * pass and look at the cover, the ad on screen and the log. newLines() hands over the lines logged
 * since its last call, so a test drains it wherever earlier lines would spoil a comparison.
 */
#include <gtest/gtest.h>

#include "ads/kokoku.hpp"
#include "ads_fixture.hpp"

namespace vexa {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kLoading = "Loading the interstitial ad.";
// The number follows the order of the requests, not of the answers: the first test below sees
// sim-2 logged before sim-1.
std::string loaded(int n) {
    return "Interstitial ad loaded with response : Response ID: sim-" + std::to_string(n) +
           ", Adapter: SimulatedNetwork";
}

class ResumeAd : public test::AdsTest {
protected:
    void load() { loadAds(R"({"class": "KokokuBG", "fields": {"Load1": "Canvas/Load1"}})"); }
};

TEST_F(ResumeAd, AReturnBeforeTheFirstLoadShowsNothingLoadsAgainAndHoldsTheLastAnswer) {
    gd()[2] = true;
    network().settings().latencyFrames = 20;
    load();
    EXPECT_FALSE(gd()[2]);  // cleared at creation
    EXPECT_TRUE(network().pauseAppWhileFullScreen());
    engine().runFrames(5);
    // A request keeps the latency that was set when it was made. The first is still due at frame
    // 20, while the second, made at frame 5 with a latency of 5, is due at about frame 10.
    network().settings().latencyFrames = 5;
    backgroundAndBack();
    EXPECT_FALSE(active("Canvas/Load1"));
    EXPECT_EQ(network().interstitialLoads(), 2);

    // The second load answers first; the first one's answer, arriving last, is the one held.
    engine().runFrames(15);
    EXPECT_EQ(newLines(), (Lines{kLoading, kLoading, loaded(2), loaded(1)}));
    backgroundAndBack();
    EXPECT_TRUE(active("Canvas/Load1"));
    engine().runSeconds(0.1);
    EXPECT_EQ(showing(), "sim-1");
}

TEST_F(ResumeAd, AShownAdIsCoveredForHalfASecondThenReplacedAtTheNextReturn) {
    load();
    engine().runFrames(kLatency);
    newLines();
    // Leaving and returning are separate steps here, so that the cover can be seen to rise on the
    // return and before the ad appears.
    engine().setPaused(true);  // going to the background does nothing
    EXPECT_FALSE(active("Canvas/Load1"));
    engine().setPaused(false);
    EXPECT_TRUE(active("Canvas/Load1"));
    EXPECT_EQ(showing(), "");
    engine().runSeconds(0.1);
    EXPECT_EQ(showing(), "sim-1");
    const auto screen = ads::adPlaceholders();
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0].kind, ads::AdPlaceholder::Kind::Interstitial);
    EXPECT_EQ(screen[0].rect, (ads::AdRect{0, 0, 1080, 1920}));
    EXPECT_EQ(screen[0].label, "Test ad");
    EXPECT_EQ(screen[0].unitId, "sim-interstitial-resume-0003");
    // This makes 0.4 s since the return, with the cover still up; the next 0.1 s reaches the half
    // second and lowers it.
    engine().runSeconds(0.3);
    EXPECT_TRUE(active("Canvas/Load1"));
    engine().runSeconds(0.1);
    EXPECT_FALSE(active("Canvas/Load1"));
    network().closeInterstitial();

    backgroundAndBack();  // no longer showable: nothing shown, the next one loads
    EXPECT_FALSE(active("Canvas/Load1"));
    engine().runFrames(kLatency);
    EXPECT_EQ(newLines(), (Lines{kLoading, loaded(2)}));
    backgroundAndBack();
    engine().runSeconds(0.1);
    EXPECT_EQ(showing(), "sim-2");
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(ResumeAd, EntryTwoSkipsOneInterstitialClearsItselfAndReplacesTheAd) {
    load();
    engine().runFrames(kLatency);
    // Set only after load(), since creation clears the entry and an earlier value would be lost.
    gd()[2] = true;
    backgroundAndBack();
    EXPECT_FALSE(active("Canvas/Load1"));
    EXPECT_FALSE(gd()[2]);
    EXPECT_EQ(network().interstitialLoads(), 2);
    // The skipped return still asked for load 2, and its answer takes the place of sim-1, which
    // was never shown.
    engine().runFrames(kLatency);
    backgroundAndBack();
    EXPECT_TRUE(active("Canvas/Load1"));
    engine().runSeconds(0.1);
    EXPECT_EQ(showing(), "sim-2");
}

TEST_F(ResumeAd, AFailedLoadIsLoggedAndRetriedOnlyAtTheNextReturn) {
    // In the second case fill is true and the load fails all the same: a load error outweighs
    // fill.
    const struct {
        bool fill;
        const char* error;
        const char* line;
    } cases[] = {
        {false, "", "error: interstitial ad failed to load an ad with error : No fill. (code 3)"},
        {true, "server down",
         "error: interstitial ad failed to load an ad with error : server down (code 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        network().settings().fill = c.fill;
        network().settings().loadError = c.error;
        load();
        // Two seconds without a further line show that no timer retries the load. The first return
        // below then finds no ad and only asks for one; the second return can show it.
        engine().runSeconds(2);
        EXPECT_EQ(newLines(), (Lines{kLoading, c.line}));
        network().settings().fill = true;
        network().settings().loadError = "";
        backgroundAndBack();
        EXPECT_FALSE(active("Canvas/Load1"));
        engine().runFrames(kLatency);
        backgroundAndBack();
        EXPECT_TRUE(active("Canvas/Load1"));
        // The next case needs a new component that holds no ad, and a log without this case's
        // lines.
        unloadAds();
        newLines();
    }
}

TEST_F(ResumeAd, AnAnswerForASceneThatHasEndedIsDropped) {
    load();
    unloadAds();
    // Two frames past the moment the answer was due, so a line for it would already stand after
    // kLoading.
    engine().runFrames(kLatency + 2);
    EXPECT_EQ(newLines(), Lines{kLoading});
}

TEST_F(ResumeAd, AMissingCoverIsLoggedAndNothingIsShown) {
    loadAds(R"({"class": "KokokuBG"})");
    engine().runFrames(kLatency);
    backgroundAndBack();
    engine().runSeconds(1);
    EXPECT_EQ(showing(), "");
    EXPECT_TRUE(engine().log().contains("KokokuBG.resume: missing reference Load1 (not set)"));
}

class OpeningAd : public test::AdsTest {
protected:
    // The request is made here, so it is already under way when a test body starts, and stays
    // unanswered until kLatency frames have run.
    OpeningAd() { loadAds(R"({"class": "KokokuOP", "fields": {"KURO": "Canvas/KURO"}})"); }
    void loadTo() { engine().call(component<KokokuOP>(), "LoadTo"); }
};

TEST_F(OpeningAd, LoadToBeforeTheAdHasLoadedDoesNothingAndShowsNoCover) {
    loadTo();
    EXPECT_FALSE(active("Canvas/KURO"));
    // With no delayed call left behind, an ad that arrives during the following second is not
    // shown late.
    EXPECT_EQ(engine().pendingCallCount(), 0u);
    engine().runSeconds(1);
    EXPECT_EQ(showing(), "");
}

TEST_F(OpeningAd, LoadToCoversInBlackAndShowsTheAdHalfASecondLaterOnlyOnce) {
    EXPECT_TRUE(network().pauseAppWhileFullScreen());
    engine().runFrames(kLatency);
    loadTo();
    EXPECT_TRUE(active("Canvas/KURO"));
    // Looking at 0.45 s and again at 0.55 s brackets the half second without depending on the
    // exact frame.
    engine().runSeconds(0.45);
    EXPECT_EQ(showing(), "");
    engine().runSeconds(0.1);
    EXPECT_EQ(showing(), "sim-1");
    EXPECT_EQ(ads::adPlaceholders().at(0).unitId, "sim-interstitial-opening-0004");
    network().closeInterstitial();

    loadTo();  // shown: no second cover call, no second show, and no reload on a return
    backgroundAndBack();
    engine().runSeconds(1);
    EXPECT_EQ(engine().pendingCallCount(), 0u);
    EXPECT_EQ(showing(), "");
    EXPECT_EQ(network().interstitialLoads(), 1);
    // The black cover outlasts the ad: neither closing it, nor the second LoadTo, nor the return
    // lowers it.
    EXPECT_TRUE(active("Canvas/KURO"));
}

}  // namespace
}  // namespace vexa
