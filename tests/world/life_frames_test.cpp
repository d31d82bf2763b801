#include "world/life_frames.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/draw/draw_list.hpp"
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

// What a window draws again for the next frame of a loop is the loop's own small region
// (with whole any picture it cuts, such as the state picture under it), never the screen.
TEST_F(LifeFrames, ANextFrameChangesOnlyASmallAreaAroundTheLoop) {
    struct Case {
        const char* stage;
        const char* path;
        int flag;  // set first, or -1
    };
    const Case cases[] = {
        {"STAGE043", "Canvas/PanelRooms/View043/Steam", -1},
        {"STAGE030", "Canvas/PanelRooms/View030/Steam", 106},
        {"STAGE040", "Canvas/PanelRooms/View040/Glow", 111},
        {"STAGE076", "Canvas/PanelRooms/View076/Tail", -1},
    };
    const draw::Letterbox box = draw::Letterbox::fit(1080, 1920, 1080, 1920);
    // A new game opens the story and how to play over the view.
    for (const char* window : {"Canvas/StoryWindow/Close", "Canvas/HowtoWindow/Close"})
        ASSERT_TRUE(engine().pressButton(engine().findByPath(window)));
    for (const Case& c : cases) {
        if (c.flag >= 0) flags()[std::size_t(c.flag)] = true;
        show(c.stage);
        LifeFramesVexa& life = loop(c.path);
        const SceneObject& o = *engine().find(life.objectId());
        const Vec3 at = engine().worldPosition(o.id());
        const draw::Rect own{540 + at.x - o.size.width / 2, 960 - at.y - o.size.height / 2,
                             o.size.width, o.size.height};
        draw::DrawList before, after;
        before.build(engine(), box);
        engine().runSeconds(life.seconds);
        after.build(engine(), box);
        const std::optional<draw::Rect> area = after.changedArea(before);
        ASSERT_TRUE(area.has_value()) << c.path;
        EXPECT_LE(area->x, own.x) << c.path;
        EXPECT_LE(area->y, own.y) << c.path;
        EXPECT_GE(area->x + area->w, own.x + own.w) << c.path;
        EXPECT_GE(area->y + area->h, own.y + own.h) << c.path;
        EXPECT_LT(area->w * area->h, 0.15f * 1080 * 1920) << c.path;
    }
}

// The frames not shown are pictures the front end decodes ahead, so that a still screen
// decodes nothing when the next one comes round.
TEST_F(LifeFrames, EveryFrameOnScreenIsDrawnOrDecodedAhead) {
    show("STAGE043");
    const LifeFramesVexa& steam = loop("Canvas/PanelRooms/View043/Steam");
    draw::DrawList list;
    list.build(engine(), draw::Letterbox::fit(1080, 1920, 1080, 1920));
    for (const ObjectRef& frame : steam.Frames) {
        const std::string_view picture = frame->image->picture;
        bool drawn = false, ahead = false;
        for (const draw::DrawCommand& c : list.commands())
            drawn = drawn || list.text(c) == picture;
        for (std::size_t i = 0; i < list.upcomingCount(); ++i)
            ahead = ahead || list.upcoming(i) == picture;
        EXPECT_NE(drawn, ahead) << picture;
    }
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
