// Any text as assets/settings.json: a bad file is a DataError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/handles.hpp"
#include "platform/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        vexa::Settings::parse(text, "settings.json");
    } catch (const vexa::DataError&) {
    }
    return 0;
}
