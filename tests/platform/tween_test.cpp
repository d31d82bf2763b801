/*
 * Starts slides and jumps on one panel, runs the engine for a set time, then compares the panel's
 * position and its moving state.
 */
#include <gtest/gtest.h>

#include "platform/panel_motion.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class TweenTest : public test::EngineTest {
protected:
    TweenTest() : panel(engine().createObject("Panel")) {}
    // Looks the panel up by id and dereferences the result, so the panel must still exist when
    // this is called.
    Vec3 at() { return engine().find(panel.id())->localPosition; }
    ObjectRef panel;
};

TEST_F(TweenTest, SlideReachesItsTargetAfterItsDurationEasingOut) {
    slideTo(panel, {-4500, 0, 0});
    engine().runSeconds(0.4);
    const float half = at().x;
    EXPECT_LT(half, -4500 * 0.5f);  // past the middle at half time: it slows towards the end
    EXPECT_GT(half, -4500.0f);
    engine().runSeconds(0.4);
    EXPECT_EQ(at(), (Vec3{-4500, 0, 0}));
    EXPECT_FALSE(engine().tweens().moving(panel.id()));
}

TEST_F(TweenTest, JumpDuringASlideEndsAtTheJumpsTarget) {
    slideTo(panel, {-4500, 0, 0});
    engine().runSeconds(0.3);
    jumpTo(panel, {0, 0, 0});
    EXPECT_EQ(at(), (Vec3{0, 0, 0}));
    // Running on after the jump shows that the earlier slide is gone: one still alive would pull
    // the panel back towards -4500.
    engine().runSeconds(1);
    EXPECT_EQ(at(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, SlideOfADestroyedObjectStopsQuietly) {
    slideTo(panel, {100, 0, 0});
    engine().destroyObject(panel.id());
    engine().runSeconds(1);
    EXPECT_FALSE(engine().tweens().moving(panel.id()));
    EXPECT_THROW(slideTo(panel, {0, 0, 0}), MissingReference);
}

}  // namespace
}  // namespace vexa
