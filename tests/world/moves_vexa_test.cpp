/*
 * Checks the operations that bring one view of the room panel on screen, calling each by name
 * through the engine. The fixture boots the engine, loads the scene and runs a frame before each
 * test, and panel() then reads where the panel stands. Views lie in a row 2500 units apart, so
 * showing view n puts the panel at x = -2500 * (n - 1). The other tests cover names outside the
 * range, an unset reference and the order of the declared fields.
 */
#include <gtest/gtest.h>

#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_table.hpp"

namespace vexa {
namespace {

class RoomPanel : public test::EngineTest {
protected:
    RoomPanel() {
        engine().boot();
        engine().loadScene("vexaroom1");
        engine().runFrame();
    }
    // Looked up anew at each call and dereferenced at once, so an active MovesVexa has to be in
    // the scene.
    MovesVexa& moves() { return *engine().findFirstActive<MovesVexa>(); }
    Vec3 panel() { return moves().PanelRooms->localPosition; }
};

TEST_F(RoomPanel, ShowViewMovesThePanelToItsCell) {
    const struct {
        const char* op;
        Vec3 at;
    } cases[] = {
        {"STAGE001", {0, 0, 0}},
        {"STAGE027", {-65000, 0, 0}},
        {"STAGE146", {-362500, 0, 0}},
        {"STAGE210", {-522500, 0, 0}},
    };
    // STAGE027, for one, has 26 views before it: 26 * -2500 = -65000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_TRUE(engine().call(moves(), c.op));
        EXPECT_EQ(panel(), c.at);
    }
}

TEST_F(RoomPanel, EveryViewHasItsOperationAndNoOtherNameDoes) {
    for (int view = 1; view <= kViewCount; ++view) {
        // ASSERT ends the loop at the first bad view instead of repeating the failure for each
        // later one.
        ASSERT_TRUE(engine().call(moves(), stageOperationName(view)));
        ASSERT_EQ(panel(), (Vec3{-2500.0f * float(view - 1), 0, 0})) << view;
    }
    const ClassInfo& cls = Registry::global().of<MovesVexa>();
    for (const char* name : {"STAGE000", "STAGE211", "STAGE1", "STAGE13"})
        EXPECT_EQ(cls.method(name), nullptr) << name;
}

TEST_F(RoomPanel, ShowingAViewPutsYAndZBackAndTouchesNothingElse) {
    moves().PanelRooms->localPosition = {123, 45, 6};
    moves().PanelItems->localPosition = {7500, 0, 0};  // a close-up is open
    vexaFlagManager::Instance()->flags[14] = true;
    // Plain auto takes a copy, so later writes to the manager's flags would show up in the
    // comparison.
    const auto flags = vexaFlagManager::Instance()->flags;
    const auto sounds = engine().soundEvents().size();

    engine().call(moves(), "STAGE005");
    engine().call(moves(), "STAGE005");  // the view already shown: nothing changes

    EXPECT_EQ(panel(), (Vec3{-10000, 0, 0}));
    EXPECT_EQ(moves().PanelItems->localPosition, (Vec3{7500, 0, 0}));
    EXPECT_EQ(vexaFlagManager::Instance()->flags, flags);
    EXPECT_EQ(engine().soundEvents().size(), sounds);
}

TEST_F(RoomPanel, UnsetPanelIsLoggedAndNothingMoves) {
    loadText(R"({"objects": [{"name": "Bare", "components": [{"class": "MovesVexa"}]}]})");
    MovesVexa& bare = *static_cast<MovesVexa*>(
        engine().componentOn(engine().findByPath("Bare"), Registry::global().of<MovesVexa>()));
    // Read through moves(), which has its panel set; bare has none to read.
    const Vec3 before = panel();
    EXPECT_FALSE(engine().call(bare, "STAGE002"));
    EXPECT_EQ(panel(), before);
    ASSERT_EQ(errorCount(), 1u);
    const std::string& line = engine().log().lines().back().text;
    EXPECT_NE(line.find("MovesVexa.STAGE002: missing reference PanelRooms (not set)"),
              std::string::npos)
        << line;
}

TEST_F(RoomPanel, FieldsAreDeclaredInTheirOrder) {
    std::vector<std::string> names;
    for (const FieldInfo& f : Registry::global().of<MovesVexa>().fields)
        names.push_back(f.name);
    // Vector equality compares order and length too, so a moved, added or renamed field fails
    // here.
    EXPECT_EQ(names, (std::vector<std::string>{"PanelRooms", "PanelItems", "Waku1", "Waku2",
                                               "Waku3", "Waku4", "Waku5", "Waku6", "Waku7", "Waku8",
                                               "Waku9", "Waku10", "MIZU_BGM"}));
}

}  // namespace
}  // namespace vexa
