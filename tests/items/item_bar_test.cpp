/*
 * Exercises the item bar through the same named calls the scene makes and checks selection flags,
 * frames, sounds and the close-up panel's position. For item n, flag n means held, 10 + n selected
 * and 20 + n used up, and the frame of slot n has to agree with the selected flag. Reading
 * effects() also empties the record, so a bare call to it discards sounds that the next check
 * should not see.
 */
#include <gtest/gtest.h>

#include <random>

#include "items/item_waku_vexa.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

class ItemBar : public test::PlaySceneTest {
protected:
    ItemWakuVexa& bar() { return first<ItemWakuVexa>(); }
    // Slot 4 becomes the call "ITEM04waku". The fatal assertion leaves just this helper, not the
    // test that called it.
    void tapSlot(int n) {
        char name[16];
        std::snprintf(name, sizeof name, "ITEM%02dwaku", n);
        ASSERT_TRUE(engine().call(bar(), name));
    }
    bool frameShown(int n) { return moves().waku(n)->activeSelf(); }
    std::vector<int> selectedSlots() {
        std::vector<int> out;
        for (int n = 1; n <= 10; ++n)
            if (flags()[std::size_t(10 + n)]) out.push_back(n);
        return out;
    }
};

TEST_F(ItemBar, SlotTapsSelectDeselectAndIgnoreEmptySlots) {
    tapSlot(4);  // never picked up
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(selectedSlots().empty());

    setFlags({3, 5});
    tapSlot(5);
    tapSlot(3);  // moves the selection with one sound
    EXPECT_EQ(effects(), (std::vector<int>{8, 8}));
    EXPECT_EQ(selectedSlots(), std::vector<int>{3});
    EXPECT_TRUE(frameShown(3));
    EXPECT_FALSE(frameShown(5));

    tapSlot(3);  // the selected slot again: deselects
    EXPECT_EQ(effects(), std::vector<int>{8});
    EXPECT_TRUE(selectedSlots().empty());
    EXPECT_FALSE(frameShown(3));

    // Flag 3 is still set from above, so the used-up flag 23 alone makes the tap do nothing, and
    // 13 keeps the value it was given.
    setFlags({23, 13});  // used up, whatever its selected flag says
    tapSlot(3);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(flags()[13]);
}

TEST_F(ItemBar, CloseClearsTheSelectionAndParksTheItemPanel) {
    engine().call(bar(), "ITEM_CLOSE");  // nothing selected: still clicks and parks
    EXPECT_EQ(effects(), std::vector<int>{8});
    EXPECT_EQ(itemsX(), -2500.0f);

    setFlags({6});
    tapSlot(6);
    engine().call(moves(), "Item2get1vexa");  // a pickup opens its close-up over the selection
    EXPECT_EQ(itemsX(), 7500.0f);
    effects();
    engine().call(bar(), "ITEM_CLOSE");
    EXPECT_EQ(effects(), std::vector<int>{8});
    EXPECT_EQ(itemsX(), -2500.0f);
    EXPECT_TRUE(selectedSlots().empty());
    EXPECT_FALSE(frameShown(6));
}

TEST_F(ItemBar, ContinuedGameStartsWithNothingSelected) {
    // Flags outlive the scene load, which is how a selection could leak into a continued game. The
    // frame is switched on after the load, so the one frame that runs has to reset both.
    flags()[17] = true;
    flags()[7] = true;
    engine().loadScene("vexaroom1");
    moves().Waku7->setActive(true);  // as the scene might have it
    engine().runFrame();
    EXPECT_FALSE(flags()[17]);
    EXPECT_FALSE(frameShown(7));
    EXPECT_TRUE(effects().empty());
}

TEST_F(ItemBar, ConsumedItemLeavesItsSlotUntilItsSecondForm) {
    setFlags({2, 80});
    tapSlot(2);
    engine().call(moves(), "Item2use1vexa");
    EXPECT_FALSE(frameShown(2));
    EXPECT_FALSE(flags()[12]);
    effects();
    tapSlot(2);
    EXPECT_TRUE(effects().empty());
    // The second pickup clears flag 22, which was blocking the slot; flag 2 stayed set the whole
    // time.
    engine().call(moves(), "Item2get2vexa");
    effects();
    tapSlot(2);
    EXPECT_EQ(selectedSlots(), std::vector<int>{2});
}

// Whatever the player taps, at most one item is selected and frame N shows exactly while
// item N is.
TEST_F(ItemBar, RandomTapsKeepOneSelectionAndMatchingFrames) {
    const std::vector<std::string> uses = {
        "Item1use2vexa", "Item2use1vexa", "Item3use1vexa", "Item4use1vexa", "Item5use1vexa",
        "Item6use1vexa", "Item7use1vexa", "Item7use2quor", "Item8use2quor", "Item9use4vexa",
        "Item1get2vexa", "Item2get2vexa", "Item3get2vexa", "Item4get2vexa", "Item5get2vexa"};
    // The fixed seed repeats the same taps in every execution, so a reported run and step can be
    // reproduced.
    std::mt19937 random(20261222);
    for (int run = 0; run < 40; ++run) {
        flags().assign(256, false);
        // Wiping the flags leaves frames from the previous run showing; the close call hides them
        // so that both sides start in agreement.
        engine().call(bar(), "ITEM_CLOSE");
        for (int n = 1; n <= 10; ++n)
            if (random() % 3) flags()[std::size_t(n)] = true;
        // These are form flags that uses test besides the selection: Item1use2vexa, for one, needs
        // 78 as well as 11.
        setFlags({78, 80, 82, 84, 86, 88, 89, 92});
        for (int step = 0; step < 60; ++step) {
            // Out of 14 values, 0 to 9 tap slots 1 to 10, 10 closes the panel, and 11 to 13 make a
            // use or second pickup.
            const unsigned pick = random() % 14;
            if (pick < 10)
                tapSlot(int(pick) + 1);
            else if (pick == 10)
                engine().call(bar(), "ITEM_CLOSE");
            else
                engine().call(moves(), uses[random() % uses.size()]);
            ASSERT_LE(selectedSlots().size(), 1u) << "run " << run << " step " << step;
            for (int n = 1; n <= 10; ++n)
                ASSERT_EQ(frameShown(n), bool(flags()[std::size_t(10 + n)]))
                    << "run " << run << " step " << step << " frame " << n;
        }
    }
}

}  // namespace
}  // namespace vexa
