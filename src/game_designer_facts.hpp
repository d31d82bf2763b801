#pragma once

#include <string>

namespace vexa {

class Engine;

// The game's lines in the debug overlay's corner: the view on the room panel, the close-up
// on the item panel, the selected item and the flags that are set. Every program that draws
// lends it as EngineServices::designerFacts. Looks, never calls: no line is logged when a
// manager is missing.
void describeGameForDesigner(Engine& engine, std::string& out);

}  // namespace vexa
