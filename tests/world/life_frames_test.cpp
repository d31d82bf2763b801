#include "world/life_frames.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/registry.hpp"

#include "support/play_scene.hpp"

namespace vexa {
namespace {

class LifeFrames : public test::PlaySceneTest {
protected:
    LifeFramesVexa& loop(const char* path) {
        Component* life = engine().componentOn(engine().findByPath(path),
                                               Registry::global().of<LifeFramesVexa>());
        if (!life) throw std::runtime_error(std::string("no LifeFramesVexa on ") + path);
        return *static_cast<LifeFramesVexa*>(life);
    }
    // The frame shown: the one enabled image, or -1 when not exactly one is.
    int shown(const LifeFramesVexa& life) {
        int at = -1, count = 0;
        for (std::size_t i = 0; i < life.Frames.size(); ++i)
            if (life.Frames[i]->image->enabled) {
                at = int(i);
                ++count;
            }
        return count == 1 ? at : -1;
    }
    void show(const char* stage) {
        engine().call(moves(), stage);
        engine().runSeconds(1);
    }
};

// The steam over the full tub's close view runs round its frames one at a time, asks the
// front end to wake for the next one and for nothing sooner, and stops asking once the view
// is left: every view is active in the panel, and an unseen loop must not keep a still
// screen awake.
TEST_F(LifeFrames, RunsRoundItsFramesOnlyWhileOnScreen) {
    show("STAGE001");
    EXPECT_EQ(engine().nextChangeDue(), kNeverDue);

    show("STAGE043");
    LifeFramesVexa& steam = loop("Canvas/PanelRooms/View043/Steam");
    ASSERT_GE(steam.Frames.size(), 2u);
    const double step = steam.seconds;
    const int first = shown(steam);
    ASSERT_GE(first, 0);
    const double due = engine().nextChangeDue();
    EXPECT_GT(due, engine().time());
    EXPECT_LE(due, engine().time() + step);
    const int frames = int(steam.Frames.size());
    for (int k = 1; k <= frames; ++k) {
        engine().runSeconds(step);
        EXPECT_EQ(shown(steam), (first + k) % frames) << "after " << k << " steps";
    }

    show("STAGE030");  // the steam over the tub is there only once the water is hot
    EXPECT_EQ(engine().nextChangeDue(), kNeverDue);
    const int left = shown(steam);
    engine().runSeconds(5 * step);
    EXPECT_EQ(shown(steam), left);
}

TEST_F(LifeFrames, BadDataIsAnError) {
    LifeFramesVexa& tail = loop("Canvas/PanelRooms/View062/Tail");
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        tail.seconds = bad;
        EXPECT_THROW(tail.onStart(), DataError) << bad;
    }
    tail.seconds = 0.5f;
    tail.Frames.push_back(ObjectRef(engine().findByPath("Canvas/PanelRooms")));  // no image
    EXPECT_THROW(tail.onStart(), MissingReference);
}

}  // namespace
}  // namespace vexa
