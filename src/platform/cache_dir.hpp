#pragma once

#include <filesystem>

namespace vexa {

// The user's own cache folder for the game: $XDG_CACHE_HOME/vexa when that is absolute, else
// ~/.cache/vexa, else ./vexa-cache. Not created here (see makePrivateDir).
std::filesystem::path userCacheDir();

// Creates `dir` and its missing parents, each new one readable by its owner only, and makes
// sure `dir` itself is a folder (not a link to one) of this user that no one else can enter.
// Throws std::runtime_error naming the folder and the cause.
void makePrivateDir(const std::filesystem::path& dir);

}  // namespace vexa
