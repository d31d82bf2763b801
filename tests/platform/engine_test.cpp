/*
 * Tests the engine as a whole: the order of component steps, the lifetime of objects and handles,
 * operations called by name, delayed calls, routines, taps, sounds, and the settings read from the
 * catalog and the config. Most tests load a short scene text and run frames by hand, so time moves
 * only as the test says. Probe components write what happens to them into one shared list of
 * events, which the fixture empties for each test. The last two groups build engines of their own
 * from a temporary assets folder or from services handed in through the config.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.hpp"
#include "platform/routine.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_components.hpp"

namespace vexa {

// A component that records what the engine did to it.
class Probe final : public Component {
public:
    // One list for all probes, so that the order of steps between different components can be
    // checked. It outlives each engine, which is why the fixture must clear it.
    static std::vector<std::string>& events() {
        static std::vector<std::string> list;
        return list;
    }

    std::string tag;
    ObjectRef target;
    int hits = 0;
    int frames = 0;

    // The tag comes from the scene's fields, so an entry such as "a:create" also shows that the
    // fields are filled in before this step runs.
    void onCreate() override { events().push_back(tag + ":create"); }
    void onStart() override { events().push_back(tag + ":start"); }
    void onFrame() override { ++frames; }
    void onPause(bool paused) override {
        events().push_back(tag + (paused ? ":pause" : ":resume"));
    }
    void onQuit() override { events().push_back(tag + ":quit"); }

    void Hit() { ++hits; }
    void Add(int n) { hits += n; }
    void Name(const std::string& text) { tag = text; }
    void MoveTarget() {
        events().push_back(tag + ":before");
        // An empty target throws here, so the ":after" entry is missing and shows where the
        // operation stopped.
        target->localPosition.x += 1;
        events().push_back(tag + ":after");
    }
    // Ends the component from inside its own operation; the object's memory must last until the
    // call has returned.
    void Vanish() { destroySelf(); }
    // The operation is named by a string that the compiler does not check, so it has to change
    // along with Hit.
    void HitLater() { invoke("Hit", 1.0); }

    // Counts before each wait, so the first count happens at the start and the other two after the
    // first and second frame ends. The int behind seen must outlive the routine.
    Routine countAtFrameEnds(int* seen) {
        for (int i = 0; i < 3; ++i) {
            ++*seen;
            co_await endOfFrame();
        }
    }
    Routine waitThenHit() {
        co_await seconds(0.5);
        Hit();
    }
    // Fails only after a wait, so the error arises when the engine resumes the routine and not in
    // the call that started it.
    Routine failAfterFrame() {
        co_await endOfFrame();
        target->localPosition.y = 5;  // throws when target is empty
    }
};

// Scene texts, button calls and Engine::call use these names. A member left out here can still be
// called from C++ but not by name.
VEXA_COMPONENT(Probe) {
    c.field(VEXA_MEMBER(tag))
        .field(VEXA_MEMBER(target))
        .op(VEXA_MEMBER(Hit))
        .op(VEXA_MEMBER(Add))
        .op(VEXA_MEMBER(Name))
        .op(VEXA_MEMBER(MoveTarget))
        .op(VEXA_MEMBER(Vanish))
        .op(VEXA_MEMBER(HitLater));
}

namespace {

class EngineLayer : public test::EngineTest {
protected:
    EngineLayer() {
        test::registerTestComponent<Probe>();
        Probe::events().clear();
    }

    // For paths known to hold a probe only: the result is dereferenced without a check.
    Probe& probe(std::string_view path) {
        return *static_cast<Probe*>(
            engine().componentOn(engine().findByPath(path), Registry::global().of<Probe>()));
    }
};

// A comes first in the file and points at B, while B leaves its own target unset. Tests use B for
// the missing reference and for the child that follows its parent's state.
constexpr const char* kTwoProbes = R"({"objects": [
  {"name": "A", "components": [{"class": "Probe", "fields": {"tag": "a", "target": "B"}}]},
  {"name": "B", "components": [{"class": "Probe", "fields": {"tag": "b"}}],
   "children": [{"name": "Child"}]}
]})";

TEST_F(EngineLayer, CreationStepsOfASceneRunBeforeAnyStartStep) {
    loadText(kTwoProbes);
    engine().runFrame();
    EXPECT_EQ(Probe::events(),
              (std::vector<std::string>{"a:create", "b:create", "a:start", "b:start"}));
    // The first frame runs both the start step and the frame step.
    EXPECT_EQ(probe("A").frames, 1);
}

TEST_F(EngineLayer, InactiveObjectsGetNoStepsUntilActivated) {
    loadText(kTwoProbes);
    object("B").setActive(false);
    engine().runFrames(2);
    EXPECT_EQ(probe("B").frames, 0);
    EXPECT_EQ(engine().findFirstActive<Probe>(), &probe("A"));
    // Child is not switched off itself; it counts as inactive because its parent is.
    EXPECT_EQ(engine().findActiveByName("Child"), nullptr);
    object("B").setActive(true);
    engine().runFrame();
    EXPECT_EQ(probe("B").frames, 1);
    EXPECT_NE(engine().findActiveByName("Child"), nullptr);
}

TEST_F(EngineLayer, DestroyedComponentIsEmptyAtOnceAndGetsNoFurtherCalls) {
    loadText(kTwoProbes);
    engine().runFrame();
    Probe& a = probe("A");
    // The id is kept because the reference a may be used only until the frame ends, while an id
    // can be looked up at any time.
    const ComponentId id = a.id();
    EXPECT_TRUE(engine().call(a, "Vanish"));
    EXPECT_EQ(engine().find(id), nullptr);
    EXPECT_EQ(engine().findFirstActive<Probe>(), &probe("B"));
    EXPECT_FALSE(engine().call(a, "Hit"));  // memory still there until the frame ends
    engine().runFrame();
    // Only B's probe is left once the frame has cleared the ended one away.
    EXPECT_EQ(engine().liveComponentCount(), 1u);
}

TEST_F(EngineLayer, DestroyingAnObjectTakesItsChildrenAndComponents) {
    loadText(kTwoProbes);
    const ObjectId child = engine().findByPath("B/Child");
    const ComponentId b = probe("B").id();
    engine().destroyObject(engine().findByPath("B"));
    // The child and the component are gone as soon as the parent is destroyed, before any frame
    // runs.
    EXPECT_EQ(engine().find(child), nullptr);
    EXPECT_EQ(engine().find(b), nullptr);
    engine().runFrame();
    // A reused slot gets a new generation, so the old handle stays empty.
    engine().createObject("Fresh");
    EXPECT_EQ(engine().find(child), nullptr);
}

TEST_F(EngineLayer, MissingReferenceIsLoggedAndTheGameGoesOn) {
    loadText(kTwoProbes);
    Probe& b = probe("B");  // b has no target
    EXPECT_FALSE(engine().call(b, "MoveTarget"));
    ASSERT_EQ(errorCount(), 1u);
    const std::string& line = engine().log().lines().back().text;
    EXPECT_NE(line.find("Probe.MoveTarget"), std::string::npos) << line;
    EXPECT_NE(line.find("missing reference target"), std::string::npos) << line;
    // The operation stopped at the step that needed the reference.
    EXPECT_EQ(Probe::events().back(), "b:before");
    // A destroyed target is as empty as an unset one.
    engine().destroyObject(engine().findByPath("B"));
    EXPECT_FALSE(engine().call(probe("A"), "MoveTarget"));
    EXPECT_EQ(errorCount(), 2u);
    engine().runFrame();
    // A's failed operation does not cost it its frame step.
    EXPECT_EQ(probe("A").frames, 1);
}

TEST_F(EngineLayer, OperationsAreCalledByNameWithTheirArguments) {
    loadText(kTwoProbes);
    Probe& a = probe("A");
    // The number arrives as a double and is passed to Add as the int 3.
    EXPECT_TRUE(engine().call(a, "Add", CallArg(3.0)));
    EXPECT_TRUE(engine().call(a, "Name", CallArg(std::string("renamed"))));
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(a.tag, "renamed");
    // A text for an int parameter and an unknown name are both refused: the call returns false and
    // one error line is written for each.
    EXPECT_FALSE(engine().call(a, "Add", CallArg(std::string("three"))));
    EXPECT_FALSE(engine().call(a, "NoSuchOperation"));
    EXPECT_EQ(errorCount(), 2u);
}

TEST_F(EngineLayer, DelayedCallRunsAtItsTimeAndIsDroppedWhenItsComponentEnds) {
    loadText(kTwoProbes);
    engine().runFrame();
    Probe& a = probe("A");
    Probe& b = probe("B");
    engine().call(a, "HitLater");
    engine().call(b, "HitLater");
    // A frame is a sixtieth of a second, so one second is up on the 60th frame and not on the
    // 59th.
    engine().runFrames(59);
    EXPECT_EQ(a.hits, 0);
    engine().runFrame();
    EXPECT_EQ(a.hits, 1);
    engine().call(b, "Vanish");
    engine().runSeconds(2);
    EXPECT_EQ(engine().pendingCallCount(), 0u);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(EngineLayer, RoutinesResumeAtFrameEndsAndAfterSeconds) {
    loadText(kTwoProbes);
    Probe& a = probe("A");
    int seen = 0;
    engine().startRoutine(a, a.countAtFrameEnds(&seen), "count");
    EXPECT_EQ(seen, 1);  // runs at once up to its first wait
    engine().runFrame();
    EXPECT_EQ(seen, 2);
    // Half a second is 30 frames, hence 29 without a hit and then one more.
    engine().startRoutine(a, a.waitThenHit(), "wait");
    engine().runFrames(29);
    EXPECT_EQ(a.hits, 0);
    engine().runFrame();
    EXPECT_EQ(a.hits, 1);
    // The counting routine ran on beside the other one and ended after its third wait, so further
    // frames leave it at 3.
    EXPECT_EQ(seen, 3);
}

TEST_F(EngineLayer, RoutineEndsWithItsComponentAndItsErrorsAreLogged) {
    loadText(kTwoProbes);
    Probe& a = probe("A");
    int seen = 0;
    engine().startRoutine(a, a.countAtFrameEnds(&seen), "count");
    a.destroySelf();
    engine().runFrames(3);
    // The one count from the start remains; the routine is not resumed after its component has
    // ended.
    EXPECT_EQ(seen, 1);

    Probe& b = probe("B");
    // B has no target, so the routine throws after its wait. The single error also shows that
    // dropping the first routine was not logged as a failure.
    engine().startRoutine(b, b.failAfterFrame(), "fail");
    engine().runFrame();
    EXPECT_EQ(errorCount(), 1u);
    EXPECT_TRUE(engine().log().contains("missing reference target"));
}

TEST_F(EngineLayer, SurvivorsStayWhenASceneLoads) {
    loadText(kTwoProbes);
    engine().markSurvivesLoads(engine().findByPath("B/Child"));  // marks the root B
    ASSERT_TRUE(engine().loadScene("vexaroom1"));
    // A was not marked and goes with its scene, while B is kept with its child next to the newly
    // loaded objects.
    EXPECT_TRUE(engine().findByPath("A").empty());
    EXPECT_FALSE(engine().findByPath("B/Child").empty());
    EXPECT_FALSE(engine().findByPath("Canvas/PanelRooms").empty());
}

TEST_F(EngineLayer, PauseAndResumeReachActiveComponents) {
    loadText(kTwoProbes);
    object("B").setActive(false);
    // Loading has already recorded create steps, which would otherwise come before the pause
    // entries.
    Probe::events().clear();
    engine().setPaused(true);
    engine().setPaused(false);
    EXPECT_EQ(Probe::events(), (std::vector<std::string>{"a:pause", "a:resume"}));
}

TEST_F(EngineLayer, QuitStepsRunOnceForActiveComponents) {
    loadText(kTwoProbes);
    object("B").setActive(false);
    Probe::events().clear();
    engine().quit();
    engine().quit();  // the window closed after the player's yes: still one ending
    EXPECT_TRUE(engine().platform().quitRequested);
    EXPECT_EQ(Probe::events(), (std::vector<std::string>{"a:quit"}));
}

TEST_F(EngineLayer, ButtonsCallTheirBoundOperationsAndTapsHitTheTopmost) {
    loadText(R"({"objects": [
      {"name": "Root", "size": [1080, 1920], "components": [{"class": "Probe"}], "children": [
        {"name": "Under", "size": [200, 200],
         "button": {"calls": [{"target": "Root", "class": "Probe", "op": "Add", "arg": 10}]}},
        {"name": "Over", "size": [100, 100],
         "button": {"calls": [{"target": "Root", "class": "Probe", "op": "Hit"},
                              {"target": "Root", "class": "Probe", "op": "Hit"}]}}
      ]}]})");
    Probe& root = probe("Root");
    // Of two overlapping siblings the later one is on top. Over's two calls give 2 hits; had the
    // tap reached Under as well, there would be 12.
    EXPECT_TRUE(engine().tap(540, 960));  // screen centre: both contain it, Over is on top
    EXPECT_EQ(root.hits, 2);
    // Over spans x 490 to 590 and Under 440 to 640, so 620 is outside the one and inside the
    // other. Add brings 2 hits to 12.
    EXPECT_TRUE(engine().tap(540 + 80, 960));  // only Under reaches this far
    EXPECT_EQ(root.hits, 12);
    object("Root/Under").setActive(false);
    // Pressing an inactive button reports false, whereas the press below, whose targets have
    // ended, still counts as pressed.
    EXPECT_FALSE(engine().pressButton(engine().findByPath("Root/Under")));
    root.destroySelf();  // a button whose target has ended does nothing
    EXPECT_TRUE(engine().pressButton(engine().findByPath("Root/Over")));
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(EngineLayer, SoundEventsKeepARecentWindowAndMarksStillFindWhatCameAfter) {
    loadText(kTwoProbes);
    const ObjectId a = engine().findByPath("A");
    engine().attachSound(a);
    SoundSource& source = *object("A").sound;
    const std::size_t extra = 10;
    for (std::size_t i = 0; i < SoundLog::kKept + extra; ++i)
        source.playOneShot("se", int(i % 31));
    const SoundLog& sounds = engine().soundEvents();
    EXPECT_EQ(sounds.kept(), SoundLog::kKept);
    // The window holds kKept events, so the 10 extra ones pushed out numbers 0 to 9.
    EXPECT_EQ(sounds.first(), extra);
    // The window is already full here, so the next event drops an old one, yet the mark still
    // finds it.
    const std::size_t mark = sounds.size();
    engine().runFrame();
    source.play();
    std::vector<SoundEvent> since(sounds.since(mark).begin(), sounds.since(mark).end());
    ASSERT_EQ(since.size(), 1u);
    EXPECT_EQ(since[0].kind, SoundEvent::Kind::Play);
    EXPECT_EQ(since[0].source, a);
    // The frame run after the mark has moved the time on, and the event carries the time at which
    // it was played.
    EXPECT_DOUBLE_EQ(since[0].time, engine().time());
}

// An assets folder whose catalog names one empty scene at the given design size.
class DesignSize : public ::testing::Test {
protected:
    DesignSize()
        : dir_(std::filesystem::temp_directory_path() /
               ("vexa-design-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
    ~DesignSize() override { std::filesystem::remove_all(dir_); }

    // The design text is spliced in as bare JSON. Calling this again overwrites the same two
    // files, so each engine must be built from the config before the next call.
    EngineConfig configWithDesign(const std::string& design) {
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes" / "scenes.json")
            << R"({"scenes": ["only"], "design": )" << design << "}";
        std::ofstream(dir_ / "scenes" / "only.json") << R"({"objects": []})";
        EngineConfig config;
        config.assetsDir = dir_;
        config.quietLog = true;
        return config;
    }

private:
    std::filesystem::path dir_;
};

TEST_F(DesignSize, ASizeNoScreenCouldHaveGivesWayToTheDefaultWithAnErrorLine) {
    for (const char* design : {"[1e9, 1920]", "[1080, 1e30]", "[0.25, 0.5]"}) {
        // The catalog is read while the engine is built, so its design and screen size can be
        // checked without booting.
        Engine engine(configWithDesign(design));
        EXPECT_FLOAT_EQ(engine.catalog().design.width, 1080) << design;
        EXPECT_FLOAT_EQ(engine.catalog().design.height, 1920) << design;
        EXPECT_EQ(engine.platform().screenWidth, 1080) << design;
        EXPECT_EQ(engine.platform().screenHeight, 1920) << design;
        EXPECT_TRUE(engine.log().contains("scenes.json")) << design;
        // No scene is loaded yet, and a lookup at a screen point simply finds nothing.
        EXPECT_TRUE(engine.objectAt(540, 960).empty());
    }
    Engine engine(configWithDesign("[720, 1280]"));
    EXPECT_EQ(engine.platform().screenWidth, 720);
    EXPECT_EQ(engine.platform().screenHeight, 1280);
    // A usable size is taken as it is and leaves no line about the catalog.
    EXPECT_FALSE(engine.log().contains("scenes.json"));
}

// A share sheet that only counts.
class CountingSheet final : public ShareSheet {
public:
    // Borrows the counter, which must outlive the engine that holds the sheet.
    explicit CountingSheet(int* count) : count_(count) {}
    void share(const ShareRequest&) override { ++*count_; }

private:
    int* count_;
};

TEST(EngineServicesTest, TheFrontEndsServicesComeWithTheConfig) {
    // Declared before the engine, as is the counter, so both are still there when the engine and
    // the services pointing at them are destroyed.
    std::vector<std::string> opened;
    int shares = 0;
    EngineConfig config;
    config.quietLog = true;
    config.services.addressOpener = [&](const std::string& a) { opened.push_back(a); };
    config.services.shareSheet = std::make_unique<CountingSheet>(&shares);
    Engine engine(std::move(config));
    EXPECT_TRUE(engine.openAddress("https://example.org/a"));
    // An address with the file scheme is refused before the opener is called, so only the first
    // one is in the list.
    EXPECT_FALSE(engine.openAddress("file:///etc/passwd"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a"}));
    engine.shareSheet().share({});
    EXPECT_EQ(shares, 1);
    // What the front end leaves out has a stand-in.
    EXPECT_EQ(engine.screenCapture().capture(4, 2).pixels.size(), 4u * 2 * 3);
    engine.setShareSheet(nullptr);
    engine.shareSheet().share({});
    EXPECT_EQ(shares, 1);
}

}  // namespace
}  // namespace vexa
