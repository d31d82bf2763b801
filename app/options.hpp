#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vexa::app {

inline constexpr const char* kUsage =
    "usage: vexa [--headless] [--script FILE] [--data-dir DIR] [--fresh] [--seconds N] "
    "[--assets DIR] [--scene NAME] [--screenshots DIR] [--list-components] [--debug] [--watch] "
    "[--speak | --no-speak] "
    "[--help]";

extern const char* const kHelp;

struct Options {
    bool headless = false;
    bool fresh = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> screenshots;
    std::filesystem::path assets;  // empty: found by findAssetsDir
    double seconds = 10;
    bool help = false;
    bool listComponents = false;
    bool listHandlers = false;
    bool debug = false;         // the debug overlay from the start (F1 toggles it)
    bool watch = false;         // reload the scene in place when its files change (F5 at once)
    std::optional<bool> speak;  // say the screen aloud (a headless run: into the log)
};

// Returns the complaint, or nothing when the arguments are good.
std::optional<std::string> parseOptions(int argc, const char* const* argv, Options& options);

}  // namespace vexa::app
