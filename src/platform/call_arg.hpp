#pragma once

#include <string>
#include <variant>

namespace vexa {

// The optional argument of a bound call: none, a number or a text.
using CallArg = std::variant<std::monostate, double, std::string>;

enum class ArgKind { None, Int, Float, Bool, Text };

const char* argKindName(ArgKind kind);
bool argFits(ArgKind kind, const CallArg& arg);

}  // namespace vexa
