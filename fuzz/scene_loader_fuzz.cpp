// Any text as a scene file: a bad file is a DataError, never a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game_components.hpp"
#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "platform/scene_loader.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexa::registerGameComponents(vexa::Registry::global());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        vexa::parseScene(text, "fuzz.json", vexa::Registry::global());
    } catch (const vexa::DataError&) {
    }
    return 0;
}
