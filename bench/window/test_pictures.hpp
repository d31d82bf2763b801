#pragma once

#include <filesystem>

namespace vexa::bench {

// An assets folder at `out` whose scenes are `scenesDir` (linked) and whose
// pictures/generated/ holds a test picture for every picture the scenes name, at the size
// of the largest object showing it: full-screen ones of about 130 flat shapes, as SVG or as
// PNG. Returns the number written, -1 on failure (said on stderr).
int makeTestPictures(const std::filesystem::path& scenesDir, const std::filesystem::path& out,
                     bool png);

}  // namespace vexa::bench
