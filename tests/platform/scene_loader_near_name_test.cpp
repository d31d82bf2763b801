/*
 * Checks the spelling help in the loader's messages: editDistance counts the slips between two
 * names, and NearName uses such closeness to offer one of the names it was shown. The suggestion
 * is a ready-made ending for an error message, or an empty string when nothing is close enough.
 */
#include "platform/scene_loader_near_name.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vexa {
namespace {

TEST(EditDistance, CountsEachKindOfSlipAsOneEdit) {
    struct Case {
        const char* a;
        const char* b;
        std::size_t edits;
    } const cases[] = {
        {"Item6get1vexa", "Item6get1vexx", 1},  // replaced
        {"position", "postion", 1},             // left out
        {"PanelRooms", "PanelRoooms", 1},       // doubled
        {"STAGE012", "STAGE021", 1},            // neighbours swapped
        {"PlaySE", "playse", 0},                // case alone
        {"", "abc", 3},
        {"Save", "STAGE001", 5},
    };
    // Save against STAGE001 shows the count: case is ignored, T is inserted, V becomes G, and 001
    // is appended, which makes 1 + 1 + 3 = 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(editDistance(c.a, c.b), c.edits);
        // The distance must not depend on which name comes first.
        EXPECT_EQ(editDistance(c.b, c.a), c.edits);
    }
}

std::string suggest(const char* wanted, std::initializer_list<const char*> names) {
    // The names are offered in list order, which decides between equally close ones.
    NearName near(wanted);
    for (const char* name : names)
        near.consider(name);
    return near.suggestion();
}

TEST(NearName, SuggestsTheClosestNameWithinASlip) {
    EXPECT_EQ(suggest("Item6get1vexx", {"Item6get1vexa", "Item6get2vexa", "Item7get1vexa"}),
              "; did you mean \"Item6get1vexa\"?");
    // The first of equally near names, in the order offered.
    EXPECT_EQ(suggest("STAGE01", {"STAGE010", "STAGE011"}), "; did you mean \"STAGE010\"?");
    // Case does not count, so both names are at distance 0 and the earlier one wins, even over the
    // exact spelling.
    EXPECT_EQ(suggest("se", {"SE", "se"}), "; did you mean \"SE\"?");
}

TEST(NearName, NamesFarOffSuggestNothing) {
    EXPECT_EQ(suggest("Zzzzzzzz", {"MovesVexa", "GdManager"}), "");
    EXPECT_EQ(suggest("ab", {"xy"}), "");  // two edits in a two-letter name is another name
    EXPECT_EQ(suggest("Save", {}), "");
}

}  // namespace
}  // namespace vexa
