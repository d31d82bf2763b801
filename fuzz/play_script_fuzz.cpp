// Any text as a play script, read with every verb the game knows (the engine's and the
// game's own: flags, views, the GdManager table): malformed lines are collected, nothing
// throws or crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game_script_verbs.hpp"
#include "platform/script/script_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vexa::parseScript(text, "fuzz.play", vexa::gameScriptVerbs());
    return 0;
}
