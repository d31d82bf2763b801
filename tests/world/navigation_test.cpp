/*
 * Runs each navigation handler against a table of flag states and expected outcomes: the view
 * shown, the item panel's place and the sounds played. allCases() builds the table, mostly through
 * oneFlag(), and the main test sets up the flags and a known starting view before each call. The
 * flags are compared before and after, since a handler may only read them. A second test calls one
 * handler twice to show that the outcome depends on the flags and not on the view it starts from.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/play_scene.hpp"

namespace vexa {
namespace {

// Views count from 1, so 0 is free to mean that no view is chosen.
constexpr int kUnchanged = 0;

struct NavCase {
    const char* handler;
    std::vector<int> reads;  // every flag the handler looks at
    std::vector<int> set;    // those of them that are set
    int view;                // kUnchanged: the room panel stays
    std::vector<int> sounds;
    int closeUpX = -2500;  // the item panel; -2500 is closed
};

// Makes the two cases of a handler that looks at a single flag. LRbox1vexa with flag 104 set goes
// to view 27 with sound 4; with it clear, to view 21 in silence.
std::vector<NavCase> oneFlag(const char* handler, int flag, int viewSet, std::vector<int> soundsSet,
                             int viewClear, std::vector<int> soundsClear) {
    return {{handler, {flag}, {flag}, viewSet, soundsSet},
            {handler, {flag}, {}, viewClear, soundsClear}};
}

std::vector<NavCase> allCases() {
    std::vector<NavCase> cases;
    auto add = [&](std::vector<NavCase> more) {
        cases.insert(cases.end(), more.begin(), more.end());
    };
    add(oneFlag("LRbox1vexa", 104, 27, {4}, 21, {}));
    add(oneFlag("LRbox2vexa", 110, 90, {4}, 84, {}));
    // With 104 clear the room stays and the item panel goes to 75000 instead, which oneFlag()
    // cannot express.
    add({{"Idou01vexa", {104}, {104}, kUnchanged, {}},
         {"Idou01vexa", {104}, {}, kUnchanged, {}, 75000}});
    add(oneFlag("Idou02vexa", 90, 8, {}, 7, {}));
    add(oneFlag("Idou03vexa", 88, 14, {11}, 12, {}));
    add(oneFlag("Idou04vexa", 106, 16, {}, kUnchanged, {}));
    add(oneFlag("Idou05vexa", 81, 20, {9}, 18, {}));
    add(oneFlag("Idou06vexa", 89, 28, {9}, 21, {}));
    add(oneFlag("Idou07vexa", 93, 36, {9}, 29, {}));
    add(oneFlag("Idou08vexa", 110, 39, {}, 38, {}));
    add(oneFlag("Idou09vexa", 110, 40, {13}, kUnchanged, {13}));
    add(oneFlag("Idou10vexa", 106, 42, {}, kUnchanged, {}));
    add(oneFlag("Idou11vexa", 84, 47, {14}, 46, {14}));
    add(oneFlag("Idou12vexa", 106, 43, {}, kUnchanged, {}));
    add(oneFlag("Idou13vexa", 106, 48, {}, kUnchanged, {}));
    add(oneFlag("Idou14vexa", 91, 51, {14}, 50, {14}));
    add(oneFlag("Idou15vexa", 111, 59, {15}, 55, {15}));
    add(oneFlag("Idou18vexa", 86, 108, {}, 106, {}));
    add(oneFlag("Idou19vexa", 114, 111, {}, 110, {}));
    add(oneFlag("Idou20vexa", 78, 118, {11}, 116, {}));
    add(oneFlag("Idou21vexa", 115, 120, {23}, 119, {}));
    add(oneFlag("Idou22vexa", 82, 125, {11}, 123, {}));
    add(oneFlag("Idou23vexa", 116, 132, {28}, 131, {28}));
    add(oneFlag("Idou24vexa", 79, 134, {}, 133, {}));
    add(oneFlag("Idou25vexa", 117, 138, {}, 135, {}));
    add(oneFlag("Idou27vexa", 118, 146, {}, 145, {}));
    add(oneFlag("Idou28vexa", 120, 154, {}, 152, {}));
    add(oneFlag("Idou29vexa", 87, 165, {11}, 158, {}));
    add(oneFlag("Idou30vexa", 119, 148, {}, 147, {}));
    add(oneFlag("Idou31vexa", 83, 91, {9}, 84, {}));
    // Two flags give four combinations, all listed. Flag 80 counts only once 112 is set: alone it
    // leaves the room where it is, without a sound.
    add({{"Idou16vexa", {112, 80}, {112, 80}, 64, {9}},
         {"Idou16vexa", {112, 80}, {112}, 63, {9}},
         {"Idou16vexa", {112, 80}, {}, 62, {}},
         {"Idou16vexa", {112, 80}, {80}, kUnchanged, {}}});
    // Three flags make eight combinations, and each has a view of its own from 92 to 99.
    const std::vector<int> spot{107, 108, 109};
    add({{"Idou17vexa", spot, {107, 108, 109}, 99, {9}},
         {"Idou17vexa", spot, {107, 108}, 96, {9}},
         {"Idou17vexa", spot, {107, 109}, 98, {9}},
         {"Idou17vexa", spot, {108, 109}, 97, {9}},
         {"Idou17vexa", spot, {107}, 93, {9}},
         {"Idou17vexa", spot, {108}, 94, {9}},
         {"Idou17vexa", spot, {109}, 95, {9}},
         {"Idou17vexa", spot, {}, 92, {9}}});
    // Shaped like Idou16vexa, except that the state with both flags clear has a sound as well.
    add({{"Idou26vexa", {118, 85}, {118, 85}, 144, {26}},
         {"Idou26vexa", {118, 85}, {118}, 143, {26}},
         {"Idou26vexa", {118, 85}, {}, 142, {26}},
         {"Idou26vexa", {118, 85}, {85}, kUnchanged, {}}});
    return cases;
}

class Navigation : public test::PlaySceneTest {};

// Every case runs twice: among all-clear flags and among all-set flags (but those the
// handler reads), so a handler that reads a wrong flag is caught either way.
TEST_F(Navigation, EveryHandlerFollowsItsTableAndWritesNoFlag) {
    const std::vector<NavCase> cases = allCases();
    std::set<std::string> handlers;
    for (const NavCase& c : cases) {
        handlers.insert(c.handler);
        for (bool background : {false, true}) {
            SCOPED_TRACE(std::string(c.handler) + " with " + std::to_string(c.set.size()) +
                         " of its flags set, others " + (background ? "set" : "clear"));
            // The order matters: the background fills everything, then the handler's own flags are
            // cleared, then the case's are set. Reversed, the background would wipe out the case.
            flags().assign(256, background);
            for (int k : c.reads)
                flags()[std::size_t(k)] = false;
            for (int k : c.set)
                flags()[std::size_t(k)] = true;
            const std::vector<bool> before = flags();
            // No case leads to view 200, so a handler that stays put can be told from one that
            // moves.
            engine().call(moves(), "STAGE200");
            // An earlier case may have left a close-up open, so the item panel is closed by hand.
            moves().PanelItems->localPosition = {-2500, 0, 0};
            // Called only to discard the sounds gathered so far; the next effects() then returns
            // the handler's alone.
            effects();

            ASSERT_TRUE(engine().call(moves(), c.handler));
            // An unchanged view means the starting one: -2500 * 199 = -497500.
            EXPECT_EQ(roomX(), -2500.0f * float((c.view ? c.view : 200) - 1));
            EXPECT_EQ(itemsX(), float(c.closeUpX));
            EXPECT_EQ(effects(), c.sounds);
            EXPECT_EQ(flags(), before);
        }
    }
    // The set counts a handler once however many cases it has, so this notices when a handler
    // drops out of the table.
    EXPECT_EQ(handlers.size(), 33u);
}

TEST_F(Navigation, SameFlagsGiveTheSameOutcomeAgain) {
    setFlags({107, 109});
    for (int i = 0; i < 2; ++i) {
        engine().call(moves(), "Idou17vexa");
        // Flags 107 and 109 without 108 lead to view 98, hence 97 steps. The second round starts
        // on that view and still has to play its sound.
        EXPECT_EQ(roomX(), -2500.0f * 97);
        EXPECT_EQ(effects(), std::vector<int>{9});
    }
}

}  // namespace
}  // namespace vexa
