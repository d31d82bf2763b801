#pragma once

#include <array>

#include "state/flag_index.hpp"

namespace vexa::flag {

// What a flag records, as far as keeping a game is concerned. Progress is what a player
// would have to play again if it were lost; a selection is only where the finger was (the
// bar clears it when play starts); settings are the player's choices, worth keeping but not
// worth a write of their own.
enum class Kind { Unused, Progress, Selection, Setting };

struct KindRange {
    int first, last;
    Kind kind;
};

inline constexpr auto kKindRanges = std::to_array<KindRange>({
    {obtained(1), obtained(10), Kind::Progress},
    {selected(1), selected(10), Kind::Selection},
    {usedUp(1), usedUp(10), Kind::Progress},
    {Item1Get1, Item10Get, Kind::Progress},
    {Item8Use1, Item8Use2, Kind::Progress},
    {StorySeen, MusicOff, Kind::Setting},
});

constexpr Kind kindOf(int index) {
    for (const KindRange& r : kKindRanges)
        if (index >= r.first && index <= r.last) return r.kind;
    return Kind::Unused;
}

}  // namespace vexa::flag
