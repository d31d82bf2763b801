#pragma once

#include <filesystem>
#include <vector>

namespace vexa::app {

// Where the game looks for its assets when no --assets names them, first to last: an
// "assets" folder next to the executable, the share folder of the prefix it is installed
// in (PREFIX/bin/vexa finds PREFIX/share/vexa), then the source tree it was built from.
std::vector<std::filesystem::path> assetsCandidates(const std::filesystem::path& executable);

// The first candidate that holds scenes/scenes.json; the source tree's when none does, so
// that the complaint names the folder a developer expects.
std::filesystem::path findAssetsDir(const std::filesystem::path& executable);

// This process's executable (/proc/self/exe), else `argv0` as given.
std::filesystem::path executablePath(const char* argv0);

// The walkthrough script: under the assets when installed, beside them in the source tree.
std::filesystem::path findScript(const std::filesystem::path& assets, const char* name);

}  // namespace vexa::app
