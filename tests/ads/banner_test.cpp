/*
 * Checks the banners at the top and bottom edge from request to removal: arrival after the
 * latency, hiding, the ending rule and replacement on return from the background. The fixture
 * loads both components and runs one frame, so a test begins with requests under way and an empty
 * screen, and has to run kLatency frames before banners can be seen. The steps that are alike for
 * both edges loop over kEdges.
 */
#include <gtest/gtest.h>

#include "ads/kokoku.hpp"
#include "ads_fixture.hpp"

namespace vexa {
namespace {

using Kind = ads::AdPlaceholder::Kind;

class Banners : public test::AdsTest {
protected:
    Banners() {
        loadAds(R"({"class": "KokokuHeader"}, {"class": "KokokuFooter"})");
        engine().runFrame();
    }
    // The kinds of the banners on screen and shown, in the order they were made.
    static std::vector<Kind> shown() {
        std::vector<Kind> out;
        // Placeholders that exist but are hidden are left out, so a test that must tell hidden
        // from destroyed looks at the full list instead.
        for (const auto& p : ads::adPlaceholders())
            if (p.shown) out.push_back(p.kind);
        return out;
    }
    void call(Kind edge, const char* op) {
        if (edge == Kind::TopBanner)
            engine().call(component<KokokuHeader>(), op);
        else
            engine().call(component<KokokuFooter>(), op);
    }

    // The operations of one edge by name, so that a single loop can drive either component through
    // call.
    struct Edge {
        Kind kind;
        const char* show;
        const char* hide;
        const char* hideEnding;
    };
    static constexpr Edge kEdges[] = {
        {Kind::TopBanner, "HeaderShow", "HeaderHide", "HeaderHideEnding"},
        {Kind::BottomBanner, "FooterShow", "FooterHide", "FooterHideEnding"},
    };
    // What shown() has to return once the banner at edge k alone is gone.
    static std::vector<Kind> other(Kind k) {
        return {k == Kind::TopBanner ? Kind::BottomBanner : Kind::TopBanner};
    }
};

TEST_F(Banners, EachSceneStartAndReturnMakesANewBannerAtEachEdge) {
    EXPECT_TRUE(ads::adPlaceholders().empty());  // requested, not arrived
    engine().runFrames(kLatency);
    const auto screen = ads::adPlaceholders();
    ASSERT_EQ(screen.size(), 2u);
    EXPECT_EQ(screen[0].kind, Kind::TopBanner);
    EXPECT_EQ(screen[0].rect, (ads::AdRect{0, 0, 1080, 168}));
    EXPECT_EQ(screen[0].label, "Test banner");
    EXPECT_EQ(screen[0].unitId, "sim-banner-top-0001");
    EXPECT_EQ(screen[1].kind, Kind::BottomBanner);
    // The bottom banner starts at 1920 - 168 = 1752, so its lower edge meets the bottom of the
    // screen.
    EXPECT_EQ(screen[1].rect, (ads::AdRect{0, 1920 - 168, 1080, 168}));
    EXPECT_EQ(screen[1].label, "Test banner");
    EXPECT_EQ(screen[1].unitId, "sim-banner-bottom-0002");

    // Going to the background changes nothing by itself; the return is what replaces the banners.
    engine().setPaused(true);
    EXPECT_EQ(ads::adPlaceholders().size(), 2u);
    engine().setPaused(false);  // the old banners go, the new ones are on their way
    EXPECT_TRUE(ads::adPlaceholders().empty());
    engine().runFrames(kLatency);
    EXPECT_EQ(shown(), (std::vector<Kind>{Kind::TopBanner, Kind::BottomBanner}));

    unloadAds();
    EXPECT_TRUE(ads::adPlaceholders().empty());
}

TEST_F(Banners, HideDestroysSoShowBringsNothingBackUntilTheNextRequest) {
    for (const Edge& e : kEdges) {
        // The first pass waits here for the fixture's requests; in the second both banners are
        // already back.
        engine().runFrames(kLatency);
        call(e.kind, e.show);  // already shown: no change
        call(e.kind, e.hide);
        EXPECT_EQ(shown(), other(e.kind));
        call(e.kind, e.show);
        EXPECT_EQ(shown(), other(e.kind));
        // One placeholder left shows that the hidden banner was destroyed, not just made
        // invisible.
        EXPECT_EQ(ads::adPlaceholders().size(), 1u);
        // The return requests a new pair, so the next edge starts with both banners again.
        backgroundAndBack();
        engine().runFrames(kLatency);
        EXPECT_EQ(shown().size(), 2u);
    }
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(Banners, TheEndingRuleHidesOnlyOnceTheFirstEndingIsReached) {
    engine().runFrames(kLatency);
    for (const Edge& e : kEdges) {
        // The pass for the other edge leaves the flag set, so it has to be cleared before the case
        // where nothing may hide.
        flagStore()[flag::FirstEnding] = false;
        call(e.kind, e.hideEnding);
        EXPECT_EQ(shown().size(), 2u);
        flagStore()[flag::FirstEnding] = true;
        call(e.kind, e.hideEnding);
        EXPECT_EQ(shown(), other(e.kind));
        backgroundAndBack();
        engine().runFrames(kLatency);
    }
}

TEST_F(Banners, WithoutFillNoBannerAppears) {
    network().settings().fill = false;
    // The fixture made its requests before fill was turned off; the return makes new ones under
    // the changed setting.
    backgroundAndBack();
    engine().runSeconds(2);
    EXPECT_TRUE(ads::adPlaceholders().empty());
    EXPECT_EQ(errorCount(), 0u);
}

}  // namespace
}  // namespace vexa
