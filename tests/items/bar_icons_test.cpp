#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item_waku_vexa.hpp"
#include "platform/draw/draw_list.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

// What a slot shows, as the screen draws it: each item, through its pickups and uses as the
// game makes them, shows exactly the picture of its current form and nothing of another.
class BarIcons : public test::PlaySceneTest {
protected:
    // The item pictures the frame draws for item n (the bar's icons are the only ones).
    std::vector<std::string> drawnFor(int n) {
        draw::DrawList list;
        list.build(engine(), draw::Letterbox::fit(1080, 1920, 1080, 1920));
        const std::string prefix = "item" + std::to_string(n) + "_";
        std::vector<std::string> out;
        for (const auto& c : list.commands())
            if (c.kind == draw::DrawKind::Picture && list.text(c).starts_with(prefix))
                out.emplace_back(list.text(c));
        return out;
    }
    void select(int n) {
        if (flags()[std::size_t(10 + n)]) return;
        char op[16];
        std::snprintf(op, sizeof op, "ITEM%02dwaku", n);
        ASSERT_TRUE(engine().call(first<ItemWakuVexa>(), op));
    }
};

struct Step {
    const char* state;
    int select;           // the slot tapped first (0: none), so that a use finds it selected
    std::string handler;  // of MovesVexa ("": none)
    std::string shows;    // "first", "later" or "" for an empty slot
};

struct ItemRun {
    int item;
    std::vector<Step> steps;
};

// Items 1-5: a first form used up, then a second form in the same slot.
ItemRun twoForms(int n, const char* use1, const char* use2, bool secondUsedUp) {
    const std::string get = "Item" + std::to_string(n) + "get";
    return {n,
            {{"not held", 0, "", ""},
             {"first form held", 0, get + "1vexa", "first"},
             {"first form selected", n, "", "first"},
             {"first form used up", n, use1, ""},
             {"second form held", 0, get + "2vexa", "later"},
             {"second form selected", n, "", "later"},
             {"second form used", n, use2, secondUsedUp ? "" : "later"}}};
}

ItemRun oneForm(int n) {
    return {n,
            {{"not held", 0, "", ""},
             {"held", 0, "Item" + std::to_string(n) + "get1vexa", "later"},
             {"selected", n, "", "later"}}};
}

TEST_F(BarIcons, EverySlotDrawsExactlyTheCurrentFormOfItsItem) {
    const std::vector<ItemRun> runs = {
        twoForms(1, "Item1use2vexa", "Item1use3vexa", true),
        twoForms(2, "Item2use1vexa", "Item2use5vexa", false),
        twoForms(3, "Item3use1vexa", "Item3use2vexa", true),
        twoForms(4, "Item4use1vexa", "Item4use5vexa", true),
        twoForms(5, "Item5use1vexa", "Item5use2vexa", false),
        oneForm(6),
        oneForm(7),
        {8,
         {{"not held", 0, "", ""},
          {"one half", 0, "Item8get2vexa", "first"},
          {"one half selected", 8, "", "first"},
          {"both halves", 0, "Item8get1vexa", "later"},
          {"wound into the music box", 8, "Item8use1vexa", ""}}},
        {9,
         {{"not held", 0, "", ""},
          {"empty", 0, "Item9get1vexa", "first"},
          {"empty, selected", 9, "", "first"},
          {"filled at the blue tap", 9, "Item9use2vexa", "later"},
          {"poured into the basin", 9, "Item9use1vexa", "first"},
          {"filled at the red tap", 9, "Item9use4vexa", "later"},
          {"poured over the latch", 9, "Item9use3vexa", "first"}}},
        oneForm(10),
    };
    for (const ItemRun& run : runs) {
        for (const Step& step : run.steps) {
            SCOPED_TRACE("item " + std::to_string(run.item) + ", " + step.state);
            if (step.select) select(run.item);
            if (!step.handler.empty()) {
                ASSERT_TRUE(engine().call(moves(), step.handler));
            }
            engine().runFrame();
            std::vector<std::string> want;
            if (!step.shows.empty())
                want.push_back("item" + std::to_string(run.item) + "_" + step.shows);
            EXPECT_EQ(drawnFor(run.item), want);
        }
    }
    EXPECT_EQ(errorCount(), 0u);
}

}  // namespace
}  // namespace vexa
