#pragma once

#include "platform/registry.hpp"

namespace vexa {

class MovesVexa;

// The arrows whose target depends on progress: Idou01vexa … Idou31vexa, LRbox1vexa and
// LRbox2vexa. They read flags and never write one.
void describeNavigation(ClassBuilder<MovesVexa>& c);

}  // namespace vexa
