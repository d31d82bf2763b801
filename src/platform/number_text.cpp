#include "platform/number_text.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace vexa {

bool parseDouble(std::string_view text, double& out) {
    if (text.empty() || text.size() > 400) return false;
    // strtod also takes what from_chars refuses: leading blanks, a plus sign, hexadecimal.
    const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
    if (!((first >= '0' && first <= '9') || first == '.' || first == 'i' || first == 'I' ||
          first == 'n' || first == 'N'))
        return false;
    if (text.find_first_of("xXpP") != std::string_view::npos) return false;
    const std::string copy(text);  // strtod needs the terminating zero
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

}  // namespace vexa
