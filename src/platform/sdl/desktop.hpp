#pragma once

#include <sys/types.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen_share.hpp"

namespace vexa {
class Engine;
class Log;
}  // namespace vexa

namespace vexa::sdl {

// Hands a file or an address to the desktop's handler: the program (xdg-open) is started
// directly with the target as its one argument, never through a shell, so no character of
// the target is read as a command.
class DesktopOpener {
public:
    explicit DesktopOpener(Log& log, std::string program = "xdg-open")
        : log_(log), program_(std::move(program)) {}
    ~DesktopOpener();
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    // false, with an error line, when the program cannot be started.
    bool open(const std::string& target);

private:
    void reap();

    Log& log_;
    std::string program_;
    std::vector<pid_t> children_;
};

// The share sheet on the desktop: keeps a copy of the shared file (the game writes it to a
// cache that the next share overwrites) in a folder of its own, and opens that copy.
class DesktopShareSheet final : public ShareSheet {
public:
    DesktopShareSheet(std::filesystem::path keepDir, std::shared_ptr<DesktopOpener> opener,
                      Log& log)
        : dir_(std::move(keepDir)), opener_(std::move(opener)), log_(log) {}
    void share(const ShareRequest& request) override;
    const std::vector<std::filesystem::path>& kept() const { return kept_; }

private:
    std::filesystem::path dir_;
    std::shared_ptr<DesktopOpener> opener_;
    Log& log_;
    std::vector<std::filesystem::path> kept_;
};

// Addresses and shares go to the desktop's handler; shared files are kept in `keepDir`.
void useDesktopServices(Engine& engine, const std::filesystem::path& keepDir);

}  // namespace vexa::sdl
