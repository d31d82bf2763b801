#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/access/announcer.hpp"
#include "platform/draw/letterbox.hpp"
#include "platform/engine/input.hpp"
#include "platform/handles.hpp"

namespace vexa {

class Engine;
class Accessible;
struct ClassInfo;
namespace draw {
class DrawList;
}

// The keys that play the game without a pointer, the same in every front end.
enum class FocusKey {
    Next,      // Tab
    Previous,  // Shift+Tab
    Activate,  // Enter, Space: taps what has the focus
    Left,      // the view's arrows, or a focused slider's value
    Right,
    Down,
    Menu,  // opens the game's menu
    Back,  // Escape: the phone's back key
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,  // the bar's tenth slot
};

// The key of a name as play scripts and front ends spell it: "tab", "shift+tab", "enter",
// "space", "left", "right", "down", "menu", "back", "0" … "9"; nothing for another word.
std::optional<FocusKey> focusKeyNamed(std::string_view name);

// Something on screen that takes a tap now.
struct Focusable {
    ObjectId id;
    draw::Rect rect;        // design points, origin top left, y down
    std::string_view name;  // valid until the next update
};

// The keyboard's and the screen reader's view of the screen: everything that takes a tap now,
// in reading order (rows from the top, each from the left), with its name; which of them has
// the focus; what the screen shows. It follows the screen every frame: a thing that goes
// (covered by a window, or its view left) takes the focus with it, and when it comes back
// (the window closed) the focus returns to it. Keys tap through the same hit test as a finger.
class FocusModel {
public:
    explicit FocusModel(Engine& engine);
    ~FocusModel();
    FocusModel(const FocusModel&) = delete;
    FocusModel& operator=(const FocusModel&) = delete;

    // What the front end speaks with; null: say nothing.
    void setAnnouncer(std::unique_ptr<Announcer> announcer);

    // Takes in what changed on screen and announces it. The engine runs it after each frame
    // while the model is in use: an announcer was given or a key pressed (a game played by
    // pointer alone, without speech, pays nothing for it).
    void update();
    bool inUse() const { return inUse_; }

    const std::vector<Focusable>& items() const { return items_; }
    // Empty when nothing has the focus (after a view change, until the next Tab).
    ObjectId focused() const { return focused_; }
    const Focusable* focusedItem() const;
    // What the screen shows now, in the player's language; empty when nothing is described.
    std::string_view description() const { return description_; }

    // True when the key did something.
    bool press(FocusKey key);
    // Moves the focus to one of items() (a screen reader's element got the focus); false
    // when it is not there.
    bool focusOn(ObjectId id);
    // Taps it at its centre, as a finger would; false when it is not one of items().
    bool activate(ObjectId id);
    // A finger or the mouse was used: the ring hides until the next key.
    void pointerUsed() { ringShown_ = false; }
    bool ringShown() const { return ringShown_ && focusedItem() != nullptr; }
    // The ring around the focused thing, over the scene (DrawList::build calls it).
    void drawRing(draw::DrawList& list) const;

private:
    struct Entry {
        ObjectId id;
        draw::Rect rect;
        std::uint32_t nameAt = 0, nameLength = 0;
        const Accessible* access = nullptr;  // its own, if any
    };
    void walk();
    void collect();
    const Accessible* accessOf(ObjectId id) const;
    void composeName(Entry& e);
    void composeDescription();
    void announceLive(bool& spoke);
    void follow(bool viewChanged);
    void moveTo(std::size_t index, bool interrupts);
    bool tapShortcut(std::string_view key);
    // Closes what covers the whole game (a full-screen ad takes every tap until then).
    bool closeCover();
    bool nudgeSlider(float direction);
    int indexOf(ObjectId id) const;
    int firstShown(bool forward) const;
    void say(Announcement::Kind kind, std::string_view text, bool interrupts);

    Engine& engine_;
    const ClassInfo* accessible_ = nullptr;
    std::unique_ptr<Announcer> announcer_;
    std::vector<HitTarget> targets_;
    std::vector<Entry> entries_;
    std::vector<Focusable> items_;
    std::string names_;
    std::string description_, lastDescription_;
    std::vector<ObjectId> live_, liveBefore_;
    ObjectId focused_;
    ObjectId shown_;  // the described object the screen shows
    // What lost the focus by going off screen, latest last: the first to come back gets it.
    std::array<ObjectId, 8> gone_{};
    std::size_t goneCount_ = 0;
    bool ringShown_ = false;
    bool inUse_ = false;
};

}  // namespace vexa
