#include <cstdio>

#include "front_end.hpp"

namespace vexa::app {

namespace {
constexpr const char* kNoWindow = "this build has no window (it was built without SDL2)";
}

bool displayAvailable(std::string& why) {
    why = kNoWindow;
    return false;
}

// The engine keeps its plain capture: shares still work, with a blank picture.
ScreenshotWriter installDrawing(Engine&, const FrontEndOptions&) {
    return {};
}

int runWindow(Engine&, const FrontEndOptions&, const WindowHooks&) {
    std::fprintf(stderr, "vexa: %s\n", kNoWindow);
    return 1;
}

}  // namespace vexa::app
