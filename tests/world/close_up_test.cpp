/*
 * Checks how close-ups are shown by sliding the item panel: by name, through either of two
 * components, and through the OpenItem methods, which choose a close-up from the flags. Calls go
 * through the engine by method name, and the results are read from the panel's position. The panel
 * is often put at a known position first, so that a call that does nothing can be told from one
 * that works.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/play_scene.hpp"
#include "world/close_up_table.hpp"
#include "world/move_about_items_vexa.hpp"

namespace vexa {
namespace {

class CloseUps : public test::PlaySceneTest {
protected:
    MoveAboutItemsVexa& openers() { return first<MoveAboutItemsVexa>(); }
};

TEST_F(CloseUps, EachCloseUpHasItsCellOnBothComponents) {
    // Cells are 2500 apart, so x is the close-up's number times 2500: ITEM2_1 at 7500 is number 3,
    // after three for item 1, and ITEM10_12 at 100000 is number 40, the last.
    const struct {
        const char* name;
        float x;
    } cases[] = {{"ITEM1_1", 0},      {"ITEM1_2", 2500},    {"ITEM2_1", 7500},  {"ITEM7_3", 50000},
                 {"ITEM8_2", 55000},  {"ITEM8_3", 57500},   {"ITEM9_4", 70000}, {"ITEM10_2", 75000},
                 {"ITEM10_3", 77500}, {"ITEM10_12", 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // None of these three values fits a cell, so a call that left y or z alone would fail the
        // comparison.
        moves().PanelItems->localPosition = {1, 2, 3};
        ASSERT_TRUE(engine().call(moves(), c.name));
        EXPECT_EQ(moves().PanelItems->localPosition, (Vec3{c.x, 0, 0}));
        moves().PanelItems->localPosition = {1, 2, 3};
        ASSERT_TRUE(engine().call(openers(), c.name));
        EXPECT_EQ(openers().PanelItems->localPosition, (Vec3{c.x, 0, 0}));
    }
    for (int k = 0; k < kCloseUpCount; ++k) {
        ASSERT_TRUE(engine().call(openers(), closeUpName(k))) << k;
        EXPECT_EQ(itemsX(), 2500.0f * float(k));
    }
    EXPECT_EQ(closeUpName(kCloseUpCount - 1), "ITEM10_12");
}

TEST_F(CloseUps, ShowingACloseUpTouchesNothingElse) {
    engine().call(moves(), "STAGE033");
    moves().Waku3->setActive(true);
    // Item 3 selected and picked up once, so OpenItem3 below really opens something.
    setFlags({13, 82});
    const std::vector<bool> before = flags();
    // Throws away the sounds of the setup, so the last check sees only the two calls below.
    effects();
    engine().call(moves(), "ITEM3_2");
    engine().call(openers(), "OpenItem3");
    // View 33 is 32 cells from the first: 32 * -2500.
    EXPECT_EQ(roomX(), -80000.0f);
    EXPECT_TRUE(moves().Waku3->activeSelf());
    EXPECT_EQ(flags(), before);
    EXPECT_TRUE(effects().empty());
}

struct OpenCase {
    int item;
    std::vector<int> set;
    std::string shows;  // empty: nothing opens
};

TEST_F(CloseUps, OpenItemShowsTheCloseUpThatFitsTheSelectedItem) {
    std::vector<OpenCase> cases;
    for (int n = 1; n <= 5; ++n) {
        // For item 3 this gives 13, 82 and 83.
        const int selected = 10 + n, first = 76 + 2 * n, second = 77 + 2 * n;
        const std::string item = "ITEM" + std::to_string(n);
        cases.push_back({n, {selected, first}, item + "_1"});
        cases.push_back({n, {selected, first, second}, item + "_2"});
        cases.push_back({n, {first, second}, ""});  // not selected
        // For items 1 to 5 the second pickup alone opens nothing.
        cases.push_back({n, {selected, second}, ""});
    }
    // Item 8 differs from items 1 to 5: either pickup flag, 90 or 91, opens the first close-up,
    // and both open the second. For item 9, flag 105 changes the picture only when 92 is set as
    // well.
    const OpenCase more[] = {
        {6, {16, 88}, "ITEM6_1"},
        {6, {88}, ""},
        {7, {17, 89}, "ITEM7_1"},
        {7, {17}, ""},
        {8, {18, 90}, "ITEM8_1"},
        {8, {18, 91}, "ITEM8_1"},
        {8, {18, 90, 91}, "ITEM8_2"},
        {8, {18}, ""},
        {9, {19, 92}, "ITEM9_1"},
        {9, {19, 92, 105}, "ITEM9_2"},
        {9, {19, 105}, ""},
        {10, {20, 93}, "ITEM10_1"},
        {10, {93}, ""},
        {1, {12, 78}, ""},  // another item selected
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));

    for (const OpenCase& c : cases) {
        SCOPED_TRACE("OpenItem" + std::to_string(c.item) + " case " + std::to_string(c.set.size()));
        flags().assign(256, false);
        for (int k : c.set)
            flags()[std::size_t(k)] = true;
        // Cells sit at zero or above, so -2500 can only mean that the panel was not moved.
        moves().PanelItems->localPosition = {-2500, 0, 0};
        ASSERT_TRUE(engine().call(openers(), "OpenItem" + std::to_string(c.item)));
        float expected = -2500;
        if (!c.shows.empty()) {
            // The expected position comes from showing the close-up by name; the panel is then put
            // back and OpenItem called again, so the value compared is OpenItem's own.
            engine().call(moves(), c.shows);
            expected = itemsX();
            moves().PanelItems->localPosition = {-2500, 0, 0};
            engine().call(openers(), "OpenItem" + std::to_string(c.item));
        }
        EXPECT_EQ(itemsX(), expected);
        EXPECT_TRUE(effects().empty());
    }
}

TEST_F(CloseUps, UnsetItemPanelIsLoggedAndNothingMoves) {
    loadText(R"({"objects": [{"name": "Bare", "components": [{"class": "MoveAboutItemsVexa"}]}]})");
    auto& bare = *static_cast<MoveAboutItemsVexa*>(engine().componentOn(
        engine().findByPath("Bare"), Registry::global().of<MoveAboutItemsVexa>()));
    // With item 1 selected and picked up, OpenItem1 has a close-up to show and so gets as far as
    // the unset panel.
    setFlags({11, 78});
    EXPECT_FALSE(engine().call(bare, "OpenItem1"));
    EXPECT_TRUE(
        engine().log().contains("MoveAboutItemsVexa.OpenItem1: missing reference PanelItems"))
        << engine().log().lines().back().text;
    // The play scene's own panel is still where the scene put it.
    EXPECT_EQ(itemsX(), -2500.0f);
}

}  // namespace
}  // namespace vexa
