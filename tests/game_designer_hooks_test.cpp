/*
 * Checks the designer's text summary of a running play scene against live state, and then with the
 * view and flag components destroyed, when the hooks must give back nothing and log nothing.
 */
#include "game_designer_hooks.hpp"

#include <gtest/gtest.h>

#include <string>

#include "items/item_waku_vexa.hpp"
#include "support/play_scene.hpp"
#include "world/close_up_table.hpp"

namespace vexa {
namespace {

class DesignerFacts : public test::PlaySceneTest {
protected:
    std::string facts() {
        std::string out;
        describeGameForDesigner(engine(), out);
        return out;
    }
};

TEST_F(DesignerFacts, NameTheViewTheCloseUpTheSelectionAndTheFlags) {
    EXPECT_EQ(facts(), "view 1\nclose-up (none)\nselected item (none)\nflags set: (none)\n");
    setFlags({4, 119});
    // Flag 4 lets slot 4 be selected, and the tap raises flag 14, so the list reads 4 14 119
    // although only 4 and 119 were set by hand.
    first<ItemWakuVexa>().slotTap(4);
    moves().showView(148);
    showCloseUp(moves().PanelItems, 22);
    EXPECT_EQ(facts(), "view 148\nclose-up 22 ITEM8_2\nselected item 4\nflags set: 4 14 119\n");
}

TEST_F(DesignerFacts, LookWithoutLoggingWhenTheManagersAreGone) {
    engine().destroyComponent(moves().id());
    engine().destroyComponent(first<vexaFlagManager>().id());
    const std::size_t errors = errorCount();
    EXPECT_EQ(facts(), "");
    EXPECT_EQ(keepFlagsForReload(engine()), nullptr);
    EXPECT_EQ(errorCount(), errors);
}

}  // namespace
}  // namespace vexa
