#pragma once

#include <string>

namespace vexa {

class Engine;

// What the level designer's tools show over the game; a player sees none of it.
struct DesignerTools {
    // The debug overlay (--debug, F1): tappable regions with their calls, and the state.
    bool overlay = false;
    // Why the last reload of the scene was refused, shown on screen until one succeeds.
    std::string reloadProblem;
};

// The designer's keys, the same in every front end: F1 and F5 on a desktop keyboard.
enum class DesignerKey {
    Overlay,  // shows or hides the debug overlay
    Reload,   // reloads the current scene in place (Engine::reloadScene)
};
void pressDesignerKey(Engine& engine, DesignerKey key);

}  // namespace vexa
