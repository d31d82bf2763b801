#pragma once

#include "world/handler_table.hpp"

namespace vexa {

// The arrows whose target depends on progress: Idou01vexa … Idou31vexa, LRbox1vexa and
// LRbox2vexa. They read flags and never write one.
extern const HandlerTable kNavigationHandlers;

}  // namespace vexa
