/*
 * Builds draw lists from small scenes and checks the commands: their order, kind, place and size
 * in window pixels. Design points start at the screen's top left with y down, while scene
 * positions count from the centre with y up, so the expected numbers pass through both and then
 * through the letterbox's scale and offset. The fixture keeps one list, which build() refills and
 * the other helpers read, so build() has to come first. The last tests cover what lies over the
 * scene: the overlay hook's panels and the fader's cover.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/draw_list.hpp"
#include "platform/scene_fader.hpp"
#include "support/engine_fixture.hpp"

namespace vexa::draw {
namespace {

class DrawListTest : public test::EngineTest {
protected:
    const DrawList& build(int width = 1080, int height = 1920) {
        list_.build(engine(), Letterbox::fit(1080, 1920, width, height));
        return list_;
    }

    // The commands' pictures and texts, in drawing order.
    std::vector<std::string> drawn() const {
        std::vector<std::string> out;
        for (const DrawCommand& c : list_.commands())
            out.emplace_back(list_.text(c));
        return out;
    }

    // Finds the one command of a kind. The reference points into list_, so it should not be kept
    // across another build.
    const DrawCommand& only(DrawKind kind) const {
        const DrawCommand* found = nullptr;
        for (const DrawCommand& c : list_.commands())
            if (c.kind == kind) {
                // ASSERT cannot be used in a function that returns a value, so a second match is
                // reported here and a missing one throws below.
                EXPECT_EQ(found, nullptr) << "more than one";
                found = &c;
            }
        if (!found) throw std::runtime_error("no such command");
        return *found;
    }

    DrawList list_;
};

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.w, w);
    EXPECT_FLOAT_EQ(r.h, h);
}

TEST(Letterbox, FitsTheDesignScreenAndMapsPointsBothWays) {
    struct Case {
        int width, height;
        float scale, offsetX, offsetY;
    };
    // At 540 x 1200 the scale is the smaller of 540/1080 = 0.5 and 1200/1920 = 0.625; the design
    // screen is then 960 high and the 240 left over are split into two bars of 120.
    const Case cases[] = {
        {1080, 1920, 1.0f, 0, 0},    // the design size
        {540, 1200, 0.5f, 0, 120},   // taller: bars above and below
        {1600, 1920, 1.0f, 260, 0},  // wider: bars at the sides
        {360, 640, 1.0f / 3, 0, 0},  // smaller, same shape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Letterbox box = Letterbox::fit(1080, 1920, c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
        const auto corner = box.toDesign({c.offsetX + 1080 * c.scale, c.offsetY + 1920 * c.scale});
        ASSERT_TRUE(corner);
        EXPECT_NEAR(corner->x, 1080, 1e-3);
        EXPECT_NEAR(corner->y, 1920, 1e-3);
        // A point inside a bar has no place on the design screen, so no value comes back.
        if (c.offsetY > 0) {
            EXPECT_FALSE(box.toDesign({10, c.offsetY - 1}));
        }
        if (c.offsetX > 0) {
            EXPECT_FALSE(box.toDesign({c.offsetX - 1, 10}));
        }
    }
}

TEST_F(DrawListTest,
       DrawsParentsFirstAndLaterSiblingsOverEarlierOnesLeavingOutInactiveAndDisabled) {
    loadText(R"({"objects": [
      {"name": "A", "size": [100, 100], "image": {"picture": "a"},
       "children": [{"name": "A1", "size": [50, 50], "image": {"picture": "a1"}}]},
      {"name": "B", "active": false, "size": [100, 100], "image": {"picture": "b"},
       "children": [{"name": "B1", "size": [50, 50], "image": {"picture": "b1"}}]},
      {"name": "C", "size": [100, 100], "image": {"picture": "c", "enabled": false},
       "children": [{"name": "C1", "size": [50, 50], "image": {"picture": "c1"}}]},
      {"name": "Far", "position": [2500, 0], "size": [1080, 1920], "image": {"picture": "far"}},
      {"name": "Edge", "position": [1000, 0], "size": [1080, 1920], "image": {"picture": "edge"}},
      {"name": "D", "size": [100, 100], "image": {"picture": "d"},
       "text": {"text": "over d", "fontSize": 30}}
    ]})");
    // Far's left edge is at 540 + 2500 - 540 = 2500, past the 1080 wide screen; Edge's is at 1000,
    // so a strip of 80 still shows. B is inactive and takes B1 with it, while C has just its image
    // disabled and C1 is drawn.
    build();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"a", "a1", "c1", "edge", "d", "over d"}));
}

TEST_F(DrawListTest, PlacesRectanglesInWindowPixelsWithRotationFillFontSizeFaceAndAlignment) {
    loadText(R"({"objects": [
      {"name": "Parent", "position": [100, 0],
       "children": [{"name": "Thing", "position": [0, 200], "rotation": [0, 0, 30],
                     "size": [200, 100], "image": {"picture": "thing", "fill": 0.25},
                     "text": {"text": "label", "fontSize": 40, "face": "hand", "align": "left"}}]},
      {"name": "Plain", "size": [10, 10], "image": {}}
    ]})");
    build(540, 1200);  // scale 0.5, bars of 120 above and below
    // Centre (100, 200) from the screen's centre is design point (640, 760).
    const DrawCommand& picture = only(DrawKind::Picture);
    // The size 200 x 100 puts the left edge at 640 - 100 = 540 and the top at 760 - 50 = 710,
    // halved to 270 and 355. A fill of 0.25 cuts the width from 100 to 25.
    expectRect(picture.rect, 270, 120 + 355, 25, 50);
    EXPECT_FLOAT_EQ(picture.fill, 0.25f);
    EXPECT_FLOAT_EQ(picture.rotation, -30);  // the scene turns counter-clockwise, y up
    const DrawCommand& text = only(DrawKind::Text);
    // The text keeps the full width, as the fill belongs to the image.
    expectRect(text.rect, 270, 475, 100, 50);
    EXPECT_FLOAT_EQ(text.fontSize, 20);
    EXPECT_EQ(text.face, TextFace::Hand);
    EXPECT_EQ(text.align, TextAlign::Left);
    // An image without a picture is a plain rectangle.
    const DrawCommand& plain = only(DrawKind::Fill);
    expectRect(plain.rect, 267.5f, 597.5f, 5, 5);
}

TEST_F(DrawListTest, SliderIsATrackAndAKnobAtItsValue) {
    loadText(R"({"objects": [
      {"name": "Volume", "size": [400, 40], "slider": {"value": 3, "min": 2, "max": 6}}
    ]})");
    build();
    EXPECT_EQ(list_.commands().size(), 2u);
    const DrawCommand& track = only(DrawKind::SliderTrack);
    EXPECT_FLOAT_EQ(track.rect.x, 340);
    EXPECT_FLOAT_EQ(track.rect.w, 400);
    const DrawCommand& knob = only(DrawKind::SliderKnob);
    EXPECT_FLOAT_EQ(knob.rect.x + knob.rect.w / 2, 340 + 100);  // a quarter of the way
    EXPECT_FLOAT_EQ(knob.rect.h, 40);
}

TEST_F(DrawListTest, SliderWithPicturesDrawsGrooveFilledShareAndKnobAsPictures) {
    // The second slider stands at its minimum: it has no filled share to draw.
    loadText(R"({"objects": [
      {"name": "A", "size": [400, 40],
       "slider": {"value": 3, "min": 2, "max": 6, "track": "groove", "filled": "lit", "knob": "k"}},
      {"name": "B", "size": [400, 40],
       "slider": {"value": 2, "min": 2, "max": 6, "track": "groove", "filled": "lit", "knob": "k"}}
    ]})");
    build();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"groove", "lit", "k", "groove", "k"}));
    const auto& c = list_.commands();
    for (const DrawCommand& part : c)
        EXPECT_EQ(part.kind, DrawKind::Picture);
    expectRect(c[1].rect, c[0].rect.x, c[0].rect.y, 100, c[0].rect.h);  // the share left of 3
    EXPECT_FLOAT_EQ(c[1].fill, 0.25f);
    EXPECT_FLOAT_EQ(c[2].rect.x + c[2].rect.w / 2, 340 + 100);
}

TEST_F(DrawListTest, FaderCoverComesLastOverTheOverlayHooksPanels) {
    engine().boot();  // the boot scene holds the fader
    loadText(R"({"objects": [{"name": "A", "size": [100, 100], "image": {"picture": "a"}}]})");
    // The hook gives its panel in design units; at half scale the top 1770 becomes 885, below a
    // bar of 120.
    engine().services().overlay = [](Engine&, DrawList& list) {
        list.addPanel({0, 1770, 1080, 150}, {40, 40, 160, 255}, "banner");
    };
    build(540, 1200);
    // No fade, no cover: the panel comes last, over the boot logo and A.
    ASSERT_EQ(list_.commands().size(), 3u);
    EXPECT_EQ(list_.commands().back().kind, DrawKind::Panel);
    expectRect(list_.commands().back().rect, 0, 120 + 885, 540, 75);

    SceneFader::Instance()->LoadScene("vexaroom1", 1.0f);
    // Part of the way into the fade the cover is half opaque at most roughly; the loose bounds
    // below rule out one that is fully clear or fully solid.
    engine().runFrames(31);
    build(540, 1200);
    const DrawCommand& cover = list_.commands().back();
    EXPECT_EQ(cover.kind, DrawKind::Overlay);
    EXPECT_FLOAT_EQ(cover.opacity, SceneFader::Instance()->overlayOpacity());
    EXPECT_GT(cover.opacity, 0.3f);
    EXPECT_LT(cover.opacity, 0.7f);
    // The cover spans the design screen alone, 540 x 960, and leaves the bars out.
    expectRect(cover.rect, 0, 120, 540, 960);
    EXPECT_EQ(list_.commands()[list_.commands().size() - 2].kind, DrawKind::Panel);
}

TEST_F(DrawListTest, WithoutAFaderThereIsNoCoverAndNoComplaint) {
    loadText(R"({"objects": [{"name": "A", "size": [100, 100], "image": {"picture": "a"}}]})");
    build();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"a"}));
    // Looking for a fader that is not there must not log an error.
    EXPECT_EQ(errorCount(), 0u);
}

}  // namespace
}  // namespace vexa::draw
