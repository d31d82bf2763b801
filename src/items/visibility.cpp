/*
 * Makes the objects on screen follow the flag store, which is read here but not written. Icons
 * need only a list of member pointers; overlays and removals run from constant tables that pair a
 * condition with the objects it governs. The rows of those two tables are also registered as
 * operations, so a single rule can be run by name as well as by the frame loop.
 */
#include "items/visibility.hpp"

#include <array>

#include "state/flag_condition.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {

using namespace flag;

// Must stay in item order, since iconRule looks up item n at index n - 1. The assertion below
// checks the count, not the order.
constexpr auto kIcons = std::to_array<ObjectRef IconShowDelVexa::*>(
    {&IconShowDelVexa::Item1, &IconShowDelVexa::Item2, &IconShowDelVexa::Item3,
     &IconShowDelVexa::Item4, &IconShowDelVexa::Item5, &IconShowDelVexa::Item6,
     &IconShowDelVexa::Item7, &IconShowDelVexa::Item8, &IconShowDelVexa::Item9,
     &IconShowDelVexa::Item10});
static_assert(kIcons.size() == 10, "one icon for each item");

// Overlay rules, in their order: hide the overlay once the later form is held. Item 9's
// overlay follows its state both ways.
struct OverlayRule {
    // The name under which this row is registered as an operation; the operation passes the row's
    // index to overlayRule.
    const char* name;
    ObjectRef ItemIconVexa::*overlay;
    FlagCondition hideWhen;
    bool bothWays;
};
// Item 8 needs both piece flags, so its overlay stays while only one piece is held. Item 9 is the
// row that works both ways because its handlers clear Item9SecondState again when the pail is
// emptied.
constexpr auto kOverlays = std::to_array<OverlayRule>({
    {"ITEM1_1", &ItemIconVexa::Icon1_1, {{Item1Get2}}, false},
    {"ITEM2_1", &ItemIconVexa::Icon2_1, {{Item2Get2}}, false},
    {"ITEM3_1", &ItemIconVexa::Icon3_1, {{Item3Get2}}, false},
    {"ITEM4_1", &ItemIconVexa::Icon4_1, {{Item4Get2}}, false},
    {"ITEM5_1", &ItemIconVexa::Icon5_1, {{Item5Get2}}, false},
    {"ITEM8_1", &ItemIconVexa::Icon8_1, {{Item8Get1, Item8Get2}}, false},
    {"ITEM9_1", &ItemIconVexa::Icon9_1, {{Item9SecondState}}, true},
});

// World objects that vanish for good once their flag is set.
struct RemovalRule {
    // Operation name for the row. Up to two objects share one flag, and a null member pointer
    // marks an unused place, which removalRule skips.
    const char* name;
    int flag;
    std::array<ObjectRef ImageDelVexa::*, 2> objects;
};
constexpr auto kRemovals = std::to_array<RemovalRule>({
    {"Del1vexa", SequencePlayed, {&ImageDelVexa::Kesi1, nullptr}},
    {"Del2vexa", Item9Use1, {&ImageDelVexa::Kesi2, &ImageDelVexa::Kesi3}},
    {"Del3vexa", Item9Get, {&ImageDelVexa::Kesi4, nullptr}},
    {"Del4vexa", Item5Use2, {&ImageDelVexa::Kesi5, nullptr}},
    {"Del5vexa", Item4Use5, {&ImageDelVexa::Kesi6, &ImageDelVexa::Kesi7}},
    {"Del6vexa", Item7Use1, {&ImageDelVexa::Kesi8, nullptr}},
});

}  // namespace

void IconShowDelVexa::iconRule(int item) {
    const std::vector<bool>& flags = flagStore();
    // An item that was obtained and then used up loses its icon. A second pickup that clears the
    // used-up flag, as Item1get2vexa does, brings it back on the next frame.
    const bool inBar = flags[std::size_t(obtained(item))] && !flags[std::size_t(usedUp(item))];
    (this->*kIcons[std::size_t(item - 1)])->setActive(inBar);
}

