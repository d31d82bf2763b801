#pragma once

#include "platform/draw/draw_list.hpp"

namespace vexa {
class Engine;
}

namespace vexa::app {

// Names, as upcoming pictures, what the buttons on screen lead to: the room panel's view for
// a STAGEnnn call, the item panel's close-up for a close-up call.
void lookAheadFromButtons(Engine& engine, draw::DrawList& list);

}  // namespace vexa::app
