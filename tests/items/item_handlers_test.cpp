/*
 * Calls the item handlers by name on a play scene and compares flags, sounds, selection frames and
 * panel positions with what is expected. Handlers with one fixed outcome are rows of a table,
 * which one test runs with the row's conditions met and another with them broken one at a time.
 * Outcomes that depend on earlier calls are traced in tests of their own. For item n, flag n means
 * held, 10 + n selected and 20 + n used up; the higher numbers record forms and what has been done
 * in the rooms. Reading effects() empties the record of sounds, so each check covers the calls
 * since the last read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/play_scene.hpp"
#include "world/close_up_table.hpp"
#include "world/move_about_items_vexa.hpp"

namespace vexa {
namespace {

// One row of the handler table: the flags a call needs (set, and clear), what it writes,
// the frame it hides, the sounds in order, and the view and close-up it leaves on screen.
struct Row {
    const char* name;
    std::vector<int> need;
    std::vector<int> needClear;
    std::vector<int> sets;
    std::vector<int> clears;
    int frame;  // 0: none
    std::vector<int> sounds;
    int view;             // 0: unchanged
    const char* closeUp;  // "": unchanged
};

// Reading one row: Item1use2vexa needs item 1 selected (11) in its first form (78); it sets 115
// and the used-up flag 21, clears 11, hides frame 1, plays sound 4 and shows view 101.
// Item8get1vexa, Item8get2vexa and Item9use2vexa are not here because their outcome varies with
// the state they find.
const std::vector<Row> kRows = {
    {"Item1use1vexa", {11, 79}, {}, {}, {}, 0, {4}, 105, ""},
    {"Item1use2vexa", {11, 78}, {}, {115, 21}, {11}, 1, {4}, 101, ""},
    {"Item1use3vexa", {11, 79}, {}, {117, 21}, {11}, 1, {4}, 138, ""},
    {"Item1get1vexa", {}, {}, {78, 1}, {}, 0, {1}, 118, "ITEM1_1"},
    {"Item1get2vexa", {}, {}, {79}, {21}, 0, {1}, 134, "ITEM1_2"},
    {"Item2use1vexa", {12, 80}, {}, {109, 22}, {12}, 2, {1}, 95, ""},
    {"Item2use2vexa", {12, 80}, {}, {109, 22}, {12}, 2, {1}, 98, ""},
    {"Item2use3vexa", {12, 80}, {}, {109, 22}, {12}, 2, {1}, 97, ""},
    {"Item2use4vexa", {12, 80}, {}, {109, 22}, {12}, 2, {1, 22}, 99, ""},
    {"Item2use5vexa", {12, 81}, {}, {116}, {}, 0, {29}, 132, ""},
    {"Item2get1vexa", {}, {}, {2, 80}, {}, 0, {1}, 64, "ITEM2_1"},
    {"Item2get2vexa", {}, {}, {81}, {22}, 0, {1}, 20, "ITEM2_2"},
    {"Item3use1vexa", {13, 82}, {}, {110, 23}, {13}, 3, {1}, 39, ""},
    {"Item3use2vexa", {13, 83}, {}, {108, 23}, {13}, 3, {1}, 94, ""},
    {"Item3use3vexa", {13, 83}, {}, {108, 23}, {13}, 3, {1}, 96, ""},
    {"Item3use4vexa", {13, 83}, {}, {108, 23}, {13}, 3, {1}, 97, ""},
    {"Item3use5vexa", {13, 83}, {}, {108, 23}, {13}, 3, {1, 22}, 99, ""},
    {"Item3get1vexa", {}, {}, {82, 3}, {}, 0, {1}, 125, "ITEM3_1"},
    {"Item3get2vexa", {}, {}, {83}, {23}, 0, {1}, 91, "ITEM3_2"},
    {"Item4use1vexa", {14, 84}, {}, {107, 24}, {14}, 4, {1}, 93, ""},
    {"Item4use2vexa", {14, 84}, {}, {107, 24}, {14}, 4, {1}, 96, ""},
    {"Item4use3vexa", {14, 84}, {}, {107, 24}, {14}, 4, {1}, 98, ""},
    {"Item4use4vexa", {14, 84}, {}, {107, 24}, {14}, 4, {1, 22}, 99, ""},
    {"Item4use5vexa", {14, 85}, {}, {119, 24}, {14}, 4, {1}, 148, ""},
    {"Item4get1vexa", {}, {}, {4, 84}, {}, 0, {1}, 47, "ITEM4_1"},
    {"Item4get2vexa", {}, {}, {85}, {24}, 0, {1}, 144, "ITEM4_2"},
    {"Item5use1vexa", {15, 86}, {}, {111, 25}, {15}, 5, {1}, 57, ""},
    {"Item5use2vexa", {15, 87}, {}, {120}, {}, 0, {1}, 154, ""},
    {"Item5get1vexa", {}, {}, {5, 86}, {}, 0, {1}, 108, "ITEM5_1"},
    {"Item5get2vexa", {111}, {}, {87}, {25}, 0, {1}, 165, "ITEM5_2"},  // once the boiler burns
    {"Item6get1vexa", {}, {}, {6, 88}, {}, 0, {1}, 14, "ITEM6_1"},
    {"Item6use1vexa", {16, 88}, {}, {}, {}, 0, {25}, 107, ""},
    {"Item7get1vexa", {}, {}, {7, 89}, {}, 0, {1}, 28, "ITEM7_1"},
    {"Item7get2quor", {}, {}, {87}, {27}, 0, {1}, 92, "ITEM7_2"},
    {"Item7use1vexa", {17, 89}, {}, {112}, {}, 0, {18}, 61, ""},
    {"Item7use2quor", {17, 86}, {}, {120, 27}, {17}, 7, {29}, 89, ""},
    {"Item7use3quor", {17, 86}, {}, {120, 27}, {17}, 7, {29, 4}, 91, ""},
    {"Item8use1vexa", {18, 90, 91}, {}, {104, 28}, {18}, 8, {1}, 0, "ITEM10_3"},
    {"Item8use2quor", {18, 88}, {}, {121, 28}, {18}, 8, {29, 4}, 91, ""},
    {"Item9get1vexa", {}, {92}, {9, 92}, {}, 0, {1}, 0, "ITEM9_1"},
    {"Item9use1vexa", {19, 92, 105}, {}, {114, 113}, {105}, 0, {1}, 111, ""},
    {"Item9use3vexa", {19, 92, 105}, {}, {118}, {105}, 0, {30}, 151, ""},
    {"Item9use4vexa", {19, 92}, {105}, {105}, {}, 0, {1}, 0, "ITEM9_2"},
    {"Item10get1vexa", {}, {}, {10, 93}, {}, 0, {1}, 36, "ITEM10_1"},
    {"Item10use1vexa", {20, 93, 104}, {}, {}, {}, 0, {6}, 70, ""},
    {"Item10use2tulm", {20, 92}, {112}, {112}, {}, 0, {18}, 0, ""},
};

class ItemHandlers : public test::PlaySceneTest {
protected:
    // Holds copies of the values, so a snapshot taken before a call can be compared with one taken
    // after it.
    struct Screen {
        Vec3 room, items;
        std::vector<bool> frames;
        bool mizuPlaying;
    };
    Screen screen() {
        Screen s{moves().PanelRooms->localPosition, moves().PanelItems->localPosition, {}, false};
        for (int n = 1; n <= 10; ++n)
            s.frames.push_back(moves().waku(n)->activeSelf());
        s.mizuPlaying = moves().MIZU_BGM->playing();
        return s;
    }
    // Gives a row a known start in which its effects stand out: just the needed flags set, view
    // 200, which no row leads to, the close-up panel parked, and all ten frames showing so that a
    // hidden one is noticed. The sounds are emptied last, so nothing from this setup counts
    // towards the row.
    void start(const Row& row) {
        flags().assign(256, false);
        for (int k : row.need)
            flags()[std::size_t(k)] = true;
        engine().call(moves(), "STAGE200");
        moves().PanelItems->localPosition = {-2500, 0, 0};
        for (int n = 1; n <= 10; ++n)
            moves().waku(n)->setActive(true);
        effects();
    }
    // Close-up k is on screen when the item panel stands at 2500 * k, so index 3 gives 7500. The
    // failure for an unknown name is non-fatal because a fatal one cannot be used in a function
    // that returns a value.
    float closeUpX(const char* name) {
        for (int k = 0; k < kCloseUpCount; ++k)
            if (closeUpName(k) == name) return 2500.0f * float(k);
        ADD_FAILURE() << "no close-up " << name;
        return 0;
    }
};

TEST_F(ItemHandlers, EachRowDoesItsStepsWhenItsTestsPass) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        start(row);
        // The expectation is a copy of the starting flags with the row's changes applied, and the
        // whole vector is compared, so a stray write to a flag the row does not list fails too.
        std::vector<bool> expected = flags();
        for (int k : row.sets)
            expected[std::size_t(k)] = true;
        for (int k : row.clears)
            expected[std::size_t(k)] = false;

        ASSERT_TRUE(engine().call(moves(), row.name));
        EXPECT_EQ(flags(), expected);
        EXPECT_EQ(effects(), row.sounds);
        // View v is shown with the room panel at -2500 * (v - 1): view 105 gives -260000. A row
        // with view 0 must still be at the 200 that start() chose.
        EXPECT_EQ(roomX(), -2500.0f * float((row.view ? row.view : 200) - 1));
        // An empty name begins with the terminating zero, which reads as false, so the panel is
        // then expected where start() parked it.
        EXPECT_EQ(itemsX(), *row.closeUp ? closeUpX(row.closeUp) : -2500.0f);
        // With frame 0 no n matches, so all ten frames must still be showing.
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(moves().waku(n)->activeSelf(), n != row.frame) << "frame " << n;
    }
}

TEST_F(ItemHandlers, AnyFailingTestMeansNothingAtAll) {
    for (const Row& row : kRows) {
        // One run is made per condition, with the others still met, so a handler that forgets a
        // single test is caught. Item9use4vexa gets three: 19 clear, 92 clear, and 105 set. Rows
        // without conditions, such as Item1get1vexa, get none.
        std::vector<std::pair<int, bool>> breaks;
        for (int k : row.need)
            breaks.push_back({k, false});
        for (int k : row.needClear)
            breaks.push_back({k, true});
        for (auto [k, value] : breaks) {
            SCOPED_TRACE(std::string(row.name) + " with flag " + std::to_string(k) +
                         (value ? " set" : " clear"));
            start(row);
            // The flag is changed after start(), which rewrites them all.
            flags()[std::size_t(k)] = value;
            const std::vector<bool> before = flags();
            const Screen was = screen();
            engine().call(moves(), row.name);
            EXPECT_EQ(flags(), before);
            EXPECT_TRUE(effects().empty());
            const Screen now = screen();
            EXPECT_EQ(now.room, was.room);
            EXPECT_EQ(now.items, was.items);
            EXPECT_EQ(now.frames, was.frames);
        }
    }
    // Another item selected instead of the right one is a failing test too.
    flags().assign(256, false);
    // Form flag 78 is right for this use, but item 2 is selected (12) and 11 is clear.
    setFlags({12, 78});
    engine().call(moves(), "Item1use2vexa");
    EXPECT_TRUE(effects().empty());
}

TEST_F(ItemHandlers, ConsumingUseClearsTheSelectionSoASecondTapDoesNothing) {
    setFlags({4, 84, 14});
    moves().Waku4->setActive(true);
    engine().call(moves(), "Item4use1vexa");
    EXPECT_FALSE(moves().Waku4->activeSelf());
    effects();
    // The first call cleared 14 and set 24, so the selection test now fails, although 4 and 84 are
    // still set.
    engine().call(moves(), "Item4use1vexa");
    EXPECT_TRUE(effects().empty());
    // A non-consuming use keeps the item selected and answers every tap.
    setFlags({6, 88, 16});
    engine().call(moves(), "Item6use1vexa");
    engine().call(moves(), "Item6use1vexa");
    EXPECT_EQ(effects(), (std::vector<int>{25, 25}));
    EXPECT_EQ(roomX(), -2500.0f * 106);
}

// The close-up depends on how many pieces are held and the view on which piece was just taken:
// Item8get1vexa leads to view 8 and Item8get2vexa to view 51, whichever comes first.
TEST_F(ItemHandlers, ItemEightsPiecesJoinInEitherOrder) {
    for (bool firstPieceFirst : {true, false}) {
        SCOPED_TRACE(firstPieceFirst ? "90 then 91" : "91 then 90");
        flags().assign(256, false);
        const char* one = firstPieceFirst ? "Item8get1vexa" : "Item8get2vexa";
        const char* two = firstPieceFirst ? "Item8get2vexa" : "Item8get1vexa";
        engine().call(moves(), one);
        EXPECT_TRUE(flags()[8]);
        EXPECT_EQ(itemsX(), closeUpX("ITEM8_1"));
        EXPECT_EQ(roomX(), -2500.0f * (firstPieceFirst ? 7 : 50));
        flags()[28] = true;  // used up in between: the second piece brings it back
        engine().call(moves(), two);
        EXPECT_TRUE(flags()[8] && flags()[90] && flags()[91]);
        EXPECT_FALSE(flags()[28]);
        EXPECT_EQ(itemsX(), closeUpX("ITEM8_2"));
        EXPECT_EQ(roomX(), -2500.0f * (firstPieceFirst ? 50 : 7));
        EXPECT_EQ(effects(), (std::vector<int>{1, 1}));
    }
}

// Follows Item9use2vexa through its cases. Flag 105 means the second, filled state, 113 that the
// tap is off, and 114 that the basin has been filled. With the tap running, an empty item fills
// and a full one turns the tap off; with the tap off, an empty item turns it on and fills in the
// same call, unless 114 is set.
TEST_F(ItemHandlers, ItemNineSwitchesStatesAndTheColdTapRunsOnlyWhileItsFlagSaysSo) {
    engine().call(moves(), "BgmPlay");
    engine().call(moves(), "Item9get1vexa");
    engine().call(moves(), "Item9get1vexa");  // already taken: nothing
    EXPECT_EQ(effects(), std::vector<int>{1});
    setFlags({19});

    engine().call(moves(), "Item9use2vexa");  // first state, the tap running: switches
    EXPECT_TRUE(flags()[105]);
    EXPECT_EQ(itemsX(), closeUpX("ITEM9_2"));
    EXPECT_TRUE(moves().MIZU_BGM->playing());
    engine().call(moves(), "Item9use4vexa");  // already in the second state: nothing
    EXPECT_EQ(effects(), std::vector<int>{1});

    engine().call(moves(), "Item9use2vexa");  // second state: the tap is turned off
    EXPECT_TRUE(flags()[113]);
    EXPECT_FALSE(moves().MIZU_BGM->playing());
    EXPECT_EQ(roomX(), -2500.0f * 125);
    EXPECT_TRUE(effects().empty());

    flags()[105] = false;                     // empty again, under the tap that is off:
    engine().call(moves(), "Item9use2vexa");  // turned on, and then it fills
    EXPECT_FALSE(flags()[113]);
    EXPECT_TRUE(moves().MIZU_BGM->playing());
    EXPECT_TRUE(flags()[105]);
    EXPECT_EQ(roomX(), -2500.0f * 33);
    EXPECT_EQ(effects(), std::vector<int>{1});

    engine().call(moves(), "Item9use1vexa");  // the basin takes the tank's last water
    EXPECT_TRUE(flags()[114]);
    EXPECT_TRUE(flags()[113]);
    EXPECT_FALSE(flags()[105]);
    // The basin's effect on the water sound is checked after a frame has run, whereas the tap's
    // own handler is checked directly after the call.
    engine().runFrames(1);
    EXPECT_FALSE(moves().MIZU_BGM->playing());
    engine().call(moves(), "Item9use2vexa");  // 114 set: the tap stays off
    engine().call(moves(), "Item9use2vexa");
    EXPECT_EQ(roomX(), -2500.0f * 125);
    EXPECT_TRUE(flags()[113]);
    EXPECT_FALSE(moves().MIZU_BGM->playing());
    EXPECT_FALSE(flags()[105]);
    // This use tests 19, 92 and 105 but not 113 or 114, so it fills the item even though the other
    // tap is off for good.
    engine().call(moves(), "Item9use4vexa");  // still switches
    EXPECT_TRUE(flags()[105]);
    // One sound comes from the basin and one from the last fill; the two calls at the dead tap
    // between them were silent.
    EXPECT_EQ(effects(), (std::vector<int>{1, 1}));

    flags()[19] = false;  // nothing selected: the fallback answers too
    // Moving to view 1 first makes the return to view 126 visible, as that view was already on
    // screen.
    engine().call(moves(), "STAGE001");
    engine().call(moves(), "Item9use2vexa");
    EXPECT_EQ(roomX(), -2500.0f * 125);
}

TEST_F(ItemHandlers, OyuShowsViewOneFortySixFiveSecondsLaterWhereverThePlayerIs) {
    setFlags({9, 92, 19, 105});
    engine().call(moves(), "Item9use3vexa");
    EXPECT_EQ(roomX(), -2500.0f * 150);
    engine().runSeconds(2);
    engine().call(moves(), "STAGE010");
    // The two waits straddle the delay: 2 + 2.9 is 4.9 seconds, when view 10 must still be
    // showing, and 0.2 more makes 5.1, when view 146 must have replaced it.
    engine().runSeconds(2.9);
    EXPECT_EQ(roomX(), -2500.0f * 9);
    engine().runSeconds(0.2);
    EXPECT_EQ(roomX(), -2500.0f * 145);

    // The first use cleared 105, so it is set again to let the second use pass; 19 and 92 are
    // still set.
    setFlags({105});
    engine().call(moves(), "Item9use3vexa");
    engine().loadScene("vexaroom1");  // the play scene ends before the call is due
    // Six seconds is past the five-second delay, so a call that survived the reload would have
    // moved the new scene from view 1.
    engine().runSeconds(6);
    EXPECT_EQ(roomX(), 0.0f);
    EXPECT_EQ(errorCount(), 0u);
}

// Flag 87 is item 5's second form, yet this pickup of item 7 sets it. Flag 86 remains set
// alongside it, so the use, the close-up and the icon must all go by 87 when both are present.
TEST_F(ItemHandlers, ItemSevensSecondPickupGivesItemFiveItsSecondForm) {
    setFlags({5, 86, 25});  // item 5 picked up once and used up
    engine().call(moves(), "Item7get2quor");
    EXPECT_TRUE(flags()[87]);
    engine().call(moves(), "Idou29vexa");
    EXPECT_EQ(roomX(), -2500.0f * 164);
    // Item7get2quor clears item 7's used-up flag, 27, and not item 5's, so 25 is cleared by hand
    // here.
    flags()[25] = false;  // back in the bar
    flags()[15] = true;
    engine().call(moves(), "Item5use2vexa");
    EXPECT_TRUE(flags()[120]);
    moves().PanelItems->localPosition = {-2500, 0, 0};
    engine().call(first<MoveAboutItemsVexa>(), "OpenItem5");
    EXPECT_EQ(itemsX(), closeUpX("ITEM5_2"));
    engine().runFrame();
    EXPECT_FALSE(object("Canvas/Bar/Slot5/Item5/Icon5_1").activeSelf());
}

TEST_F(ItemHandlers, ThreeItemSpotInEveryOrderEndsAtViewNinetyNineWithOneChime) {
    // For each item, the variant to use given which of the other two are already down.
    auto variant = [](int item, bool has4, bool has3, bool has2) -> std::string {
        // The sum is unambiguous because the item itself is never counted: item 4 can get 0, 2, 3
        // or 5, and 5 falls to the last case, both others down. In the order 2, 4, 3 the calls are
        // Item2use1vexa, Item4use3vexa and Item3use5vexa, showing views 95, 98 and 99.
        const int other = (has4 ? 4 : 0) + (has3 ? 3 : 0) + (has2 ? 2 : 0);
        switch (item) {
            case 4:
                return other == 0   ? "Item4use1vexa"
                       : other == 3 ? "Item4use2vexa"
                       : other == 2 ? "Item4use3vexa"
                                    : "Item4use4vexa";
            case 3:
                return other == 0   ? "Item3use2vexa"
                       : other == 4 ? "Item3use3vexa"
                       : other == 2 ? "Item3use4vexa"
                                    : "Item3use5vexa";
            default:
                return other == 0   ? "Item2use1vexa"
                       : other == 4 ? "Item2use2vexa"
                       : other == 3 ? "Item2use3vexa"
                                    : "Item2use4vexa";
        }
    };
    // The list must start sorted, since next_permutation stops after the last ordering; from here
    // it covers all six.
    std::vector<int> order{2, 3, 4};
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]));
        flags().assign(256, false);
        // Item 3 is given its second form, 83, which its uses at this spot test for; items 2 and 4
        // are used in their first forms, 80 and 84.
        setFlags({2, 3, 4, 80, 83, 84});
        std::vector<int> sounds;
        bool has[5] = {};
        for (int item : order) {
            // Setting the flag directly keeps a single selection, because the previous use has
            // cleared its own.
            flags()[std::size_t(10 + item)] = true;
            engine().call(moves(), variant(item, has[4], has[3], has[2]));
            has[item] = true;
            const float shown = roomX();
            const auto played = effects();
            sounds.insert(sounds.end(), played.begin(), played.end());
            // The position and sounds are read before this call, so the arrow has to reach the
            // same view from the flags alone and its own sounds stay out of the list.
            engine().call(moves(), "Idou17vexa");  // the spot's own arrow agrees
            EXPECT_EQ(roomX(), shown);
            effects();
        }
        EXPECT_EQ(roomX(), -2500.0f * 98);
        // Each use plays 1, and just the variant for the third item adds 22, whichever item that
        // is.
        EXPECT_EQ(sounds, (std::vector<int>{1, 1, 1, 22}));
        EXPECT_TRUE(flags()[107] && flags()[108] && flags()[109]);
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace vexa
