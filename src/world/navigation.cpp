/*
 * Decides where an arrow leads by reading the flag store at the moment of the tap. Handlers that
 * hang on one flag are rows of a single table, and the three that hang on several flags have a
 * table each, tried row by row. Both kinds end in an Outcome, which perform carries out on
 * MovesVexa. The same tables feed the list of what each handler can show, so a changed row changes
 * the behaviour and the list together.
 */
#include "world/navigation.hpp"

#include <array>
#include <optional>
#include <span>

#include "state/flag_condition.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/close_up_table.hpp"
#include "world/moves_vexa.hpp"

namespace vexa {

namespace {

using namespace flag;
using enum Se;

// What a tap shows and plays: a view or a close-up (or neither), then a sound (or none).
struct Outcome {
    // Views count from 1, so 0 can stand for no view.
    int view = 0;
    // Close-up indices start at 0, so no close-up has to be -1.
    int closeUp = -1;
    std::optional<Se> sound;
};

// The outcome of a tap that does nothing: all three defaults make perform skip each of its steps.
constexpr Outcome nothing{};
constexpr Outcome show(int view, std::optional<Se> sound = {}) {
    return {view, -1, sound};
}
constexpr Outcome soundOnly(Se sound) {
    return {0, -1, sound};
}
constexpr Outcome openCloseUp(int index) {
    return {0, index, {}};
}

// One flag picks between two outcomes, so a rule of this kind has an answer for each state of the
// store.
struct OneFlagRule {
    const char* name;
    int flag;
    Outcome whenSet;
    Outcome whenClear;
};

// With Item8Use1 set, LRbox1vexa shows view 27 and plays LockAccept; with it clear, it shows view
// 21 silently. Where one side is nothing, as in Idou04vexa, the arrow is dead in that state.
constexpr auto kOneFlagRules = std::to_array<OneFlagRule>({
    {"LRbox1vexa", Item8Use1, show(27, LockAccept), show(21)},
    {"LRbox2vexa", Item3Use1, show(90, LockAccept), show(84)},
    {"Idou01vexa", Item8Use1, nothing, openCloseUp(closeUpIndex(10, 2))},
    {"Idou02vexa", Item8Get1, show(8), show(7)},
    {"Idou03vexa", Item6Get, show(14, LidOpens), show(12)},
    {"Idou04vexa", SequencePlayed, show(16), nothing},
    {"Idou05vexa", Item2Get2, show(20, Opens), show(18)},
    {"Idou06vexa", Item7Get, show(28, Opens), show(21)},
    {"Idou07vexa", Item10Get, show(36, Opens), show(29)},
    {"Idou08vexa", Item3Use1, show(39), show(38)},
    {"Idou09vexa", Item3Use1, show(40, IronDoor), soundOnly(IronDoor)},
    {"Idou10vexa", SequencePlayed, show(42), nothing},
    {"Idou11vexa", Item4Get1, show(47, Splash), show(46, Splash)},
    {"Idou12vexa", SequencePlayed, show(43), nothing},
    {"Idou13vexa", SequencePlayed, show(48), nothing},
    {"Idou14vexa", Item8Get2, show(51, Splash), show(50, Splash)},
    {"Idou15vexa", Item5Use1, show(59, Firebox), show(55, Firebox)},
    {"Idou18vexa", Item5Get1, show(108), show(106)},
    {"Idou19vexa", Item9Use1, show(111), show(110)},
    {"Idou20vexa", Item1Get1, show(118, LidOpens), show(116)},
    {"Idou21vexa", Item1Use2, show(120, SlidingDoor), show(119)},
    {"Idou22vexa", Item3Get1, show(125, LidOpens), show(123)},
    {"Idou23vexa", Item2Use5, show(132, DrawerRattle), show(131, DrawerRattle)},
    {"Idou24vexa", Item1Get2, show(134), show(133)},
    {"Idou25vexa", Item1Use3, show(138), show(135)},
    {"Idou27vexa", Item9Use3, show(146), show(145)},
    {"Idou28vexa", Item5Use2, show(154), show(152)},
    {"Idou29vexa", Item5Get2, show(165, LidOpens), show(158)},
    {"Idou30vexa", Item4Use5, show(148), show(147)},
    {"Idou31vexa", Item3Get2, show(91, Opens), show(84)},
});

// With Idou16vexa, Idou17vexa and Idou26vexa below: the 33 navigation handlers.
static_assert(kOneFlagRules.size() == 30);

// The first list of a condition names flags that must be set, the second flags that must be clear.
struct Row {
    FlagCondition when;
    Outcome outcome;
};

// The rows cover the four states of two flags. With Item7Use1 set and Item2Get1 clear the first
// row fails and the second shows view 63. Item2Get1 without Item7Use1 is spelled out as doing
// nothing.
constexpr auto kIdou16 = std::to_array<Row>({
    {{{Item7Use1, Item2Get1}}, show(64, Opens)},
    {{{Item7Use1}, {Item2Get1}}, show(63, Opens)},
    {{{}, {Item7Use1, Item2Get1}}, show(62)},
    {{{Item2Get1}, {Item7Use1}}, nothing},
});

// The three-item spot: views 92–99 by which of items 4, 3, 2 have been set down.
constexpr auto kIdou17 = std::to_array<Row>({
    {{{SpotHasItem4, SpotHasItem3, SpotHasItem2}}, show(99, Opens)},
    {{{SpotHasItem4, SpotHasItem3}, {SpotHasItem2}}, show(96, Opens)},
    {{{SpotHasItem4, SpotHasItem2}, {SpotHasItem3}}, show(98, Opens)},
    {{{SpotHasItem3, SpotHasItem2}, {SpotHasItem4}}, show(97, Opens)},
    {{{SpotHasItem4}, {SpotHasItem3, SpotHasItem2}}, show(93, Opens)},
    {{{SpotHasItem3}, {SpotHasItem4, SpotHasItem2}}, show(94, Opens)},
    {{{SpotHasItem2}, {SpotHasItem4, SpotHasItem3}}, show(95, Opens)},
    {{{}, {SpotHasItem4, SpotHasItem3, SpotHasItem2}}, show(92, Opens)},
});
// The count alone can't tell a repeated combination from a missing one, so an edited row still has
// to differ from the other seven in its flags.
static_assert(kIdou17.size() == 8, "one row for each combination of the three items");

// Built like kIdou16: Item9Use3 set and Item4Get2 clear gives view 143, and Item4Get2 alone gives
// nothing.
constexpr auto kIdou26 = std::to_array<Row>({
    {{{Item9Use3, Item4Get2}}, show(144, IceBox)},
    {{{Item9Use3}, {Item4Get2}}, show(143, IceBox)},
    {{{}, {Item9Use3, Item4Get2}}, show(142, IceBox)},
    {{{Item4Get2}, {Item9Use3}}, nothing},
});

struct RowHandler {
    const char* name;
    std::span<const Row> rows;
};
// The spans point into the tables above, which have static storage and so stay valid for as long
// as the handlers can run.
const RowHandler kRowHandlers[] = {
    {"Idou16vexa", kIdou16},
    {"Idou17vexa", kIdou17},
    {"Idou26vexa", kIdou26},
};

// The three parts are independent: soundOnly leaves the panel where it is, and an outcome with a
// view leaves the close-ups alone.
void perform(MovesVexa& m, const Outcome& outcome) {
    if (outcome.view > 0) m.showView(outcome.view);
    if (outcome.closeUp >= 0) showCloseUp(m.PanelItems, outcome.closeUp);
    if (outcome.sound) playSE(*outcome.sound);
}

// The first row that holds wins and ends the search. If no row holds, the tap does nothing, the
// same as a row whose outcome is nothing.
void runRows(MovesVexa& m, std::span<const Row> rows) {
    const std::vector<bool>& flags = flagStore();
    for (const Row& row : rows) {
        if (row.when.holds(flags)) {
            perform(m, row.outcome);
            return;
        }
    }
}

// Uses the same tests as perform, so an outcome of nothing or a mere sound adds no entry.
void addShows(HandlerShows& h, const Outcome& outcome) {
    if (outcome.view > 0) h.views.push_back(outcome.view);
    if (outcome.closeUp >= 0) h.closeUps.push_back(outcome.closeUp);
}

void listShows(std::vector<HandlerShows>& out) {
    for (const OneFlagRule& rule : kOneFlagRules) {
        // The reference is used only until the next emplace_back, which may move the elements of
        // the vector.
        HandlerShows& h = out.emplace_back(HandlerShows{rule.name, {}, {}});
        // Both sides are listed whatever the flags are now: LRbox1vexa gets views 27 and 21,
        // Idou04vexa only 16.
        addShows(h, rule.whenSet);
        addShows(h, rule.whenClear);
    }
    for (const auto& [name, rows] : kRowHandlers) {
        HandlerShows& h = out.emplace_back(HandlerShows{name, {}, {}});
        for (const Row& row : rows)
            addShows(h, row.outcome);
    }
}

void describe(ClassBuilder<MovesVexa>& c) {
    for (const OneFlagRule& rule : kOneFlagRules)
        c.op(rule.name, [&rule](MovesVexa& m) {
            // The flag is read on each tap, not when the handler is bound, so progress made since
            // then counts. The rule is captured by reference, which holds because kOneFlagRules
            // has static storage.
            perform(m, flagStore()[std::size_t(rule.flag)] ? rule.whenSet : rule.whenClear);
        });
    // Not a structured binding: clang 14 cannot capture one.
    for (const auto& handler : kRowHandlers)
        c.op(handler.name, [rows = handler.rows](MovesVexa& m) { runRows(m, rows); });
}

}  // namespace

const HandlerTable kNavigationHandlers{describe, listShows};

}  // namespace vexa
