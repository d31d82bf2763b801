#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/scene_loader.hpp"
#include "screens/small_displays.hpp"

namespace vexa {
namespace {

// Frames of a length the test chooses, so that a long frame can be made on purpose.
class StepClock final : public Clock {
public:
    double step = 1.0 / 60.0;
    double advance() override { return now_ += step; }

private:
    double now_ = 0;
};

class Displays : public ::testing::Test {
protected:
    Displays() : engine_(config(clock_)) {}

    static EngineConfig config(StepClock*& clock) {
        auto owned = std::make_unique<StepClock>();
        clock = owned.get();
        EngineConfig c;
        c.clock = std::move(owned);
        c.quietLog = true;
        return c;
    }

    void load(const std::string& json) {
        ScenePlan plan = parseScene(json, "test.json", Registry::global());
        engine_.runCreationSteps(instantiateScene(engine_, plan));
    }
    SceneObject& object(std::string_view path) { return *engine_.find(engine_.findByPath(path)); }

    StepClock* clock_ = nullptr;  // declared before the engine, which fills it
    Engine engine_;
};

class Blinking : public Displays {
protected:
    // The frames (counted from the one that ran the start step, frame 0) in which "BATT"
    // switched, over `frames` frames; `longFrame` seconds replace the length of frame 1.
    std::vector<int> switches(float interval, double longFrame, int frames) {
        load(R"({"objects": [{"name": "BATT", "image": {"picture": "batt"}},
            {"name": "Blinker", "components": [{"class": "Tenmetsu", "fields": {"interval": )" +
             std::to_string(interval) + "}}]}]}");
        Image& batt = *object("BATT").image;
        std::vector<int> out;
        engine_.runFrame();
        for (int f = 1; f <= frames; ++f) {
            clock_->step = f == 1 && longFrame > 0 ? longFrame : 1.0 / 60.0;
            const bool before = batt.enabled;
            engine_.runFrame();
            if (batt.enabled != before) out.push_back(f);
        }
        EXPECT_TRUE(object("BATT").activeSelf());
        return out;
    }
};

TEST_F(Blinking, SwitchesTheNamedImageEveryIntervalWhateverObjectCarriesIt) {
    EXPECT_EQ(switches(1, 0, 200), (std::vector<int>{1, 61, 121, 181}));
}

TEST_F(Blinking, AfterALongFrameSwitchesInEachFollowingFrameUntilCaughtUp) {
    // Frame 1 ends 3.5 s after the start: the switches due at 0, 1, 2 and 3 s come one a
    // frame, then the one due at 4 s waits for frame 32, the first after 4 s.
    EXPECT_EQ(switches(1, 3.5, 40), (std::vector<int>{1, 2, 3, 4, 32}));
}

TEST_F(Blinking, SceneIntervalIsUsed) {
    EXPECT_EQ(switches(0.5f, 0, 70), (std::vector<int>{1, 31, 61}));
}

TEST_F(Displays, FillStepsPerFrameNotPerSecondAndSnapsToFull) {
    const struct {
        float start;
        double frameSeconds;
        int frames;
        float expected;
    } cases[] = {
        {0.0f, 1.0 / 60.0, 316, 0.948f}, {0.0f, 1.0 / 60.0, 317, 1.0f},  // 0.951 snaps
        {0.0f, 2.0, 316, 0.948f},  // long frames fill no faster
        {0.5f, 1.0 / 60.0, 1, 0.503f},   {0.95f, 1.0 / 60.0, 1, 1.0f},
        {0.949f, 1.0 / 60.0, 1, 1.0f},   {1.0f, 1.0 / 60.0, 10, 1.0f},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.start << ", " << c.frames << " frames");
        const std::string name = "Bar" + std::to_string(n++);
        load(R"({"objects": [{"name": ")" + name + R"(", "image": {"picture": "bar", "fill": )" +
             std::to_string(c.start) +
             R"(}, "components": [{"class": "FillImageScript", "fields": {"image": ")" + name +
             R"("}}]}]})");
        clock_->step = c.frameSeconds;
        Image& bar = *object(name).image;
        for (int f = 0; f < c.frames; ++f)
            engine_.runFrame();
        EXPECT_NEAR(bar.fill(), c.expected, 1e-4f);
        engine_.destroyObject(engine_.findByPath(name));
    }
}

TEST_F(Displays, TextFollowsTheDeviceLanguageAndSimplifiedChineseKeepsTheScenesText) {
    const struct {
        SystemLanguage language;
        const char* text;
        int fontSize;
    } cases[] = {
        {SystemLanguage::Japanese, "ようこそ", 40},  // size 0 keeps the scene's
        {SystemLanguage::Korean, "환영합니다", 52},
        {SystemLanguage::ChineseTraditional, "", 36},  // an empty text replaces too
        {SystemLanguage::ChineseSimplified, "Welcome", 40},
        {SystemLanguage::English, "Welcome", 40},
        {SystemLanguage::Other, "Welcome", 40},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(languageName(c.language));
        engine_.platform().language = c.language;
        const std::string name = "Label" + std::to_string(n++);
        load(R"({"objects": [{"name": ")" + name +
             R"(", "text": {"text": "Welcome", "fontSize": 40}, "components": [
            {"class": "TextLocalizer", "fields": {
                "JapaneseText": "ようこそ", "JapaneseFontSize": 0,
                "koreanText": "환영합니다", "koreanFontSize": 52,
                "ChineseText": "", "ChineseFontSize": 36}}]}]})");
        engine_.runFrame();
        const Text& text = *object(name).text;
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.fontSize, c.fontSize);
    }
}

}  // namespace
}  // namespace vexa
