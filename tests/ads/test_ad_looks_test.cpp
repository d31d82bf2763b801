/*
 * Checks what the player sees of the test ads and which taps they take, with an opening
 * interstitial and a bottom banner loaded together. The fixture loads both, showOpeningAd() brings
 * up the interstitial through LoadTo, and panels() draws the overlay into a list and reads back
 * its labels. Taps go straight to pressOnAds(), whose result tells whether the ads took the tap or
 * left it to the game.
 */
#include <gtest/gtest.h>

#include "ads/kokoku.hpp"
#include "ads_fixture.hpp"
#include "platform/ads/ad_overlay.hpp"
#include "platform/draw/draw_list.hpp"

namespace vexa {
namespace {

// The opening ad on screen and a bottom banner under it.
class TestAdLooks : public test::AdsTest {
protected:
    TestAdLooks() {
        network().settings().showFrames = 0;  // until closed
        loadAds(R"({"class": "KokokuOP", "fields": {"KURO": "Canvas/KURO"}},
                   {"class": "KokokuFooter"})");
        // By now the interstitial has its answer and the banner is on screen; showOpeningAd() and
        // the first panels() check depend on that.
        engine().runFrames(kLatency + 1);
    }
    // The 0.6 s outlast the half second of black cover before the ad. A failed ASSERT leaves only
    // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void showOpeningAd() {
        engine().call(component<KokokuOP>(), "LoadTo");
        engine().runSeconds(0.6);
        ASSERT_EQ(showing(), "sim-1");
    }
    // The labels of the panels the overlay draws, in drawing order.
    std::vector<std::string> panels() {
        engine().services().overlay = [](Engine&, draw::DrawList& list) {
            std::vector<ads::AdPlaceholder> scratch;
            ads::drawAdPlaceholders(list, scratch);
        };
        // Both sizes given to the letterbox are 1080 by 1920, so nothing is scaled. The labels are
        // copied into strings because the list ends with this call.
        draw::DrawList list;
        list.build(engine(), draw::Letterbox::fit(1080, 1920, 1080, 1920));
        std::vector<std::string> out;
        for (const auto& c : list.commands())
            if (c.kind == draw::DrawKind::Panel) out.emplace_back(list.text(c));
        return out;
    }
};

TEST_F(TestAdLooks, BannersSayTestBannerAndTheInterstitialSaysTestAdWithItsCloseButton) {
    EXPECT_EQ(panels(), (std::vector<std::string>{"Test banner"}));
    ASSERT_NO_FATAL_FAILURE(showOpeningAd());
    EXPECT_EQ(panels(), (std::vector<std::string>{"Test banner", "Test ad", "\u00d7"}));

    const auto screen = ads::adPlaceholders();
    ASSERT_EQ(screen.size(), 2u);
    // The interstitial is second because it lies over the banner. The limits below put its button
    // right of x 540 and above y 480; the banner's stays an empty rectangle.
    const ads::AdRect close = screen[1].closeButton;
    // In the top right corner, clear of the edges, big enough for a thumb.
    EXPECT_GT(close.x, 1080 / 2);
    EXPECT_LT(close.y + close.height, 1920 / 4);
    EXPECT_LE(close.x + close.width, 1080);
    EXPECT_GE(close.width, 100);
    EXPECT_EQ(screen[0].closeButton, ads::AdRect{});
}

TEST_F(TestAdLooks, OnlyATapOnTheCloseButtonClosesTheAdAndNoTapReachesTheGameMeanwhile) {
    EXPECT_FALSE(ads::pressOnAds({540, 960}));  // nothing full-screen: the game has it
    ASSERT_NO_FATAL_FAILURE(showOpeningAd());
    const ads::AdRect close = ads::adPlaceholders().at(1).closeButton;
    EXPECT_TRUE(ads::pressOnAds({540, 960}));
    // Five units left of the button: the ad takes the tap but stays open.
    EXPECT_TRUE(ads::pressOnAds({close.x - 5, close.y + close.height / 2}));
    EXPECT_EQ(showing(), "sim-1");
    EXPECT_TRUE(ads::pressOnAds({close.x + close.width / 2, close.y + close.height / 2}));
    EXPECT_EQ(showing(), "");
    // The banner is still up, yet a tap in the middle goes to the game again, as it did before the
    // ad.
    EXPECT_FALSE(ads::pressOnAds({540, 960}));
}

TEST_F(TestAdLooks, WithTheSimulatedAdsOffEveryLoadAnswersNoFillAndTheGameGoesOn) {
    ads::SimulationSettings settings =
        ads::SimulationSettings::parse(nlohmann::json::parse(R"({"enabled": false})"));
    EXPECT_FALSE(settings.ads.enabled);
    // The parsed section sets no latency, so it is given here to match the frames run below.
    settings.ads.latencyFrames = kLatency;
    network().reset(settings.ads);
    // The fixture's scene loaded its ads under the old settings, so it is dropped and loaded anew
    // after the reset. Only the interstitial logs its failure; the banner adds no line.
    unloadAds();
    newLines();
    loadAds(R"({"class": "KokokuOP", "fields": {"KURO": "Canvas/KURO"}},
               {"class": "KokokuFooter"})");
    engine().runFrames(kLatency + 1);
    EXPECT_EQ(newLines(),
              (std::vector<std::string>{
                  "Loading the interstitial ad.",
                  "error: interstitial ad failed to load an ad with error : No fill. (code 3)"}));
    EXPECT_TRUE(ads::adPlaceholders().empty());
    engine().call(component<KokokuOP>(), "LoadTo");
    EXPECT_FALSE(active("Canvas/KURO"));
}

}  // namespace
}  // namespace vexa
