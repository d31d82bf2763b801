#include <gtest/gtest.h>

#include <set>

#include "state/flag_index.hpp"
#include "state/flag_kind.hpp"

namespace vexa {
namespace {

// Saved games store flags by index, so a named index that drifts out of its range or onto
// another name's index would silently change old saves.
TEST(FlagIndex, NamedFlagsStayInTheirRangesAndNeverShareAnIndex) {
    namespace f = flag;
    const int pickups[] = {f::Item1Get1, f::Item1Get2, f::Item2Get1, f::Item2Get2,
                           f::Item3Get1, f::Item3Get2, f::Item4Get1, f::Item4Get2,
                           f::Item5Get1, f::Item5Get2, f::Item6Get,  f::Item7Get,
                           f::Item8Get1, f::Item8Get2, f::Item9Get,  f::Item10Get};
    const int progress[] = {
        f::Item8Use1,    f::Item9SecondState, f::SequencePlayed, f::SpotHasItem4, f::SpotHasItem3,
        f::SpotHasItem2, f::Item3Use1,        f::Item5Use1,      f::Item7Use1,    f::Item9Use1,
        f::Item1Use2,    f::Item2Use5,        f::Item1Use3,      f::Item9Use3,    f::Item4Use5,
        f::Item5Use2,    f::Item8Use2,        f::ColdTapOff};
    std::set<int> seen;
    for (int k : pickups) {
        EXPECT_TRUE(k >= 78 && k <= 93) << k;
        EXPECT_TRUE(seen.insert(k).second) << k;
    }
    for (int k : progress) {
        EXPECT_TRUE(k >= 104 && k <= 121) << k;
        EXPECT_TRUE(seen.insert(k).second) << k;
    }
    for (int item = 1; item <= 10; ++item) {
        EXPECT_TRUE(seen.insert(f::obtained(item)).second);
        EXPECT_TRUE(seen.insert(f::selected(item)).second);
        EXPECT_TRUE(seen.insert(f::usedUp(item)).second);
    }
    for (int k : {f::NetworkIndicator, f::StorySeen, f::HowToPlaySeen, f::MusicOff})
        EXPECT_TRUE(seen.insert(k).second) << k;
    EXPECT_EQ(seen.size(), 16u + 18u + 30u + 4u);
    EXPECT_EQ(*seen.rbegin(), 149);
    EXPECT_EQ(f::FirstEnding, 119);
}

// What the automatic save writes for: a flag of the wrong kind either loses play or writes
// the store on every tap of the bar.
TEST(FlagKind, EachFlagOfTheMapHasTheKindOfItsRange) {
    namespace f = flag;
    using K = f::Kind;
    for (int item = 1; item <= 10; ++item) {
        EXPECT_EQ(f::kindOf(f::obtained(item)), K::Progress) << item;
        EXPECT_EQ(f::kindOf(f::selected(item)), K::Selection) << item;
        EXPECT_EQ(f::kindOf(f::usedUp(item)), K::Progress) << item;
    }
    for (int k : {f::Item1Get1, f::Item5Get2, f::Item10Get, f::Item8Use1, f::Item9SecondState,
                  f::SequencePlayed, f::FirstEnding, f::Item8Use2})
        EXPECT_EQ(f::kindOf(k), K::Progress) << k;
    for (int k : {f::StorySeen, f::HowToPlaySeen, f::MusicOff})
        EXPECT_EQ(f::kindOf(k), K::Setting) << k;
    for (int k : {f::NetworkIndicator, 31, 77, 94, 103, 122, 146, 150, 255})
        EXPECT_EQ(f::kindOf(k), K::Unused) << k;
}

}  // namespace
}  // namespace vexa
