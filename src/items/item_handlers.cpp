#include "items/item_handlers.hpp"

#include <array>

#include "state/flag_condition.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/close_up_table.hpp"
#include "world/moves_vexa.hpp"

namespace vexa {

namespace {

using namespace flag;
using enum Se;

// One thing a handler shows or plays, in its order.
struct Step {
    enum Kind { None, Sound, View, CloseUp } kind = None;
    int value = 0;
};
constexpr Step S(Se sound) {
    return {Step::Sound, static_cast<int>(sound)};
}
constexpr Step V(int view) {
    return {Step::View, view};
}
constexpr Step C(int item, int number) {
    return {Step::CloseUp, closeUpIndex(item, number)};
}

using Custom = void (*)(MovesVexa&);

// A handler: tests that must all hold, flags set then cleared, the selection frame hidden
// (0: none), then its sounds and views in order. Rows with logic of their own name it, and
// their steps only list what it can show.
struct Handler {
    const char* name;
    FlagCondition tests;
    FlagList sets;
    FlagList clears;
    int frame;
    std::array<Step, 3> steps;
    Custom custom = nullptr;
};

void perform(MovesVexa& m, const std::array<Step, 3>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Sound:
                playSE(Se(step.value));
                break;
            case Step::View:
                m.showView(step.value);
                break;
            case Step::CloseUp:
                showCloseUp(m.PanelItems, step.value);
                break;
            case Step::None:
                break;
        }
    }
}

void run(MovesVexa& m, const Handler& h) {
    std::vector<bool>& flags = flagStore();
    if (!h.tests.holds(flags)) return;
    for (int k : h.sets.indices())
        if (k >= 0) flags[std::size_t(k)] = true;
    for (int k : h.clears.indices())
        if (k >= 0) flags[std::size_t(k)] = false;
    if (h.frame > 0) m.waku(h.frame)->setActive(false);
    perform(m, h.steps);
}

// Item 8 comes in two pieces taken in either order: the first brings the item into the
// bar, the second joins them (and brings it back if it had been used up).
void takePiece(MovesVexa& m, int own, int other, int view) {
    std::vector<bool>& flags = flagStore();
    if (flags[std::size_t(other)]) {
        flags[usedUp(8)] = false;
        flags[std::size_t(own)] = true;
        playSE(Pickup);
        showCloseUp(m.PanelItems, closeUpIndex(8, 2));
    } else {
        flags[obtained(8)] = true;
        flags[std::size_t(own)] = true;
        playSE(Pickup);
        showCloseUp(m.PanelItems, closeUpIndex(8, 1));
    }
    m.showView(view);
}

void item8get1(MovesVexa& m) {
    takePiece(m, Item8Get1, Item8Get2, 8);
}
void item8get2(MovesVexa& m) {
    takePiece(m, Item8Get2, Item8Get1, 51);
}

bool pailFillsCold(const std::vector<bool>& flags) {
    return flags[selected(9)] && flags[Item9Get] && !flags[Item9SecondState];
}

void fillCold(MovesVexa& m) {
    flagStore()[Item9SecondState] = true;
    showCloseUp(m.PanelItems, closeUpIndex(9, 2));
    playSE(Pickup);
}

// The cold tap's one hotspot (views 34 and 126). Whether it runs is a flag, so the pictures
// and the checker see it; its sound follows. Running, it fills the empty pail held under it,
// and any other tap turns it off; off, a tap turns it on, filling the pail held under it at
// once. Once the basin has been filled the tank above it is dry, and the tap stays off.
void item9use2(MovesVexa& m) {
    std::vector<bool>& flags = flagStore();
    if (flags[Item9Use1]) {
        m.showView(126);
        return;
    }
    if (flags[ColdTapOff]) {
        m.BgmPlay();
        m.showView(34);
        if (pailFillsCold(flags)) fillCold(m);
        return;
    }
    if (pailFillsCold(flags)) {
        fillCold(m);
        return;
    }
    m.BgmStop();
    m.showView(126);
}

void item9use3(MovesVexa& m) {
    std::vector<bool>& flags = flagStore();
    if (!(flags[selected(9)] && flags[Item9Get] && flags[Item9SecondState])) return;
    flags[Item9SecondState] = false;
    flags[Item9Use3] = true;
    playSE(HotPour);
    m.showView(151);
    m.invoke("Oyu1", 5.0);
}

void oyu1(MovesVexa& m) {
    m.showView(146);
}

constexpr Handler custom(const char* name, Custom body, std::array<Step, 3> shows) {
    return {name, {{}}, {}, {}, 0, shows, body};
}

