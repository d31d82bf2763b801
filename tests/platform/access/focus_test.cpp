#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/access/focus.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/draw/pointer.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_components.hpp"

namespace vexa {

// Counts taps by what was tapped, and opens and closes the window.
class FocusProbe final : public Component {
public:
    std::vector<std::string> taps;
    void Tap(const std::string& what) { taps.push_back(what); }
    void Open() { setWindow(true); }
    void Shut() { setWindow(false); }

private:
    void setWindow(bool on) {
        Engine& e = Engine::current();
        e.find(e.findByPath("Window"))->setActive(on);
    }
};

VEXA_COMPONENT(FocusProbe) {
    c.op(VEXA_MEMBER(Tap)).op(VEXA_MEMBER(Open)).op(VEXA_MEMBER(Shut));
}

namespace {

std::string tapCall(const char* what) {
    return std::string(R"({"target": "Probe", "class": "FocusProbe", "op": "Tap", "arg": ")") +
           what + "\"}";
}

std::string access(const std::string& fields) {
    return R"("components": [{"class": "Accessible", "fields": {)" + fields + "}}]";
}

// A room with a lamp (top left), a door (top right) that opens a window, a rug below them,
// the left arrow and one bar slot whose icon names it; a window over everything with one
// button named by its label; a caption that is said when it appears. Design points: the
// lamp at (100..300, 200..400), the door at (700..900, 220..420), the rug at (300..700,
// 1000..1200), the arrow at (0..150, 820..1040), the slot at (20..170, 1600..1750).
const std::string kScene =
    R"({"objects": [
  {"name": "Probe", "components": [{"class": "FocusProbe"}]},
  {"name": "Room", "size": [1080, 1920], )" +
    access(R"("description": ["A room.", "部屋。"])") + R"(,
   "children": [
    {"name": "Ajar", "active": false, "size": [10, 10], "image": {"picture": "ajar", "blocksTaps": false}, )" +
    access(R"("adds": ["The door is ajar."])") + R"(},
    {"name": "Door", "position": [260, 640], "size": [200, 200], "button": {"calls": [
       {"target": "Probe", "class": "FocusProbe", "op": "Open"}]}, )" +
    access(R"("name": ["Door", "扉"])") + R"(},
    {"name": "Lamp", "position": [-340, 660], "size": [200, 200], "button": {"calls": [)" +
    tapCall("lamp") + R"(]}, )" + access(R"("name": ["Lamp"])") + R"(},
    {"name": "Rug", "position": [-40, -140], "size": [400, 200], "button": {"calls": [)" +
    tapCall("rug") + R"(]}, )" + access(R"("name": ["Rug"])") + R"(},
    {"name": "ArrowLeft", "position": [-465, 30], "size": [150, 220], "button": {"calls": [)" +
    tapCall("left") + R"(]}, )" + access(R"("name": ["Turn left"], "key": "left")") + R"(}
  ]},
  {"name": "Slot1", "position": [-445, -715], "size": [150, 150], "image": {"picture": "slot"},
   "button": {"calls": [)" +
    tapCall("slot1") + R"(]}, )" + access(R"("name": ["Slot 1, empty"], "key": "1")") + R"(,
   "children": [
    {"name": "Frame", "active": false, "size": [150, 150], "image": {"picture": "waku", "blocksTaps": false}, )" +
    access(R"("state": ["selected"])") + R"(},
    {"name": "Icon", "active": false, "size": [120, 120], "image": {"picture": "key", "blocksTaps": false}, )" +
    access(R"("name": ["Brass key"])") + R"(}
  ]},
  {"name": "Caption", "active": false, "size": [800, 100], "text": {"text": "It is locked."}, )" +
    access(R"("live": true)") + R"(},
  {"name": "Window", "active": false, "size": [1080, 1920], "image": {"picture": "window"}, )" +
    access(R"("description": ["A window."])") + R"(,
   "children": [
    {"name": "Close", "size": [300, 150], "button": {"calls": [
       {"target": "Probe", "class": "FocusProbe", "op": "Shut"}]},
     "children": [{"name": "Label", "size": [300, 150], "text": {"text": "Close"}}]}
  ]}
]})";

struct Heard {
    Announcement::Kind kind;
    std::string text;
    bool interrupts;
    friend bool operator==(const Heard&, const Heard&) = default;
};

class Recorder final : public Announcer {
public:
    explicit Recorder(std::vector<Heard>& heard) : heard_(heard) {}
    void announce(const Announcement& a) override {
        heard_.push_back({a.kind, std::string(a.text), a.interrupts});
    }

private:
    std::vector<Heard>& heard_;
};

using Kind = Announcement::Kind;

class FocusTest : public test::EngineTest {
protected:
    FocusTest() {
        test::registerTestComponent<FocusProbe>();
        loadText(kScene);
        probe_ = engine().findFirstActive<FocusProbe>();
        focus().setAnnouncer(std::make_unique<Recorder>(heard_));
        engine().runFrame();
    }
    FocusModel& focus() { return engine().focus(); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Focusable& f : focus().items())
            out.emplace_back(f.name);
        return out;
    }
    std::string focused() {
        const Focusable* f = focus().focusedItem();
        return f ? std::string(f->name) : "";
    }
    void press(FocusKey key) {
        focus().press(key);
        engine().runFrame();
    }
    void setActive(const char* path, bool on) {
        object(path).setActive(on);
        engine().runFrame();
    }

    FocusProbe* probe_ = nullptr;
    std::vector<Heard> heard_;
};

TEST_F(FocusTest, ListsWhatTakesATapInReadingOrderNamedByWhatItShows) {
    // The lamp and the door share a row though the door starts lower; the rug starts a row.
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Lamp", "Door", "Turn left", "Rug", "Slot 1, empty"}));
    setActive("Slot1/Icon", true);
    setActive("Slot1/Frame", true);
    EXPECT_EQ(names().back(), "Brass key, selected");
    // The icon's picture hidden (an item's other form shows): its name goes with it.
    object("Slot1/Icon").image->enabled = false;
    engine().runFrame();
    EXPECT_EQ(names().back(), "Slot 1, empty, selected");
    engine().platform().language = SystemLanguage::Japanese;
    engine().runFrame();
    EXPECT_EQ(names()[1], "扉");
    EXPECT_EQ(names()[0], "Lamp");  // no Japanese given: the English
    EXPECT_EQ(std::string(focus().description()), "部屋。");
}

TEST_F(FocusTest, KeysMoveTheFocusRoundAndTapThroughTheHitTest) {
    // From nothing, Tab starts in what the screen shows: the room, not the bar.
    EXPECT_EQ(focused(), "");
    press(FocusKey::Previous);
    EXPECT_EQ(focused(), "Rug");
    press(FocusKey::Next);
    EXPECT_EQ(focused(), "Slot 1, empty");
    press(FocusKey::Next);
    EXPECT_EQ(focused(), "Lamp");
    press(FocusKey::Activate);
    press(FocusKey::Left);
    press(FocusKey::Digit1);
    EXPECT_FALSE(focus().press(FocusKey::Digit2));  // no second slot
    EXPECT_FALSE(focus().press(FocusKey::Down));    // no arrow down here
    EXPECT_EQ(probe_->taps, (std::vector<std::string>{"lamp", "left", "slot1"}));
    EXPECT_EQ(focused(), "Lamp");
    EXPECT_EQ(heard_.back(), (Heard{Kind::Focus, "Lamp", true}));
}

TEST_F(FocusTest, AClosedWindowGivesTheFocusBackToWhatOpenedIt) {
    press(FocusKey::Next);
    press(FocusKey::Next);
    ASSERT_EQ(focused(), "Door");
    heard_.clear();
    press(FocusKey::Activate);
    // The window shields the room: only its button, named by its label, and no focus.
    EXPECT_EQ(names(), (std::vector<std::string>{"Close"}));
    EXPECT_EQ(focused(), "");
    press(FocusKey::Next);
    press(FocusKey::Activate);
    EXPECT_EQ(focused(), "Door");
    EXPECT_EQ(heard_, (std::vector<Heard>{{Kind::View, "A window.", true},
                                          {Kind::Focus, "Close", true},
                                          {Kind::View, "A room.", true},
                                          {Kind::Focus, "Door", false}}));
}

TEST_F(FocusTest, TheDescriptionFollowsTheStatesAndCaptionsAreSaidOnceWhenTheyAppear) {
    EXPECT_EQ(heard_, (std::vector<Heard>{{Kind::View, "A room.", true}}));
    heard_.clear();
    setActive("Room/Ajar", true);
    EXPECT_EQ(std::string(focus().description()), "A room. The door is ajar.");
    setActive("Caption", true);
    engine().runFrame();
    setActive("Caption", false);
    setActive("Caption", true);
    EXPECT_EQ(heard_, (std::vector<Heard>{{Kind::View, "A room. The door is ajar.", true},
                                          {Kind::Caption, "It is locked.", false},
                                          {Kind::Caption, "It is locked.", false}}));
}

TEST_F(FocusTest, TheRingIsDrawnOverTheFocusedThingOnlyAfterAKey) {
    auto ringFills = [&] {
        draw::DrawList list;
        list.build(engine(), draw::Letterbox::fit(1080, 1920, 1080, 1920));
        int n = 0;
        for (const draw::DrawCommand& c : list.commands())
            if (c.kind == draw::DrawKind::Fill && c.object.empty()) ++n;
        return n;
    };
    EXPECT_EQ(ringFills(), 0);
    press(FocusKey::Next);
    EXPECT_GT(ringFills(), 0);
    draw::Pointer(engine()).press({540, 1700});  // a tap on nothing hides it
    EXPECT_EQ(ringFills(), 0);
}

}  // namespace
}  // namespace vexa
