/*
 * Checks how the engine logs a component whose frame step throws frame after frame. The first
 * failure of a run is written at once and the repeats are only counted. The count is written when
 * the run ends, which happens through a good frame, a scene change or the end of the component.
 * Jammer supplies the failures and errors() picks its lines out of the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_components.hpp"

namespace vexa {

// A component whose frame step jams a given number of times; -1 jams for ever.
class Jammer final : public Component {
public:
    int jams = 0;
    void onFrame() override {
        if (jams == 0) return;
        // Only a positive count runs down, so -1 stays as it is and each later frame throws too.
        if (jams > 0) --jams;
        throw std::runtime_error("jammed");
    }
};

VEXA_COMPONENT(Jammer) {
    c.field(VEXA_MEMBER(jams));
}

namespace {

class FrameFailures : public test::EngineTest {
protected:
    FrameFailures() { test::registerTestComponent<Jammer>(); }

    Jammer& load(int jams) {
        loadText(R"({"objects": [{"name": "Gear", "components": [{"class": "Jammer"}]}]})");
        // componentOn is asked for exactly this type, which is what makes the unchecked cast
        // valid.
        auto* jammer = static_cast<Jammer*>(
            engine().componentOn(engine().findByPath("Gear"), Registry::global().of<Jammer>()));
        // Set after loading and before the first frame, so the first frame step is already the
        // first failure.
        jammer->jams = jams;
        return *jammer;
    }

    // The jammer's error lines; the scenes loaded here have complaints of their own.
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const auto& line : engine().log().lines())
            if (line.level == LogLevel::Error && line.text.starts_with("Jammer"))
                out.push_back(line.text);
        return out;
    }
};

constexpr const char* kFirst = "Jammer.frame: jammed (on Gear)";

TEST_F(FrameFailures, AStepFailingInARowIsLoggedOnceThenItsRepeatsAreCounted) {
    struct Case {
        int jams;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {}},
        {1, {kFirst}},
        {2, {kFirst, "Jammer.frame failed 1 more time (on Gear)"}},
        {10, {kFirst, "Jammer.frame failed 9 more times (on Gear)"}},
    };
    for (const Case& c : cases) {
        // The log carries over from case to case, so each case compares only the lines added after
        // this point.
        const std::size_t before = errors().size();
        Jammer& jammer = load(c.jams);
        // The three frames beyond the jams give the engine good frames in which to report the
        // repeats. With 10 jams the first is logged and the other 9 are counted.
        engine().runFrames(c.jams + 3);
        const std::vector<std::string> all = errors();
        EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end()),
                  c.lines)
            << c.jams << " jams";
        // Removed so that the next case's path lookup for Gear finds its own object.
        engine().destroyObject(jammer.objectId());
        engine().runFrame();
    }
}

TEST_F(FrameFailures, ALaterRunOfFailuresIsReportedAfresh) {
    Jammer& jammer = load(3);
    // Three failures, then two good frames: the first good one closes the run with 2 repeats.
    engine().runFrames(5);
    jammer.jams = 2;
    engine().runFrames(5);
    EXPECT_EQ(errors(),
              (std::vector<std::string>{kFirst, "Jammer.frame failed 2 more times (on Gear)",
                                        kFirst, "Jammer.frame failed 1 more time (on Gear)"}));
}

TEST_F(FrameFailures, ASceneChangeTellsTheRepeatsAndStartsTheCountAgain) {
    Jammer& jammer = load(-1);
    // Without the mark the jammer would go with the old scene and could not fail again in the new
    // one.
    engine().markSurvivesLoads(jammer.objectId());
    engine().runFrames(100);
    // 99 repeats are pending by now, but no line tells of them until the run is broken.
    EXPECT_EQ(errors(), (std::vector<std::string>{kFirst}));
    ASSERT_TRUE(engine().loadScene("splash"));
    EXPECT_EQ(errors(),
              (std::vector<std::string>{kFirst, "Jammer.frame failed 99 more times (on Gear)"}));
    engine().runFrames(3);  // still jamming in the new scene: one line for it
    EXPECT_EQ(errors().size(), 3u);
    EXPECT_EQ(errors().back(), kFirst);
}

TEST_F(FrameFailures, AComponentEndingWhileFailingTellsItsRepeats) {
    Jammer& jammer = load(-1);
    engine().runFrames(5);
    jammer.destroyObject();
    // Five failures are one line and 4 repeats; the count is out by the end of this frame.
    engine().runFrame();
    EXPECT_EQ(errors(),
              (std::vector<std::string>{kFirst, "Jammer.frame failed 4 more times (on Gear)"}));
    engine().runFrames(3);
    EXPECT_EQ(errors().size(), 2u);
}

}  // namespace
}  // namespace vexa
