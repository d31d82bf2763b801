#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
        // Each word as a switch: a flag, or a sound source playing.
        std::vector<std::pair<std::function<void(bool)>, bool>> wants;
        std::istringstream words(states.Rules[i]);
        for (std::string w; words >> w;) {
            const bool on = !w.starts_with('!');
            const std::string what = on ? w : w.substr(1);
            if (what.starts_with("sound")) {
                SoundRef source = states.Sounds.at(std::stoul(what.substr(5)));
                wants.emplace_back([source](bool play) { play ? source->play() : source->stop(); },
                                   on);
            } else {
                const auto f = std::size_t(std::stoi(what));
                wants.emplace_back([this, f](bool set) { flags()[f] = set; }, on);
            }
        }
        std::fill(flags().begin(), flags().end(), false);
        for (auto& [turn, v] : wants)
            turn(v);
        engine().runFrame();
        EXPECT_TRUE(states.Pictures[i]->activeSelf()) << states.Rules[i];
        for (auto& [turn, v] : wants) {
            turn(!v);
            engine().runFrame();
            EXPECT_FALSE(states.Pictures[i]->activeSelf()) << states.Rules[i];
            turn(v);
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
    states.Rules = {"sound9"};  // no such sound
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
