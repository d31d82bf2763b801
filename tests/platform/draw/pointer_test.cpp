/*
 * Drives a draw::Pointer through presses, moves and a release against a small scene with a slider
 * and a button, and checks what reaches the scene. The slider's onChange and the button's calls
 * both end in PointerProbe, which records them. A test therefore reads the slider for its value
 * and the probe for the calls made. Screen points are in design units, with the scene's centre at
 * (540, 960).
 */
#include <gtest/gtest.h>

#include "platform/draw/pointer.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_components.hpp"

namespace vexa {

class PointerProbe final : public Component {
public:
    int hits = 0;
    std::vector<float> values;
    void Hit() { ++hits; }
    void Set(float v) { values.push_back(v); }
};

// The scene text names Hit and Set as strings, so both have to be listed here under those names.
VEXA_COMPONENT(PointerProbe) {
    c.op(VEXA_MEMBER(Hit)).op(VEXA_MEMBER(Set));
}

namespace {

// A slider 400 wide across the middle of the screen (design x 340..740, y 940..980) and a
// button on top of its right end.
constexpr const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"class": "PointerProbe"}]},
  {"name": "Volume", "size": [400, 40], "slider": {"value": 0, "min": 0, "max": 2,
   "onChange": [{"target": "Probe", "class": "PointerProbe", "op": "Set"}]}},
  {"name": "Button", "position": [180, 0], "size": [40, 40],
   "button": {"calls": [{"target": "Probe", "class": "PointerProbe", "op": "Hit"}]}}
]})";

class PointerTest : public test::EngineTest {
protected:
    PointerTest() {
        // The class must be registered before the scene text that names it is loaded.
        test::registerTestComponent<PointerProbe>();
        loadText(kScene);
        probe_ = engine().findFirstActive<PointerProbe>();
    }
    PointerProbe& probe() { return *probe_; }
    float value() { return object("Volume").slider->value; }

private:
    PointerProbe* probe_ = nullptr;
};

TEST_F(PointerTest, PressOnASliderGrabsItAndItFollowsTheFingerWithinItsRangeUntilRelease) {
    draw::Pointer pointer(engine());
    pointer.press({440, 960});
    EXPECT_TRUE(pointer.dragging());
    // The track starts at 340 and is 400 wide for a range of 0 to 2, so x 440 gives (440 - 340) /
    // 400 * 2 = 0.5.
    EXPECT_FLOAT_EQ(value(), 0.5f);
    pointer.move({640, 2000});  // off the slider and the screen: only x counts
    EXPECT_FLOAT_EQ(value(), 1.5f);
    pointer.move({100, 960});
    EXPECT_FLOAT_EQ(value(), 0.0f);
    pointer.release();
    // Had the drag gone on, x 540 would have set 1.0.
    pointer.move({540, 960});
    EXPECT_FLOAT_EQ(value(), 0.0f);
    EXPECT_EQ(probe().values, (std::vector<float>{0.5f, 1.5f, 0.0f}));
    EXPECT_EQ(probe().hits, 0);
}

TEST_F(PointerTest, AButtonOverTheSliderTakesThePressAsATap) {
    draw::Pointer pointer(engine());
    // The button covers x 700 to 740, so 720 lies on both objects.
    pointer.press({720, 960});
    EXPECT_FALSE(pointer.dragging());
    EXPECT_EQ(probe().hits, 1);
    EXPECT_TRUE(probe().values.empty());
    pointer.move({440, 960});
    EXPECT_TRUE(probe().values.empty());
}

TEST_F(PointerTest, AnInactiveSliderIsNotGrabbed) {
    object("Volume").setActive(false);
    draw::Pointer pointer(engine());
    pointer.press({440, 960});
    EXPECT_FALSE(pointer.dragging());
    EXPECT_TRUE(probe().values.empty());
}

TEST_F(PointerTest, APressTakenByTheHookReachesNothingInTheScene) {
    int taken = 0;
    engine().services().press = [&](Engine&, draw::Point) {
        return ++taken == 1;  // takes the first press only, as a modal ad closing would
    };
    draw::Pointer pointer(engine());
    pointer.press({720, 960});
    EXPECT_EQ(probe().hits, 0);
    pointer.press({720, 960});
    EXPECT_EQ(probe().hits, 1);
    EXPECT_EQ(taken, 2);
}

}  // namespace
}  // namespace vexa
