#include "platform/sdl/desktop.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/engine.hpp"

extern char** environ;

namespace vexa::sdl {

namespace fs = std::filesystem;

DesktopOpener::~DesktopOpener() {
    reap();
}

void DesktopOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool DesktopOpener::open(const std::string& target) {
    reap();
    std::vector<char*> argv{program_.data(), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        log_.error("cannot start " + program_ + " to open " + target + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    log_.info("opening " + target + " with " + program_);
    return true;
}

void DesktopShareSheet::share(const ShareRequest& request) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const fs::path from(request.file);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path to = dir_ / ("vexa-" + std::string(stamp) + from.extension().string());
    for (int n = 2; fs::exists(to, ec); ++n)
        to = dir_ /
             ("vexa-" + std::string(stamp) + "-" + std::to_string(n) + from.extension().string());
    fs::copy_file(from, to, ec);
    if (ec) {
        log_.error("share: cannot keep " + request.file + " as " + to.string() + ": " +
                   ec.message());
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
