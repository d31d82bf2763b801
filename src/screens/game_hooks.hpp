#pragma once

#include "platform/engine/services.hpp"

namespace vexa {

// What the game lends the engine's draw list and pointer, the same in every front end: the
// simulated ads as marked test panels over the scene (a full-screen one closed by its ×),
// and the pictures the buttons lead to.
void lendGameHooks(EngineServices& services);

}  // namespace vexa
