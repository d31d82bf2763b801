#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/play_scene.hpp"
#include "world/caption_vexa.hpp"
#include "world/state_pictures.hpp"

namespace vexa {
namespace {

class StatePictures : public test::PlaySceneTest {};

// Each state picture of the bundled level shows exactly while its own rule holds: with its
// flags as the rule wants it shows, and breaking any one of them hides it again.
TEST_F(StatePictures, EachShowsExactlyWhileItsRuleHolds) {
    auto& states = first<StatePicturesVexa>();
    ASSERT_EQ(states.Pictures.size(), states.Rules.size());
    for (std::size_t i = 0; i < states.Rules.size(); ++i) {
        std::vector<std::pair<std::size_t, bool>> wants;  // flag, wanted set
        std::istringstream words(states.Rules[i]);
        for (std::string w; words >> w;) {
            const bool on = !w.starts_with('!');
            wants.emplace_back(std::size_t(std::stoi(on ? w : w.substr(1))), on);
        }
        std::fill(flags().begin(), flags().end(), false);
        for (auto [f, v] : wants)
            flags()[f] = v;
        engine().runFrame();
        EXPECT_TRUE(states.Pictures[i]->activeSelf()) << states.Rules[i];
        for (auto [f, v] : wants) {
            flags()[f] = !v;
            engine().runFrame();
            EXPECT_FALSE(states.Pictures[i]->activeSelf()) << states.Rules[i];
            flags()[f] = v;
        }
    }
}

TEST_F(StatePictures, ARuleThatNamesNoFlagIsAnErrorNamingIt) {
    auto& states = first<StatePicturesVexa>();
    states.Rules = {"12 !x"};
    states.Pictures.resize(1);
    EXPECT_THROW(states.onStart(), DataError);
    states.Rules = {"256"};
    EXPECT_THROW(states.onStart(), DataError);
}

class Captions : public test::PlaySceneTest {
protected:
    SceneObject& strip() { return object("Canvas/Caption"); }
};

TEST_F(Captions, ATapSaysItsLineUntilTimeOrTheViewMovesOn) {
    engine().call(moves(), "STAGE153");
    EXPECT_TRUE(engine().pressButton(engine().findByPath("Canvas/PanelRooms/View153/MilkCrate")));
    engine().runFrame();
    ASSERT_TRUE(strip().activeSelf());
    EXPECT_TRUE(object("Canvas/Caption/MilkCrate").activeSelf());
    EXPECT_LT(engine().nextChangeDue(), engine().time() + 4);
    engine().runSeconds(3.6);
    EXPECT_FALSE(strip().activeSelf());

    // Tapped again while its line shows, the line goes.
    const ObjectId crate = engine().findByPath("Canvas/PanelRooms/View153/MilkCrate");
    EXPECT_TRUE(engine().pressButton(crate));
    engine().runFrame();
    EXPECT_TRUE(strip().activeSelf());
    EXPECT_TRUE(engine().pressButton(crate));
    engine().runFrame();
    EXPECT_FALSE(strip().activeSelf());

    EXPECT_TRUE(engine().pressButton(engine().findByPath("Canvas/PanelRooms/View153/MilkCrate")));
    engine().runFrame();
    ASSERT_TRUE(strip().activeSelf());
    engine().call(moves(), "STAGE150");
    engine().runFrame();
    EXPECT_FALSE(strip().activeSelf());  // the line belonged to the view left
}

}  // namespace
}  // namespace vexa
