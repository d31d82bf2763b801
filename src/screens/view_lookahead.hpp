#pragma once

#include "platform/draw/draw_list.hpp"

namespace vexa {
class Engine;
}

namespace vexa {

// Names, as upcoming pictures, what the buttons on screen lead to: the room panel's view for
// a STAGEnnn call, the item panel's close-up for a close-up call.
void lookAheadFromButtons(Engine& engine, draw::DrawList& list);

// What the front ends name as upcoming: in the play scene what its buttons lead to; in the
// other scenes the pictures on screen when the next scene in the catalog's order starts
// (boot, splash and title lead on so), so the title's first frame need not decode them.
void lookAhead(Engine& engine, draw::DrawList& list);

}  // namespace vexa
