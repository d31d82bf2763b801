#pragma once

#include "platform/registry.hpp"

namespace vexa {

class MovesVexa;

// GameEnding1 and GameEnding2 of MovesVexa: each plays its sound, fades to its ending
// scene and ends MovesVexa, so that no room tap can start an ending twice.
void describeEndings(ClassBuilder<MovesVexa>& c);

}  // namespace vexa
