/*
 * Runs the timed sequence behind Anime1 and the two endings in the loaded play scene, calling
 * operations by name and advancing simulated time. Results are read from the room's x position,
 * the flags, the panels still active, the sounds and the current scene. effects() hands over the
 * sounds so far and empties the list, so a bare call to it discards what came before the step
 * under test.
 */
#include <gtest/gtest.h>

#include "platform/scene_fader.hpp"
#include "puzzles/vexa_amime1.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

class Sequence : public test::PlaySceneTest {
protected:
    VexaAmime1& sequence() { return first<VexaAmime1>(); }
    int panelsShown() {
        int n = 0;
        for (int k = 1; k <= 9; ++k)
            if (object("Canvas/PanelRooms/View058/Panel" + std::to_string(k)).activeSelf()) ++n;
        return n;
    }
};

TEST_F(Sequence, StepsRunAtTheirTimesAndEndOnViewFiftySevenWhereverThePlayerIs) {
    engine().call(sequence(), "Anime1");
    // View n lies at -2500 * (n - 1), so -142500 is view 58, the one holding the nine panels.
    EXPECT_EQ(roomX(), -142500.0f);
    EXPECT_TRUE(flags()[106]);
    EXPECT_EQ(effects(), (std::vector<int>{16, 17}));
    // Times count from the call and each falls between two changes: one panel goes between 0.1 and
    // 0.3 s, and from 1.1 s on one goes per second.
    const struct {
        double at;
        int shown;
    } steps[] = {{0.1, 9}, {0.3, 8}, {0.5, 7}, {0.7, 6}, {0.9, 5},
                 {1.1, 4}, {2.1, 3}, {3.1, 2}, {4.1, 1}, {5.1, 0}};
    double now = 0;
    for (const auto& step : steps) {
        engine().runSeconds(step.at - now);
        now = step.at;
        EXPECT_EQ(panelsShown(), step.shown) << "at " << step.at;
    }
    // The player walks off to view 3 at 5.1 s. At 6.9 s the room is still there; by 7.1 s the last
    // step has pulled it to view 57, at -2500 * 56.
    engine().call(moves(), "STAGE003");
    engine().runSeconds(1.8);
    EXPECT_EQ(roomX(), -5000.0f);
    engine().runSeconds(0.2);
    EXPECT_EQ(roomX(), -140000.0f);
}

TEST_F(Sequence, PlaysOncePerGame) {
    engine().call(sequence(), "Anime1");
    effects();
    engine().runSeconds(0.5);
    engine().call(sequence(), "Anime1");  // during
    engine().runSeconds(8);
    engine().call(sequence(), "Anime1");  // after
    EXPECT_TRUE(effects().empty());
    // A continued game with the flag set has the changed world and no second sequence.
    engine().loadScene("vexaroom1");
    // Flag 106 from the first call is still set, because loading a scene does not clear the flags.
    engine().runFrame();
    engine().call(sequence(), "Anime1");
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(panelsShown(), 9);
    engine().call(moves(), "Idou04vexa");
    EXPECT_EQ(roomX(), -2500.0f * 15);
    EXPECT_FALSE(object("Canvas/PanelRooms/View032/Kesi1").activeSelf());
}

class Endings : public test::PlaySceneTest {};

TEST_F(Endings, FirstEndingWithoutItsFlagShowsViewSeventyFourSilently) {
    engine().call(moves(), "GameEnding1");
    EXPECT_EQ(roomX(), -2500.0f * 73);
    EXPECT_TRUE(effects().empty());
    engine().runSeconds(5);
    EXPECT_EQ(engine().currentScene(), "vexaroom1");
}

TEST_F(Endings, EachEndingFadesToItsSceneAndRoomTapsStopAtOnce) {
    const struct {
        const char* op;
        int sound;
        const char* scene;
        double interval;
    } endings[] = {{"GameEnding1", 21, "vexaending1", 4}, {"GameEnding2", 24, "vexaending2", 3}};
    for (const auto& e : endings) {
        SCOPED_TRACE(e.op);
        engine().loadScene("vexaroom1");
        engine().runFrame();
        flags()[119] = true;
        effects();
        const ObjectId arrow = engine().findByPath("Canvas/PanelRooms/View001/ArrowRight");
        engine().call(moves(), e.op);
        EXPECT_EQ(effects(), std::vector<int>{e.sound});
        EXPECT_EQ(engine().findFirstActive<MovesVexa>(), nullptr);
        EXPECT_TRUE(engine().pressButton(arrow));  // the arrow is there, its handler is not
        EXPECT_EQ(object("Canvas/PanelRooms").localPosition.x, 0.0f);
        EXPECT_TRUE(effects().empty());
        // Samples both sides of the interval: for GameEnding1, 3.9 s is still the play scene and
        // 4.1 s is the ending.
        engine().runSeconds(e.interval - 0.1);
        EXPECT_EQ(engine().currentScene(), "vexaroom1");
        engine().runSeconds(0.2);
        EXPECT_EQ(engine().currentScene(), e.scene);
        EXPECT_EQ(errorCount(), 0u);
    }
}

}  // namespace
}  // namespace vexa
