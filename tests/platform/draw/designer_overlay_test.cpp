/*
 * Checks the designer overlay through the draw list it adds to: outlines and call labels over
 * buttons and sliders, a corner panel with facts, and the notice of a refused reload. The fixture
 * loads one small scene; a test sets a field of designer() or presses the key, builds the list,
 * and reads back its commands. Texts and panels are told apart by their kind, and the helpers read
 * whatever list was built last.
 */
#include "platform/draw/designer_overlay.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/draw_list.hpp"
#include "support/engine_fixture.hpp"

namespace vexa::draw {
namespace {

// A button on screen (centre origin, y up), one off screen, one that cannot be pressed, a
// slider, and a button calling the sound player by its class alone.
constexpr const char* kScene = R"({"objects": [
    {"name": "Rooms"},
    {"name": "Ctl", "components": [{"class": "MovesVexa", "fields": {"PanelRooms": "Rooms"}}]},
    {"name": "Go", "position": [-340, 760], "size": [400, 200],
     "button": {"calls": [{"target": "Ctl", "class": "MovesVexa", "op": "STAGE003"},
                          {"target": "Ctl", "class": "MovesVexa", "op": "STAGE004"}]}},
    {"name": "Far", "position": [5000, 0], "size": [100, 100],
     "button": {"calls": [{"target": "Ctl", "class": "MovesVexa", "op": "STAGE009"}]}},
    {"name": "Off", "position": [0, 0], "size": [100, 100],
     "button": {"interactable": false}},
    {"name": "Volume", "position": [0, -300], "size": [600, 60], "slider": {}},
    {"name": "Bell", "position": [300, -600], "size": [200, 200],
     "button": {"calls": [{"class": "vexaAudioManager", "op": "PlaySE", "arg": 3}]}}
]})";

class DesignerOverlay : public test::EngineTest {
protected:
    DesignerOverlay() { loadText(kScene); }

    // The window is half the design size, so positions and sizes come out halved. Each call
    // refills the same list_, so what an earlier call returned changes with it.
    const DrawList& build() {
        list_.build(engine(), Letterbox::fit(1080, 1920, 540, 960));
        return list_;
    }
    std::vector<std::string> texts(DrawKind kind) const {
        std::vector<std::string> out;
        for (const DrawCommand& c : list_.commands())
            if (c.kind == kind) out.emplace_back(list_.text(c));
        return out;
    }
    bool hasText(std::string_view text) const {
        for (const std::string& t : texts(DrawKind::Text))
            if (t == text) return true;
        return false;
    }

    DrawList list_;
};

TEST_F(DesignerOverlay, IsOffByDefaultAndAddsNothing) {
    EXPECT_FALSE(engine().designer().overlay);
    for (const DrawCommand& c : build().commands())  // the slider is all the scene draws
        EXPECT_TRUE(c.kind == DrawKind::SliderTrack || c.kind == DrawKind::SliderKnob);
}

TEST_F(DesignerOverlay, OutlinesEveryRegionOnScreenWithTheCallsItMakes) {
    engine().designer().overlay = true;
    // Counted before the build, so that just what the build itself logs can make a difference.
    const std::size_t errors = errorCount();
    build();
    EXPECT_TRUE(hasText("MovesVexa.STAGE003, .STAGE004"));
    EXPECT_TRUE(hasText("(off) Off: no calls"));
    EXPECT_TRUE(hasText("slider: Volume: no calls"));
    // Named by its class even while no instance lives, and without a line in the log.
    EXPECT_TRUE(hasText("vexaAudioManager.PlaySE 3"));
    EXPECT_EQ(errorCount(), errors);
    for (const std::string& t : texts(DrawKind::Text))
        EXPECT_EQ(t.find("STAGE009"), std::string::npos) << "off screen, yet labelled";
    // "Go" spans design x 0..400, y 100..300: its outline's top edge is there, in window
    // pixels at half scale.
    bool edge = false;
    // Go's centre lies 340 left of and 760 above the middle (540, 960), thus at (200, 200). Half
    // its size, 200 by 100, taken off gives the corner (0, 100), which halves to (0, 50), and the
    // width 400 becomes 200.
    for (const DrawCommand& c : list_.commands())
        edge = edge || (c.kind == DrawKind::Fill && c.rect.x == 0 && c.rect.y == 50 &&
                        c.rect.w == 200 && c.rect.h == 1.5f);
    EXPECT_TRUE(edge);
}

TEST_F(DesignerOverlay, TheCornerPanelShowsTheSceneAndTheGamesFacts) {
    engine().designer().overlay = true;
    // The hook appends to the text, and its line must land between the scene's name and the key
    // hints.
    engine().services().designerFacts = [](Engine&, std::string& out) { out += "view 7\n"; };
    build();
    const std::vector<std::string> panels = texts(DrawKind::Panel);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0], "scene (none)\nview 7\nF1 overlay, F5 reload");
}

TEST_F(DesignerOverlay, ARefusedReloadIsShownWithTheOverlayOffToo) {
    // The overlay stays off, so the one panel can come from this message alone.
    engine().designer().reloadProblem = "play.json: at A (/objects/0): unknown key";
    build();
    const std::vector<std::string> panels = texts(DrawKind::Panel);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0],
              "The scene was not reloaded; the old one stays.\n"
              "play.json: at A (/objects/0): unknown key");
    // Over everything, the fader's cover included.
    EXPECT_EQ(list_.commands().back().kind, DrawKind::Panel);
}

TEST_F(DesignerOverlay, F1ShowsAndHidesIt) {
    // The count is copied before the next build refills the list. It must be the same again after
    // the second press, so hiding leaves no command behind.
    const std::size_t scene = build().commands().size();
    pressDesignerKey(engine(), DesignerKey::Overlay);
    EXPECT_TRUE(engine().designer().overlay);
    EXPECT_GT(build().commands().size(), scene);
    pressDesignerKey(engine(), DesignerKey::Overlay);
    EXPECT_EQ(build().commands().size(), scene);
}

}  // namespace
}  // namespace vexa::draw
