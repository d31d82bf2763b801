/*
 * Turns the path of the running executable into the folders for assets and scripts; file-system
 * errors land in an error_code, so an unreadable candidate counts as absent instead of throwing.
 */
#include "assets_dir.hpp"

#include <system_error>

namespace vexa::app {

namespace fs = std::filesystem;

std::vector<fs::path> assetsCandidates(const fs::path& executable) {
    const fs::path dir = executable.parent_path();
    // Purely lexical: /opt/bin/vexa gives /opt/bin/assets and /opt/share/vexa, whether or not they
    // exist.
    return {(dir / "assets").lexically_normal(), (dir / ".." / "share" / "vexa").lexically_normal(),
            fs::path(VEXA_ASSETS_DIR)};
}

fs::path findAssetsDir(const fs::path& executable) {
    std::error_code ec;
    for (const fs::path& dir : assetsCandidates(executable))
        if (fs::is_regular_file(dir / "scenes" / "scenes.json", ec)) return dir;
    return VEXA_ASSETS_DIR;
}

fs::path executablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return fs::absolute(argv0 ? argv0 : "vexa", ec);
}

fs::path findScript(const fs::path& assets, const char* name) {
    std::error_code ec;
    const fs::path installed = assets / "scripts" / name;
    if (fs::is_regular_file(installed, ec)) return installed;
    // Returned unchecked, so a missing script only shows up when the caller reads it.
    return assets.parent_path() / "scripts" / name;
}

}  // namespace vexa::app
