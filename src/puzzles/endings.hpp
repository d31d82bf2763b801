#pragma once

#include "world/handler_table.hpp"

namespace vexa {

// GameEnding1 and GameEnding2 of MovesVexa: each plays its sound, fades to its ending
// scene and ends MovesVexa, so that no room tap can start an ending twice.
extern const HandlerTable kEndingHandlers;

}  // namespace vexa
