/*
 * Turns taps on the bar's slots into selection flags and matching frames, with at most one item
 * selected after a tap selects one. The registered slot operations lead to slotTap, which toggles
 * the slot. Each change here writes flags and frames together, because neither is derived from the
 * other.
 */
#include "items/item_waku_vexa.hpp"

#include "world/selection_frames.hpp"

#include <cstdio>

#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/close_up_table.hpp"

namespace vexa {

namespace {

void clearSelection(std::vector<bool>& flags) {
    for (int n = 1; n <= 10; ++n)
        flags[std::size_t(flag::selected(n))] = false;
}

std::string slotOperationName(int slot) {
    // Slot 3 gives "ITEM03waku" and slot 10 "ITEM10waku": ten characters and the terminator, which
    // fit in 16.
    char name[16];
    std::snprintf(name, sizeof name, "ITEM%02dwaku", slot);
    return name;
}
}  // namespace

const ObjectRef& ItemWakuVexa::frame(int slot) const {
    return selectionFrame(*this, slot);
}

void ItemWakuVexa::hideAllFrames() {
    for (int n = 1; n <= 10; ++n)
        frame(n)->setActive(false);
}

// A continued game starts with nothing selected, whatever the save held.
void ItemWakuVexa::onStart() {
    hideAllFrames();
    clearSelection(flagStore());
}

void ItemWakuVexa::slotTap(int slot) {
    const std::vector<bool>& flags = flagStore();
    // Using an item up leaves its obtained flag set, so both flags are needed. A tap on an absent
    // item makes no sound.
    const bool inBar =
        flags[std::size_t(flag::obtained(slot))] && !flags[std::size_t(flag::usedUp(slot))];
    if (!inBar) return;
    playSE(Se::Click);
    if (flags[std::size_t(flag::selected(slot))])
        deselect(slot);
    else
        select(slot);
}

void ItemWakuVexa::select(int slot) {
    std::vector<bool>& flags = flagStore();
    // One pass sets the new flag and clears the rest: choosing 4 while 2 is selected clears flag
    // 12 and sets flag 14.
    for (int n = 1; n <= 10; ++n)
        flags[std::size_t(flag::selected(n))] = n == slot;
    for (int n = 1; n <= 10; ++n)
        frame(n)->setActive(n == slot);
}

void ItemWakuVexa::deselect(int slot) {
    flagStore()[std::size_t(flag::selected(slot))] = false;
    frame(slot)->setActive(false);
}

void ItemWakuVexa::ITEM_CLOSE() {
    playSE(Se::Click);
    PanelItems->localPosition = kCloseUpsClosed;
    clearSelection(flagStore());
    hideAllFrames();
}

VEXA_COMPONENT(ItemWakuVexa) {
    c.doc("The ten-slot inventory bar: selects and deselects items and closes the close-up panel.");
    describeSelectionFrames(c);
    c.field(VEXA_MEMBER(PanelItems));
    // The slot is captured by value, so each operation keeps its own number after the loop.
    for (int slot = 1; slot <= 10; ++slot)
        c.op(slotOperationName(slot), [slot](Self& bar) { bar.slotTap(slot); });
    c.op(VEXA_MEMBER(ITEM_CLOSE));
}

}  // namespace vexa
