#pragma once

#include "world/handler_table.hpp"

namespace vexa {

// The 49 pickup and use handlers of MovesVexa (and Oyu1, which Item9use3vexa calls later),
// registered in their declared order.
extern const HandlerTable kItemHandlers;

}  // namespace vexa
