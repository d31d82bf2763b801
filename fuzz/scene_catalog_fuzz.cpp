// Any text as the scene catalog: a bad file is a DataError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/handles.hpp"
#include "platform/scene_catalog.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        vexa::SceneCatalog::parse(text, "scenes.json");
    } catch (const vexa::DataError&) {
    }
    return 0;
}
