#pragma once

#include "platform/engine/services.hpp"

namespace vexa::web {

// What the game lends the engine's draw list and pointer, as the desktop program does: the
// simulated ads as marked test panels over the scene, a full-screen one closed by its ×,
// and the pictures the buttons lead to.
void lendGameHooks(EngineServices& services);

}  // namespace vexa::web
