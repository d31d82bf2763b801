#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/letterbox.hpp"
#include "platform/handles.hpp"

namespace vexa {
class Engine;
}

namespace vexa::web {

// The game as the page's screen reader and keyboard see it: hands the page the focus model's
// list (to mirror as elements over the canvas) whenever it changes, where the focus is, and
// what the announcer said, and takes the page's keys and its elements' focus and clicks.
// One lives with the game; the page's key and element calls reach the one alive.
class AccessMirror {
public:
    explicit AccessMirror(Engine& engine);
    ~AccessMirror();
    AccessMirror(const AccessMirror&) = delete;
    AccessMirror& operator=(const AccessMirror&) = delete;

    // After each frame and each key: tells the page what changed since it was last told,
    // nothing at all on a still screen.
    void follow(const draw::Letterbox& box);
    void follow() { follow(box_); }

    Engine& engine() { return engine_; }
    static AccessMirror* current();

    struct Said {
        int kind = 0;  // Announcement::Kind
        std::string text;
        bool interrupts = true;
    };

private:
    struct Shown {
        ObjectId id;
        draw::Rect rect;  // canvas pixels
        std::string name;
    };
    Engine& engine_;
    draw::Letterbox box_;
    std::vector<Shown> shown_;
    bool listSent_ = false;
    ObjectId focusSent_;
    std::shared_ptr<std::vector<Said>> said_;
};

}  // namespace vexa::web
