// Every test here runs on SDL's dummy video and audio drivers unless the environment names
// others: no display, no sound card. Set before any test starts SDL.

#include <cstdlib>

namespace {
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
