/*
 * Checks which background sounds play as the player moves between views, flags change and the
 * music is switched or its slider moved. go() shows a view and runs a frame, after which playing()
 * lists the sources heard. Sound events are counted as well, because a sound that stops and starts
 * again looks the same in playing() as one that never stopped. The last test loads a small scene
 * of its own with lists that do not match.
 */
#include "world/room_ambience.hpp"

#include <gtest/gtest.h>

#include <string>

#include "state/bgm_manager_vexa.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

// The bundled play scene's ambiences, driven by the handlers a tap calls.
class Ambience : public test::PlaySceneTest {
protected:
    SoundSource& source(const std::string& clip) {
        return object("Canvas/Ambience/" + clip).sound.value();
    }
    // The clips of the ambience sources that play now, in the scene's order.
    std::string playing() {
        // Clips are joined by a space and nothing playing gives an empty text, so comparing with a
        // single name also proves that no second source plays.
        std::string out;
        for (const SoundRef& s : first<RoomAmbienceVexa>().Sources)
            if (s->playing()) out += (out.empty() ? "" : " ") + s->clip;
        return out;
    }
    // Counts over all recorded events, so a test compares the number before and after a step.
    int plays(const std::string& clip) {
        int n = 0;
        for (const SoundEvent& e : engine().soundEvents())
            n += e.kind == SoundEvent::Kind::Play && e.clip == clip;
        return n;
    }
    void go(int view) {
        // Pads the number to three digits, as the operation names need: 5 becomes STAGE005 and 30
        // becomes STAGE030.
        engine().call(moves(), "STAGE" +
                                   std::string(view < 10    ? "00"
                                               : view < 100 ? "0"
                                                            : "") +
                                   std::to_string(view));
        engine().runFrame();
    }
    BgmManagerVexa& bgm() { return first<BgmManagerVexa>(); }
};

TEST_F(Ambience, EachRoomPlaysItsOwnAndRoomsSharingOneDoNotRestartIt) {
    EXPECT_EQ(playing(), "amb_room");  // the changing room, where the player wakes
    struct Step {
        int view;
        const char* heard;
    };
    for (const Step& step : {Step{30, "amb_bath"}, Step{176, "amb_yard"}, Step{40, "amb_boiler"},
                             Step{166, "amb_room"}}) {
        go(step.view);
        EXPECT_EQ(playing(), step.heard) << "view " << step.view;
    }
    // Taken while view 166 already plays the tone; an equal count afterwards means that neither
    // move started it again.
    const int before = plays("amb_room");
    go(172);  // lobby to owner's room: the same room tone goes on
    go(181);
    EXPECT_EQ(playing(), "amb_room");
    EXPECT_EQ(plays("amb_room"), before);
}

TEST_F(Ambience, TheBoilerBurnsLouderOnceLit) {
    go(40);
    // Read before the flag is set, while the unlit sound is still the one playing.
    const float cold = source("amb_boiler").volume();
    setFlags({111});  // the charcoal burns on the grate
    engine().runFrame();
    EXPECT_EQ(playing(), "amb_boiler_lit");
    EXPECT_GT(source("amb_boiler_lit").volume(), cold);
}

TEST_F(Ambience, FollowsTheMusicSwitchAndSliderAndEndsWithTheScene) {
    go(30);
    // Dividing by the slider's 0.8 gives the volume at full slider, so the check below holds
    // whatever level the scene gives this clip.
    const float full = source("amb_bath").volume() / 0.8f;  // the slider starts at 0.8
    ASSERT_TRUE(engine().slide(engine().findByPath("Canvas/BgmWindow/Volume"), 0.25f));
    engine().runFrame();
    EXPECT_FLOAT_EQ(source("amb_bath").volume(), full * 0.25f);

    // The music switch silences the ambience too, and switching it on brings back the sound of the
    // view still shown.
    engine().call(bgm(), "BgmStop");
    engine().runFrame();
    EXPECT_EQ(playing(), "");
    engine().call(bgm(), "BgmPlay");
    engine().runFrame();
    EXPECT_EQ(playing(), "amb_bath");

    // Off, the switch holds across a reload too.
    engine().call(bgm(), "BgmStop");
    engine().loadScene("vexaroom1");
    engine().runFrame();
    engine().runFrame();
    EXPECT_EQ(playing(), "");
    // Switched on again so that the title scene is entered with the music on.
    engine().call(bgm(), "BgmPlay");

    engine().loadScene("vexatitle");
    engine().runFrame();
    EXPECT_EQ(engine().findFirstActive<RoomAmbienceVexa>(), nullptr);
    EXPECT_EQ(engine().find(engine().findByPath("Canvas/Ambience/amb_bath")), nullptr);
}

TEST_F(Ambience, ListsOfDifferentLengthsAreOneClearErrorAndPlayNothing) {
    const std::size_t errors = errorCount();
    // One source, one volume and no rule: the lengths disagree.
    loadText(R"({"objects": [{"name": "Tone", "sound": {"clip": "amb_room"}},
        {"name": "Panel"}, {"name": "Music", "sound": {"clip": "bgm_room"}},
        {"name": "A", "components": [{"class": "RoomAmbienceVexa", "fields": {
            "PanelRooms": "Panel", "Music": "Music", "Sources": ["Tone"], "Volumes": [0.5],
            "Rules": [], "AmbienceOfSource": [0], "AmbienceOfView": [0]}}]}]})");
    // The music plays, so the silence checked at the end cannot come from music that is off.
    object("Music").sound->play();
    // Two frames run, so an error logged on every frame would be counted twice and fail the test.
    engine().runFrame();
    engine().runFrame();
    EXPECT_EQ(errorCount(), errors + 1);
    bool named = false;
    for (const LogLine& line : engine().log().lines())
        named = named || line.text.find("1 sources but 0 rules") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_FALSE(object("Tone").sound->playing());
}

}  // namespace
}  // namespace vexa
