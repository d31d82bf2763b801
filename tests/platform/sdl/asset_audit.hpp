#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace vexa {
class Log;
}

namespace vexa::test {

// Every picture and clip that the scenes of an assets folder name: the images' pictures,
// the sound sources' clips, and the component fields that hold names (the effect player's
// clips, the dials' pictures).
struct NamedAssets {
    std::set<std::string> pictures;
    std::set<std::string> clips;
};

// Reads scenes/scenes.json and each scene it lists; throws std::runtime_error naming the
// file when one cannot be read.
NamedAssets assetsNamedByScenes(const std::filesystem::path& assetsDir);

// One line for each named picture or clip that has no file under pictures/ or sounds/ (nor
// their generated/), or whose file does not decode. Pictures decode with SDL_image; clips
// with SDL_mixer, whose audio this opens for the check when it is not open already.
std::vector<std::string> unreadableAssets(const std::filesystem::path& assetsDir,
                                          const NamedAssets& named);

// The log lines since `mark` that tell of a missing or unreadable picture or clip.
std::vector<std::string> assetComplaints(const Log& log, std::size_t mark);

}  // namespace vexa::test
