#pragma once

#include <string_view>

namespace vexa {

// A decimal number written as std::from_chars reads one ("-1.5", "2e3", no sign "+", no
// blanks, no hexadecimal), for libraries whose from_chars has no floating-point form. False
// when the whole text is not such a number or it is out of a double's range.
bool parseDouble(std::string_view text, double& out);

}  // namespace vexa