// Consuming use of item n: its progress flag and used-up flag set, selection cleared,
// frame hidden.
constexpr Handler consume(const char* name, FlagCondition tests, int progress, int item,
                          std::array<Step, 3> steps) {
    return {name, tests, {progress, usedUp(item)}, {selected(item)}, item, steps};
}

constexpr auto kHandlers = std::to_array<Handler>({
    {"Item1use1vexa", {{selected(1), Item1Get2}}, {}, {}, 0, {S(LockAccept), V(105)}},
    consume("Item1use2vexa", {{selected(1), Item1Get1}}, Item1Use2, 1, {S(LockAccept), V(101)}),
    consume("Item1use3vexa", {{selected(1), Item1Get2}}, Item1Use3, 1, {S(LockAccept), V(138)}),
    {"Item1get1vexa", {{}}, {Item1Get1, obtained(1)}, {}, 0, {S(Pickup), V(118), C(1, 1)}},
    {"Item1get2vexa", {{}}, {Item1Get2}, {usedUp(1)}, 0, {S(Pickup), C(1, 2), V(134)}},

    consume("Item2use1vexa", {{selected(2), Item2Get1}}, SpotHasItem2, 2, {S(Pickup), V(95)}),
    consume("Item2use2vexa", {{selected(2), Item2Get1}}, SpotHasItem2, 2, {S(Pickup), V(98)}),
    consume("Item2use3vexa", {{selected(2), Item2Get1}}, SpotHasItem2, 2, {S(Pickup), V(97)}),
    consume("Item2use4vexa", {{selected(2), Item2Get1}}, SpotHasItem2, 2,
            {S(Pickup), V(99), S(GiftsComplete)}),
    {"Item2use5vexa", {{selected(2), Item2Get2}}, {Item2Use5}, {}, 0, {S(Mallet), V(132)}},
    {"Item2get1vexa", {{}}, {obtained(2), Item2Get1}, {}, 0, {S(Pickup), C(2, 1), V(64)}},
    {"Item2get2vexa", {{}}, {Item2Get2}, {usedUp(2)}, 0, {S(Pickup), C(2, 2), V(20)}},

    consume("Item3use1vexa", {{selected(3), Item3Get1}}, Item3Use1, 3, {S(Pickup), V(39)}),
    consume("Item3use2vexa", {{selected(3), Item3Get2}}, SpotHasItem3, 3, {S(Pickup), V(94)}),
    consume("Item3use3vexa", {{selected(3), Item3Get2}}, SpotHasItem3, 3, {S(Pickup), V(96)}),
    consume("Item3use4vexa", {{selected(3), Item3Get2}}, SpotHasItem3, 3, {S(Pickup), V(97)}),
    consume("Item3use5vexa", {{selected(3), Item3Get2}}, SpotHasItem3, 3,
            {S(Pickup), V(99), S(GiftsComplete)}),
    {"Item3get1vexa", {{}}, {Item3Get1, obtained(3)}, {}, 0, {S(Pickup), C(3, 1), V(125)}},
    {"Item3get2vexa", {{}}, {Item3Get2}, {usedUp(3)}, 0, {S(Pickup), C(3, 2), V(91)}},

    consume("Item4use1vexa", {{selected(4), Item4Get1}}, SpotHasItem4, 4, {S(Pickup), V(93)}),
    consume("Item4use2vexa", {{selected(4), Item4Get1}}, SpotHasItem4, 4, {S(Pickup), V(96)}),
    consume("Item4use3vexa", {{selected(4), Item4Get1}}, SpotHasItem4, 4, {S(Pickup), V(98)}),
    consume("Item4use4vexa", {{selected(4), Item4Get1}}, SpotHasItem4, 4,
            {S(Pickup), V(99), S(GiftsComplete)}),
    consume("Item4use5vexa", {{selected(4), Item4Get2}}, Item4Use5, 4, {S(Pickup), V(148)}),
    {"Item4get1vexa", {{}}, {obtained(4), Item4Get1}, {}, 0, {S(Pickup), C(4, 1), V(47)}},
    {"Item4get2vexa", {{}}, {Item4Get2}, {usedUp(4)}, 0, {S(Pickup), C(4, 2), V(144)}},

    consume("Item5use1vexa", {{selected(5), Item5Get1}}, Item5Use1, 5, {S(Pickup), V(57)}),
    {"Item5use2vexa", {{selected(5), Item5Get2}}, {Item5Use2}, {}, 0, {S(Pickup), V(154)}},
    {"Item5get1vexa", {{}}, {obtained(5), Item5Get1}, {}, 0, {S(Pickup), C(5, 1), V(108)}},
    // The oil can shares slot 5 with the charcoal: taken while the charcoal waits, it would
    // be burnt in its place and the storehouse could never be opened. It stays on its shelf
    // until the boiler is lit.
    {"Item5get2vexa", {{Item5Use1}}, {Item5Get2}, {usedUp(5)}, 0, {S(Pickup), C(5, 2), V(165)}},

    {"Item6get1vexa", {{}}, {obtained(6), Item6Get}, {}, 0, {S(Pickup), V(14), C(6, 1)}},
    {"Item6use1vexa", {{selected(6), Item6Get}}, {}, {}, 0, {S(Reveal), V(107)}},

    {"Item7get1vexa", {{}}, {obtained(7), Item7Get}, {}, 0, {S(Pickup), V(28), C(7, 1)}},
    // Item 7's second form is recorded in item 5's flag; item 7 has none of its own.
    {"Item7get2quor", {{}}, {Item5Get2}, {usedUp(7)}, 0, {S(Pickup), V(92), C(7, 2)}},
    {"Item7use1vexa", {{selected(7), Item7Get}}, {Item7Use1}, {}, 0, {S(Meow), V(61)}},
    // Both tests read item 5's first pickup, not item 7's own flag.
    consume("Item7use2quor", {{selected(7), Item5Get1}}, Item5Use2, 7, {S(Mallet), V(89)}),
    consume("Item7use3quor", {{selected(7), Item5Get1}}, Item5Use2, 7,
            {S(Mallet), S(LockAccept), V(91)}),

    custom("Item8get1vexa", item8get1, {V(8), C(8, 1), C(8, 2)}),
    custom("Item8get2vexa", item8get2, {V(51), C(8, 1), C(8, 2)}),
    consume("Item8use1vexa", {{selected(8), Item8Get1, Item8Get2}}, Item8Use1, 8,
            {S(Pickup), C(10, 3)}),
    // Tests item 6's pickup flag, not the piece flags.
    consume("Item8use2quor", {{selected(8), Item6Get}}, Item8Use2, 8,
            {S(Mallet), S(LockAccept), V(91)}),

    {"Item9get1vexa", {{}, {Item9Get}}, {obtained(9), Item9Get}, {}, 0, {S(Pickup), C(9, 1)}},
    // The basin takes the tank's last water: the cold tap runs dry.
    {"Item9use1vexa",
     {{selected(9), Item9Get, Item9SecondState}},
     {Item9Use1, ColdTapOff},
     {Item9SecondState},
     0,
     {V(111), S(Pickup)}},
    custom("Item9use2vexa", item9use2, {C(9, 2), V(126), V(34)}),
    custom("Item9use3vexa", item9use3, {V(151), V(146)}),
    custom("Oyu1", oyu1, {V(146)}),
    {"Item9use4vexa",
     {{selected(9), Item9Get}, {Item9SecondState}},
     {Item9SecondState},
     {},
     0,
     {C(9, 2), S(Pickup)}},

    {"Item10get1vexa", {{}}, {obtained(10), Item10Get}, {}, 0, {S(Pickup), C(10, 1), V(36)}},
    {"Item10use1vexa",
     {{selected(10), Item10Get, Item8Use1}},
     {},
     {},
     0,
     {S(MusicBoxClock), V(70)}},
    // Tests item 9's pickup flag, not item 10's own; works once, as it sets what it needs clear.
    {"Item10use2tulm", {{selected(10), Item9Get}, {Item7Use1}}, {Item7Use1}, {}, 0, {S(Meow)}},
});
static_assert(kHandlers.size() == 50, "the 49 pickup and use handlers and Oyu1");

void describe(ClassBuilder<MovesVexa>& c) {
    for (const Handler& h : kHandlers) {
        if (h.custom)
            c.op(h.name, h.custom);
        else
            c.op(h.name, [&h](MovesVexa& m) { run(m, h); });
    }
}

void listShows(std::vector<HandlerShows>& out) {
    for (const Handler& h : kHandlers) {
        HandlerShows& shows = out.emplace_back(HandlerShows{h.name, {}, {}});
        for (const Step& step : h.steps) {
            if (step.kind == Step::View) shows.views.push_back(step.value);
            if (step.kind == Step::CloseUp) shows.closeUps.push_back(step.value);
        }
    }
}

}  // namespace

const HandlerTable kItemHandlers{describe, listShows};

}  // namespace vexa
