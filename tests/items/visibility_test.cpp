/*
 * Checks that the bar's icons, the overlays on them and the Kesi objects in the rooms follow the
 * game's flags. A test sets flags or calls operations on moves(), runs a frame, and then reads
 * activeSelf, since it is the frame that brings the objects in line. Icons can come and go, while
 * a Kesi object that has vanished stays away.
 */
#include <gtest/gtest.h>

#include "support/play_scene.hpp"

namespace vexa {
namespace {

class Visibility : public test::PlaySceneTest {
protected:
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    std::string icon(int n) {
        return "Canvas/Bar/Slot" + std::to_string(n) + "/Item" + std::to_string(n);
    }
    std::string overlay(int n) { return icon(n) + "/Icon" + std::to_string(n) + "_1"; }
    // View numbers are padded to three digits: view 31 and k 2 give
    // Canvas/PanelRooms/View031/Kesi2, 31 characters, well within the buffer.
    std::string kesi(int view, int k) {
        char path[64];
        std::snprintf(path, sizeof path, "Canvas/PanelRooms/View%03d/Kesi%d", view, k);
        return path;
    }
};

TEST_F(Visibility, IconsFollowTheBarBothWays) {
    for (int n = 1; n <= 10; ++n)
        object(icon(n)).setActive(true);  // whatever the scene set
    engine().runFrame();
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(shown(icon(n))) << n;

    engine().call(moves(), "Item3get1vexa");
    engine().runFrame();
    EXPECT_TRUE(shown(icon(3)));
    EXPECT_TRUE(shown(overlay(3)));
    flags()[23] = true;  // used up
    engine().runFrame();
    EXPECT_FALSE(shown(icon(3)));
    // Flag 23 is not cleared by the test, so this call must bring the icon back by itself.
    engine().call(moves(), "Item3get2vexa");
    engine().runFrame();
    EXPECT_TRUE(shown(icon(3)));
    EXPECT_FALSE(shown(overlay(3)));  // the second form shows
}

TEST_F(Visibility, OverlaysOfItemsEightAndNine) {
    engine().call(moves(), "Item8get2vexa");
    engine().call(moves(), "Item9get1vexa");
    engine().runFrame();
    EXPECT_TRUE(shown(overlay(8)));
    engine().call(moves(), "Item8get1vexa");
    engine().runFrame();
    EXPECT_FALSE(shown(overlay(8)));

    // Going round twice shows that overlay 9 follows flag 105 in both directions.
    for (bool second : {true, false, true, false}) {
        flags()[105] = second;
        engine().runFrame();
        EXPECT_EQ(shown(overlay(9)), !second);
    }
}

TEST_F(Visibility, WorldObjectsVanishForGoodOnceTheirFlagIsSet) {
    const struct {
        int flag;
        std::vector<std::pair<int, int>> objects;  // view, Kesi number
    } rules[] = {
        {106, {{32, 1}}},  {114, {{31, 2}, {31, 3}}},   {92, {{32, 4}}},
        {120, {{176, 5}}}, {119, {{166, 6}, {166, 7}}}, {112, {{76, 8}}},
    };
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.flag);
        // A frame with the flag still clear comes first, so that a later absence can be put down
        // to this rule's flag.
        engine().runFrame();
        for (auto [view, k] : rule.objects)
            EXPECT_TRUE(shown(kesi(view, k)));
        flags()[std::size_t(rule.flag)] = true;
        engine().runFrame();
        for (auto [view, k] : rule.objects)
            EXPECT_FALSE(shown(kesi(view, k)));
        flags()[std::size_t(rule.flag)] = false;
        engine().runFrame();
        for (auto [view, k] : rule.objects)
            EXPECT_FALSE(shown(kesi(view, k)));  // one way
    }
}

TEST_F(Visibility, ContinuedGameShowsItsStateInTheFirstFrame) {
    flags()[114] = true;
    flags()[5] = true;
    flags()[87] = true;
    // The flags are set before the load, so one frame of the new scene has to be enough to apply
    // them.
    engine().loadScene("vexaroom1");
    engine().runFrame();
    EXPECT_FALSE(shown(kesi(31, 2)));
    EXPECT_FALSE(shown(kesi(31, 3)));
    EXPECT_TRUE(shown(icon(5)));
    EXPECT_FALSE(shown(overlay(5)));
    EXPECT_EQ(errorCount(), 0u);
}

}  // namespace
}  // namespace vexa
