#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/hint_window.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

class HintWindow : public test::PlaySceneTest {
protected:
    HintsVexa& hints() { return first<HintsVexa>(); }
    // The texts the window shows, by step and level ("lever 1" is the lever's nudge).
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        const HintsVexa& h = hints();
        for (std::size_t s = 0; s < h.Nudges.size(); ++s) {
            // Canvas/HintWindow/Hint_<step>/Nudge
            std::string name = engine().pathOf(h.Nudges[s].id());
            name = name.substr(0, name.rfind('/'));
            name = name.substr(name.rfind('/') + 1);
            if (h.Nudges[s]->activeSelf()) out.push_back(name + " 1");
            if (h.Pointers[s]->activeSelf()) out.push_back(name + " 2");
            if (h.Answers[s]->activeSelf()) out.push_back(name + " 3");
        }
        return out;
    }
    // Which caption the More button wears: "first" (Show a hint), "next" (Another hint).
    std::string asks() {
        const bool first = hints().MoreFirst->activeSelf(), next = hints().MoreNext->activeSelf();
        return first && !next ? "first" : next && !first ? "next" : "both or neither";
    }
    void setFlags(const std::vector<int>& on) {
        for (int k : on)
            flags()[std::size_t(k)] = true;
        engine().runFrame();
    }
};

TEST_F(HintWindow, OneLevelAtATimeOfTheCurrentStepOnlyAndAfreshWhenTheFlagsMoveOn) {
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(hints().Intro->activeSelf());
    EXPECT_EQ(asks(), "first");
    for (int level = 1; level <= 3; ++level) {
        hints().HintMore();
        EXPECT_EQ(shown().size(), std::size_t(level));
        EXPECT_EQ(shown().front(), "Hint_glasses 1");
        EXPECT_EQ(asks(), "next");
    }
    EXPECT_FALSE(hints().More->activeSelf());
    hints().HintMore();  // a fourth ask shows nothing more
    EXPECT_EQ(shown().size(), 3u);
    EXPECT_EQ(effects(), (std::vector<int>{8, 8, 8}));

    setFlags({6, 88});  // the glasses taken
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(asks(), "first");  // a new step asks afresh
    hints().HintMore();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Hint_musicbox 1"}));
}

TEST_F(HintWindow, OnceTheBoilerBurnsTheHintSaysTheChimneyIsNotTheRealWayOut) {
    EXPECT_FALSE(hints().OtherEndingText->activeSelf());
    // Everything up to the sequence: glasses, music box wound, teaser, key, pail, basin, boiler
    // key and door, bell, charcoal in the firebox, the frost melted.
    setFlags({6,  88,  10, 93, 8,   90, 91, 104, 28, 7,   89, 9,
              92, 114, 3,  82, 110, 23, 83, 5,   86, 111, 25, 106});
    EXPECT_TRUE(hints().OtherEndingText->activeSelf());
    hints().HintMore();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Hint_cat 1"}));
}

}  // namespace
}  // namespace vexa
