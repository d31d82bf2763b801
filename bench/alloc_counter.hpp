#pragma once

#include <cstdint>

namespace vexa::bench {

// Every successful global operator new of the process since launch (all overloads).
std::uint64_t allocationCount();

// False when the replaced operators are not the ones in use (e.g. a sanitizer or another
// library replaced them), in which case every count above would read 0.
bool allocationCounterLive();

}  // namespace vexa::bench
