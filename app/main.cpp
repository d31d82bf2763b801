#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/engine.hpp"
#include "platform/script/play_script.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/store/sqlite_store.hpp"
#include "world/moves_vexa.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: vexa [--headless] [--script FILE] [--data-dir DIR] [--fresh] [--seconds N] "
    "[--assets DIR] [--help]";

constexpr const char* kHelp = R"(
  --headless      run without a display (the only mode until the desktop front end lands)
  --script FILE   play a script on the simulated clock; exit 0 only if it all passed
  --data-dir DIR  where the store and vexa.log live (default: $VEXA_DATA_DIR,
                  $XDG_DATA_HOME/vexa or ~/.local/share/vexa)
  --fresh         start from an empty in-memory store; nothing is read or saved
  --seconds N     how long a headless run without a script lasts (default 10)
  --assets DIR    the folder holding scenes/ (default: the source tree's assets)
  --help          this text
)";

struct Options {
    bool headless = false;
    bool fresh = false;
    std::optional<fs::path> script;
    std::optional<fs::path> dataDir;
    fs::path assets = VEXA_ASSETS_DIR;
    double seconds = 10;
    bool help = false;
};

// Returns the complaint, or nothing when the arguments are good.
std::optional<std::string> parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fresh") {
            o.fresh = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--assets" ||
                   arg == "--seconds") {
            if (!value(v) || v.empty()) return std::string(arg) + " needs a value";
            if (arg == "--script") o.script = fs::path(v);
            if (arg == "--data-dir") o.dataDir = fs::path(v);
            if (arg == "--assets") o.assets = fs::path(v);
            if (arg == "--seconds") {
                auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seconds);
                if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(o.seconds) ||
                    o.seconds < 0)
                    return "--seconds needs a number of seconds, not \"" + std::string(v) + "\"";
            }
        } else {
            return "unknown option \"" + std::string(arg) + "\"";
        }
    }
    return std::nullopt;
}

// Prints scene changes and the view on the room panel as they happen; the log echoes to
// stderr by itself.
class Watcher {
public:
    explicit Watcher(vexa::Engine& engine) : engine_(engine) {}

    void look() {
        if (engine_.currentScene() != scene_) {
            scene_ = engine_.currentScene();
            view_.reset();
            report("scene " + (scene_.empty() ? std::string("(none)") : scene_));
        }
        auto* moves = engine_.findFirstActive<vexa::MovesVexa>();
        if (!moves || !moves->PanelRooms.valid()) return;
        const auto view = vexa::viewAt(moves->PanelRooms->localPosition);
        if (view && view != view_) {
            view_ = view;
            report("view " + std::to_string(*view));
        }
    }

private:
    void report(const std::string& what) {
        std::printf("%8.2f s  %s\n", engine_.time(), what.c_str());
        std::fflush(stdout);
    }

    vexa::Engine& engine_;
    std::string scene_;
    std::optional<int> view_;
};

int runHeadless(vexa::Engine& engine, double seconds) {
    Watcher watcher(engine);
    engine.boot();
    watcher.look();
    const double until = engine.time() + seconds - 1e-9;
    while (engine.time() < until && !engine.platform().quitRequested) {
        engine.runFrame();
        watcher.look();
    }
    std::printf("%8.2f s  stopped after %llu frames in scene %s\n", engine.time(),
                static_cast<unsigned long long>(engine.frameCount()),
                engine.currentScene().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto complaint = parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "vexa: %s; %s\n", complaint->c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s\n%s", kUsage, kHelp);
        return 0;
    }
    if (!options.script && !options.headless) {
        std::fprintf(stderr,
                     "vexa: there is no desktop front end yet; --headless is the only mode\n%s\n",
                     kUsage);
        return 2;
    }

    const fs::path dataDir = vexa::resolveDataDir(options.dataDir);
    // A folder that cannot be made is reported by the store, which then keeps to memory.
    std::error_code ec;
    fs::create_directories(dataDir, ec);

    vexa::EngineConfig config;
    config.assetsDir = options.assets;
    if (!ec) config.logFile = dataDir / "vexa.log";
    if (options.fresh)
        config.store = std::make_unique<vexa::MemoryStore>();
    else
        config.storeFile = dataDir / vexa::kStoreFileName;  // falls back to memory, with a line

    vexa::Engine engine(std::move(config));

    if (!options.script) return runHeadless(engine, options.seconds);

    engine.boot();
    engine.runFrame();
    const vexa::ScriptResult result = vexa::runScriptFile(engine, *options.script, std::cout);
    std::cout.flush();
    return result.ok() ? 0 : 1;
}
