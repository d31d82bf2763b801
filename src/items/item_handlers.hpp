#pragma once

#include "platform/registry.hpp"

namespace vexa {

class MovesVexa;

// The 49 pickup and use handlers of MovesVexa (and Oyu1, which Item9use3vexa calls later),
// registered in their declared order.
void describeItemHandlers(ClassBuilder<MovesVexa>& c);

}  // namespace vexa
