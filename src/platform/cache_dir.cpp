#include "platform/cache_dir.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vexa {

namespace fs = std::filesystem;

fs::path userCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "vexa";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache" / "vexa";
    return fs::path(".") / "vexa-cache";
}

void makePrivateDir(const fs::path& dir) {
    const auto fail = [&](const fs::path& where, const std::string& cause) {
        throw std::runtime_error("cannot use the folder " + where.string() + ": " + cause);
    };
    fs::path walked;
    for (const fs::path& part : dir) {
        walked /= part;
        // Some file systems answer EINVAL rather than EEXIST for the root (the browser's).
        std::error_code ec;
        if (::mkdir(walked.c_str(), 0700) != 0 && errno != EEXIST && !fs::is_directory(walked, ec))
            fail(walked, std::strerror(errno));
    }
    struct stat info {};
    if (::lstat(dir.c_str(), &info) != 0) fail(dir, std::strerror(errno));
    if (S_ISLNK(info.st_mode)) fail(dir, "it is a link");
    if (!S_ISDIR(info.st_mode)) fail(dir, "something that is not a folder is in the way");
    if (info.st_uid != ::geteuid()) fail(dir, "it belongs to another user");
    // Folders made here are 0700; an older one open to others is not taken over.
    if ((info.st_mode & 077) != 0) fail(dir, "other users can enter it");
}

}  // namespace vexa
