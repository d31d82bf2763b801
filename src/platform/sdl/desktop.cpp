/*
 * Opens addresses and shared files with the desktop's handler program. useDesktopServices gives
 * one shared DesktopOpener to both the engine's address service and the share sheet. share()
 * copies the file under a time-stamped name and passes the copy to open(), which starts the
 * program without waiting for it and remembers its process id.
 */
#include "platform/sdl/desktop.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/cache_dir.hpp"
#include "platform/engine.hpp"
#include "platform/png_file.hpp"

extern char** environ;

namespace vexa::sdl {

namespace fs = std::filesystem;

DesktopOpener::~DesktopOpener() {
    reap();
}

// Collects children that have ended, which would otherwise stay as zombies. With WNOHANG, waitpid
// gives 0 while a child runs, and its entry stays; the pid of an ended child or -1 for an error
// drops it. A handler still running at destruction is not waited for.
void DesktopOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool DesktopOpener::open(const std::string& target) {
    reap();
    // The list must end in a null pointer. The cast only satisfies the parameter type:
    // posix_spawnp does not change the strings.
    std::vector<char*> argv{program_.data(), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so the message is made from rc and not from
    // errno.
    if (rc != 0) {
        log_.error("cannot start " + program_ + " to open " + target + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    log_.info("opening " + target + " with " + program_);
    return true;
}

// The copy is a new file of the user's alone in a private folder: an existing name, or a link
// planted under it, is never written through.
void DesktopShareSheet::share(const ShareRequest& request) {
    const fs::path from(request.file);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Gives vexa-YYYYMMDD-HHMMSS in local time, to which the source file's extension is added.
    const std::string base = "vexa-" + std::string(stamp);
    fs::path to = dir_ / (base + from.extension().string());
    try {
        makePrivateDir(dir_);
        const std::vector<std::uint8_t> bytes = readFileBytes(from);
        // Two shares within one second want the same name: the second becomes "-2", the next "-3",
        // up to "-1000". After that the throw ends in the catch below, which logs it and opens
        // nothing.
        for (int n = 2; !writeNewFile(to, bytes); ++n) {
            if (n > 1000) throw std::runtime_error("no free name in " + dir_.string());
            to = dir_ / (base + "-" + std::to_string(n) + from.extension().string());
        }
    } catch (const std::runtime_error& e) {
        log_.error("share: cannot keep " + request.file + " (" + e.what() + ")");
        return;
    }
    kept_.push_back(to);
    log_.info("shared picture kept as " + to.string());
    opener_->open(to.string());
}

void useDesktopServices(Engine& engine, const fs::path& keepDir) {
    auto opener = std::make_shared<DesktopOpener>(engine.log());
    // The engine has already refused anything but http and https.
    engine.services().addressOpener = [opener](const std::string& address) {
        opener->open(address);
    };
    engine.setShareSheet(std::make_unique<DesktopShareSheet>(keepDir, opener, engine.log()));
}

}  // namespace vexa::sdl
