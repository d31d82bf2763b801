/*
 * Picks the close-up for an item from the flags and moves the item panel to it. One table drives
 * both this choice and the list of what each operation can show, so a changed row reaches both.
 * When no row holds, the panel stays where it is.
 */
#include "world/move_about_items_vexa.hpp"

#include <array>
#include <string>

#include "state/flag_condition.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/close_up_table.hpp"

namespace vexa {

namespace {

using namespace flag;

struct OpenRow {
    int item;
    // Each row asks for its item's own selected flag, so opening an item that is not selected
    // matches nothing.
    FlagCondition when;
    // Counts through all items' close-ups: item 8's second is 7 * 3 + 2 - 1 = 22.
    int closeUp;  // index
};

// Tested in order for the item; the first row that holds opens its close-up. Item 8's
// "exactly one piece" is its first two rows.
constexpr auto kOpenRows = std::to_array<OpenRow>({
    {1, {{selected(1), Item1Get1}, {Item1Get2}}, closeUpIndex(1, 1)},
    {1, {{selected(1), Item1Get1, Item1Get2}}, closeUpIndex(1, 2)},
    {2, {{selected(2), Item2Get1}, {Item2Get2}}, closeUpIndex(2, 1)},
    {2, {{selected(2), Item2Get1, Item2Get2}}, closeUpIndex(2, 2)},
    {3, {{selected(3), Item3Get1}, {Item3Get2}}, closeUpIndex(3, 1)},
    {3, {{selected(3), Item3Get1, Item3Get2}}, closeUpIndex(3, 2)},
    {4, {{selected(4), Item4Get1}, {Item4Get2}}, closeUpIndex(4, 1)},
    {4, {{selected(4), Item4Get1, Item4Get2}}, closeUpIndex(4, 2)},
    {5, {{selected(5), Item5Get1}, {Item5Get2}}, closeUpIndex(5, 1)},
    {5, {{selected(5), Item5Get1, Item5Get2}}, closeUpIndex(5, 2)},
    {6, {{selected(6), Item6Get}}, closeUpIndex(6, 1)},
    {7, {{selected(7), Item7Get}}, closeUpIndex(7, 1)},
    {8, {{selected(8), Item8Get1}, {Item8Get2}}, closeUpIndex(8, 1)},
    {8, {{selected(8), Item8Get2}, {Item8Get1}}, closeUpIndex(8, 1)},
    {8, {{selected(8), Item8Get1, Item8Get2}}, closeUpIndex(8, 2)},
    {9, {{selected(9), Item9Get}, {Item9SecondState}}, closeUpIndex(9, 1)},
    {9, {{selected(9), Item9Get, Item9SecondState}}, closeUpIndex(9, 2)},
    {10, {{selected(10), Item10Get}}, closeUpIndex(10, 1)},
});

}  // namespace

void MoveAboutItemsVexa::openItem(int item) {
    const std::vector<bool>& flags = flagStore();
    for (const OpenRow& row : kOpenRows) {
        // With both of item 1's pickup flags set, its first row fails because it wants Item1Get2
        // clear, and the second opens index 1.
        if (row.item != item || !row.when.holds(flags)) continue;
        showCloseUp(PanelItems, row.closeUp);
        return;
    }
}

ClassShows moveAboutItemsShows() {
    ClassShows shows{"MoveAboutItemsVexa", {}};
    for (int item = 1; item <= 10; ++item) {
        // This reference is good only until the next emplace_back, which may move the elements, so
        // each pass takes a new one.
        HandlerShows& h =
            shows.operations.emplace_back(HandlerShows{"OpenItem" + std::to_string(item), {}, {}});
        // Flags are ignored here, as any row may hold at some time. Item 8 lists index 21 twice,
        // once for each single piece, which HandlerShows allows.
        for (const OpenRow& row : kOpenRows)
            if (row.item == item) h.closeUps.push_back(row.closeUp);
    }
    return shows;
}

VEXA_COMPONENT(MoveAboutItemsVexa) {
    c.doc("Opens the close-up that fits the selected item's state (OpenItemN).");
    c.field(VEXA_MEMBER(PanelItems));
    describeCloseUps(c);
    // The item is captured by value because the operation runs long after the loop variable is
    // gone.
    for (int item = 1; item <= 10; ++item)
        c.op("OpenItem" + std::to_string(item), [item](Self& m) { m.openItem(item); });
}

}  // namespace vexa
