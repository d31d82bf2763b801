#pragma once

namespace vexa {
class Engine;
}

namespace vexa::draw {

class DrawList;

// The level designer's layer, drawn over everything else of a frame: with the debug overlay
// on (DesignerTools), every region that takes a tap outlined and labelled with the calls it
// makes, and a corner panel with the scene and the game's own facts; whenever the last
// reload was refused, its reason. Adds nothing while both are off.
void addDesignerOverlay(Engine& engine, DrawList& list);

}  // namespace vexa::draw