void IconShowDelVexa::onFrame() {
    for (int item = 1; item <= 10; ++item)
        iconRule(item);
}

void ItemIconVexa::overlayRule(int rule) {
    const OverlayRule& r = kOverlays[std::size_t(rule)];
    SceneObject& overlay = (this->*r.overlay).get();
    // A one-way row whose condition does not hold leaves the overlay as it is. The overlay must be
    // settled before the icon below, which takes the opposite of its state: filling item 9 turns
    // the overlay off and the icon's image on, and emptying it swaps them back.
    if (r.hideWhen.holds(flagStore()))
        overlay.setActive(false);
    else if (r.bothWays)
        overlay.setActive(true);
    // The icon object under the overlay pictures the later form. Icons are drawn with a clear
    // background, so the later form would show around and through the first one: it is drawn
    // only while the overlay is gone.
    if (SceneObject* icon = engine().find(overlay.parent()); icon && icon->image)
        icon->image->enabled = !overlay.activeSelf();
}

void ItemIconVexa::onFrame() {
    for (int rule = 0; rule < int(kOverlays.size()); ++rule)
        overlayRule(rule);
}

void ImageDelVexa::removalRule(int rule) {
    const RemovalRule& r = kRemovals[std::size_t(rule)];
    // A clear flag leaves the objects alone instead of showing them, so clearing it later would
    // not bring them back. While it is set they are hidden again every frame, which undoes any
    // other code that shows them.
    if (!flagStore()[std::size_t(r.flag)]) return;
    for (auto object : r.objects)
        if (object) (this->*object)->setActive(false);
}

void ImageDelVexa::onFrame() {
    for (int rule = 0; rule < int(kRemovals.size()); ++rule)
        removalRule(rule);
}

VEXA_COMPONENT(IconShowDelVexa) {
    c.doc(
        "Shows each item's icon in the bar while the item is held, polling the flags every frame.");
    c.field(VEXA_MEMBER(Item1))
        .field(VEXA_MEMBER(Item2))
        .field(VEXA_MEMBER(Item3))
        .field(VEXA_MEMBER(Item4))
        .field(VEXA_MEMBER(Item5))
        .field(VEXA_MEMBER(Item6))
        .field(VEXA_MEMBER(Item7))
        .field(VEXA_MEMBER(Item8))
        .field(VEXA_MEMBER(Item9))
        .field(VEXA_MEMBER(Item10));
}

VEXA_COMPONENT(ItemIconVexa) {
    c.doc("Shows the first-form overlay on an item's icon while the item is in its first form.");
    c.field(VEXA_MEMBER(Icon1_1))
        .field(VEXA_MEMBER(Icon2_1))
        .field(VEXA_MEMBER(Icon3_1))
        .field(VEXA_MEMBER(Icon4_1))
        .field(VEXA_MEMBER(Icon5_1))
        .field(VEXA_MEMBER(Icon8_1))
        .field(VEXA_MEMBER(Icon9_1));
    // The index is captured by value, so each operation stays tied to its own row of the table.
    for (int rule = 0; rule < int(kOverlays.size()); ++rule)
        c.op(kOverlays[std::size_t(rule)].name, [rule](Self& s) { s.overlayRule(rule); });
}

VEXA_COMPONENT(ImageDelVexa) {
    c.doc("Hides the world objects that progress has removed, polling the flags every frame.");
    c.field(VEXA_MEMBER(Kesi1))
        .field(VEXA_MEMBER(Kesi2))
        .field(VEXA_MEMBER(Kesi3))
        .field(VEXA_MEMBER(Kesi4))
        .field(VEXA_MEMBER(Kesi5))
        .field(VEXA_MEMBER(Kesi6))
        .field(VEXA_MEMBER(Kesi7))
        .field(VEXA_MEMBER(Kesi8));
    for (int rule = 0; rule < int(kRemovals.size()); ++rule)
        c.op(kRemovals[std::size_t(rule)].name, [rule](Self& s) { s.removalRule(rule); });
}

}  // namespace vexa
