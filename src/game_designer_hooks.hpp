#pragma once

#include <functional>
#include <string>

namespace vexa {

class Engine;
struct EngineServices;

// The game's lines in the debug overlay's corner: the view on the room panel, the close-up
// on the item panel, the selected item and the flags that are set. Looks, never calls: no
// line is logged when a manager is missing.
void describeGameForDesigner(Engine& engine, std::string& out);

// The flags as they are now, and what puts them back after a reload in place (whose start
// steps clear the selection).
std::function<void()> keepFlagsForReload(Engine& engine);

// Lends both to the engine's services; every program that draws calls it (main, the web
// build).
void lendDesignerHooks(EngineServices& services);

}  // namespace vexa
