#pragma once

#include <string_view>

namespace vexa {

// What the screen tells a player who cannot see it, as it happens. A front end speaks it, or
// hands it to the platform's screen reader. The text is only valid during the call.
struct Announcement {
    enum class Kind {
        View,     // what the screen now shows: a view, a close-up, a window
        Focus,    // the name of what the focus moved to
        Caption,  // a line that appeared: a caption, a lock's answer, a notice
    };
    Kind kind = Kind::View;
    std::string_view text;
    // True when it replaces what is being said (the player moved on); false when it waits
    // for it to end (it came with or after something else in the same frame).
    bool interrupts = true;
};

class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(const Announcement& a) = 0;
};

// Says nothing: the default, and what a headless run without speech links.
class SilentAnnouncer final : public Announcer {
public:
    void announce(const Announcement&) override {}
};

}  // namespace vexa
