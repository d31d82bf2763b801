#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace vexa::checker {

struct SoakOptions {
    std::uint64_t taps = 10'000;
    std::uint64_t seed = 1;
    std::filesystem::path assets;
    // Compares every hit-test snapshot's answer with a walk of the scene (slower).
    bool verifyHits = false;
};

struct SoakResult {
    bool ok = true;
    std::uint64_t steps = 0;
    std::uint64_t taps = 0;
    double seconds = 0;           // wall clock
    double simulatedSeconds = 0;  // game time played
    std::uint64_t scenesLoaded = 0;
    std::map<std::string, std::uint64_t> loadsByScene;
    std::uint64_t saves = 0;      // saves from the menu
    std::uint64_t continues = 0;  // continues whose flags were compared with the save
    std::string broken;           // the invariant that broke, with what was seen
    std::string script;           // a play script replaying the steps up to it
};

// Random play from boot over every scene: taps at random points and on random buttons on
// screen, waits, the back key, going to the background and back, saving from the menu,
// back to the title, continuing, new games. After every step the invariants of the flags,
// the bar and the log are checked; the first broken one stops the run. The seed alone
// decides the run.
SoakResult soak(const SoakOptions& options);

}  // namespace vexa::checker
