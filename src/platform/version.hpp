#pragma once

namespace vexa {

// Named in the first line that each launch writes to the log file.
inline constexpr const char* kVersion = "1.0.0";

}  // namespace vexa
