/*
 * Checks the frame drawn over the screen when a cue is shown, by building a draw list and picking
 * out the fills that belong to no object. A rejected cue shifts its four fills and is gone after
 * 0.7 seconds more; a done cue leaves them at the left edge.
 */
#include <gtest/gtest.h>

#include "platform/draw/draw_list.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

class CuesTest : public test::EngineTest {
protected:
    // The cue's fills in this frame's draw list, and where the left edge of the first is.
    std::pair<int, float> cueFills() {
        draw::DrawList list;
        // Window and design size are equal here, so a left edge of 0 means no shift.
        list.build(engine(), draw::Letterbox::fit(1080, 1920, 1080, 1920));
        int n = 0;
        float left = 0;
        for (const draw::DrawCommand& c : list.commands())
            if (c.kind == draw::DrawKind::Fill && c.object.empty()) {
                if (n++ == 0) left = c.rect.x;
                EXPECT_LT(c.opacity, 1.01f);
            }
        return {n, left};
    }
};

TEST_F(CuesTest, ARefusalShakesAFrameThatFadesAndKeepsTheScreenChangingMeanwhile) {
    EXPECT_EQ(cueFills().first, 0);
    engine().showCue(Cue::Rejected);
    engine().runFrames(3);
    const auto [fills, left] = cueFills();
    EXPECT_EQ(fills, 4);
    EXPECT_NE(left, 0.0f);  // shaken off its place
    // Due now means the screen is still changing; once the cue is over, the due time lies ahead
    // again.
    EXPECT_DOUBLE_EQ(engine().nextChangeDue(), engine().time());
    engine().runSeconds(0.7);
    EXPECT_EQ(cueFills().first, 0);
    EXPECT_GT(engine().nextChangeDue(), engine().time());
}

TEST_F(CuesTest, ADoneCueStaysInPlace) {
    engine().showCue(Cue::Done);
    engine().runFrame();
    const auto [fills, left] = cueFills();
    EXPECT_EQ(fills, 4);
    EXPECT_EQ(left, 0.0f);
}

}  // namespace
}  // namespace vexa
