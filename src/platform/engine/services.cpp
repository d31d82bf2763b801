/*
 * Checks the start of an address without regard to case, then every character of it.
 */
#include "platform/engine/services.hpp"

#include <algorithm>
#include <cctype>

namespace vexa {

bool isOpenableAddress(std::string_view address) {
    std::string start(address.substr(0, 8));
    for (char& ch : start)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    const bool web = start.starts_with("http://") || start.starts_with("https://");
    // Compared as unsigned: where char is signed, a byte such as 0xC3 would be negative and count
    // as a control character.
    const bool plain = std::none_of(address.begin(), address.end(), [](char ch) {
        return static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f;
    });
    return web && plain && address.size() > 8;
}

}  // namespace vexa
