// Any text as a play script: malformed lines are collected, nothing throws or crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/script/script_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.play");
    return 0;
}
