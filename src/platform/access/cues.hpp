#pragma once

namespace vexa {

namespace draw {
class DrawList;
}

// What a sound tells, shown as well, for a player who cannot hear it (a muted phone): a short
// frame round the screen, drawn by the core into the draw list so every front end shows it.
enum class Cue {
    Done,      // something was picked up, used or opened: a gold frame that fades
    Rejected,  // a lock refused the answer: a red frame that shakes and fades
};

class VisualCues {
public:
    // `now`: the engine's time. A new cue replaces the one showing.
    void show(Cue cue, double now);
    // While a cue shows, the screen changes every frame.
    bool showing(double now) const;
    void draw(draw::DrawList& list, double now) const;

private:
    Cue cue_ = Cue::Done;
    double since_ = -1;
};

}  // namespace vexa
