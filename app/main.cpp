/*
 * Picks how the program runs and carries it out: a checking command, the help or a listing, play
 * in a window, the walkthrough, a script, or a plain headless run. main goes from what needs least
 * to what needs most, so the help and listings return before assets are looked for and the engine
 * is built only once the assets have been checked. The playing modes share that one engine, and
 * its store and clock depend on the mode chosen. The exit code is 2 for bad arguments and 1 for a
 * failed start or script.
 */
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "assets_dir.hpp"
#include "front_end.hpp"
#include "game_components.hpp"
#include "game_designer_hooks.hpp"
#include "game_script_verbs.hpp"
#include "options.hpp"
#include "platform/access/log_announcer.hpp"
#include "platform/ads/simulated_sdks.hpp"
#include "platform/component_list.hpp"
#include "platform/draw/letterbox.hpp"
#include "platform/engine.hpp"
#include "platform/script/play_script.hpp"
#include "platform/store/failing_store.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/store/sqlite_store.hpp"
#include "screens/game_hooks.hpp"
#include "walkthrough.hpp"
#include "watcher.hpp"

namespace fs = std::filesystem;

namespace {

using vexa::app::Options;

// The assets are checked before anything opens, so that a wrong folder is one line and an
// exit rather than a black window.
bool assetsUsable(const Options& options) {
    std::error_code ec;
    if (!fs::is_directory(options.assets, ec)) {
        std::fprintf(stderr, "vexa: no assets folder at %s (--assets DIR)\n",
                     options.assets.string().c_str());
        return false;
    }
    // Reading the catalog throws on data it cannot use, but one that reads well may still be empty
    // or lack the scene asked for, so those are tested separately below.
    vexa::SceneCatalog catalog;
    try {
        catalog = vexa::SceneCatalog::read(options.assets / "scenes");
    } catch (const vexa::DataError& e) {
        std::fprintf(stderr, "vexa: the assets folder %s cannot be used: %s\n",
                     options.assets.string().c_str(), e.what());
        return false;
    }
    const std::string index = (catalog.directory / "scenes.json").string();
    if (catalog.scenes.empty()) {
        std::fprintf(stderr, "vexa: no scenes to boot in %s\n", index.c_str());
        return false;
    }
    if (options.scene && !catalog.contains(*options.scene)) {
        std::fprintf(stderr, "vexa: no scene named \"%s\" in %s\n", options.scene->c_str(),
                     index.c_str());
        return false;
    }
    return true;
}

// The scene named by --scene is loaded only after a boot that succeeded; when the boot fails the
// option has no effect.
void boot(vexa::Engine& engine, const Options& options) {
    if (engine.boot() && options.scene) engine.loadScene(*options.scene);
}

// Runs frames until the engine's clock has advanced by --seconds or something asks to quit. The
// time is the engine's, not the wall clock's.
int runHeadless(vexa::Engine& engine, const Options& options) {
    vexa::app::Watcher watcher(engine);
    if (options.watch) watcher.watchFiles(options.assets);
    boot(engine, options);
    watcher.look();
    // The small slack absorbs rounding in the summed frame times: starting from 0 with --seconds
    // 10, a clock at 9.9999999999 counts as done instead of costing one more frame. With --seconds
    // 0 no frame runs after the boot.
    const double until = engine.time() + options.seconds - 1e-9;
    while (engine.time() < until && !engine.platform().quitRequested) {
        engine.runFrame();
        watcher.look();
    }
    std::printf("%8.2f s  stopped after %llu frames in scene %s\n", engine.time(),
                static_cast<unsigned long long>(engine.frameCount()),
                engine.currentScene().c_str());
    return 0;
}

int runWindow(vexa::Engine& engine, const Options& options,
              const vexa::app::FrontEndOptions& frontEnd) {
    // The hooks below use the watcher by reference, so it must live until the window's loop has
    // returned.
    vexa::app::Watcher watcher(engine);
    if (options.watch) watcher.watchFiles(options.assets);
    const int code = vexa::app::runWindow(engine, frontEnd,
                                          {[&] {
                                               boot(engine, options);
                                               watcher.look();
                                           },
                                           [&] { watcher.look(); }});
    // Any other code means that no window opened, which the front end has already reported on
    // stderr.
    if (code == 0)
        std::printf("%8.2f s  window closed in scene %s\n", engine.time(),
                    engine.currentScene().c_str());
    return code;
}

}  // namespace

int runCheckCommand(int argc, char** argv);

int main(int argc, char** argv) {
    // Tested before the options are parsed, since parseOptions would refuse a bare word such as
    // "soak" as an unknown option.
    if (argc > 1 &&
        (std::string_view(argv[1]) == "check-level" || std::string_view(argv[1]) == "soak"))
        return runCheckCommand(argc, argv);
    Options options;
    if (auto complaint = vexa::app::parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "vexa: %s; %s\n", complaint->c_str(), vexa::app::kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s\n%s", vexa::app::kUsage, vexa::app::kHelp);
        return 0;
    }
    // Must come before --list-components, which prints this registry, and before the engine is
    // made.
    try {
        vexa::registerGameComponents(vexa::Registry::global());
    } catch (const vexa::RegistrationError& e) {
        std::fprintf(stderr, "vexa: %s\n", e.what());
        return 1;
    }
    if (options.listHandlers) {
        std::fputs(vexa::handlerShowsJson().c_str(), stdout);
        return 0;
    }
    if (options.listComponents) {
        std::fputs(vexa::componentList(vexa::Registry::global()).c_str(), stdout);
        return 0;
    }
    if (options.assets.empty())
        options.assets = vexa::app::findAssetsDir(vexa::app::executablePath(argv[0]));
    if (!assetsUsable(options)) return 1;

    const fs::path dataDir = vexa::resolveDataDir(options.dataDir);
    // A folder that cannot be made is reported by the store, which then keeps to memory.
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    const fs::path screenshots =
        options.screenshots ? *options.screenshots : dataDir / "screenshots";

    // A script runs without a window even when --headless is not given. The walkthrough is a
    // fallback only: it plays when a window was wanted and none can be opened, never after
    // --headless or --script.
    bool window = !options.headless && !options.script;
    bool walkthrough = false;
    std::string noWindow;
    if (window && !vexa::app::displayAvailable(noWindow)) {
        window = false;
        walkthrough = true;
    }

    vexa::EngineConfig config;
    config.assetsDir = options.assets;
    // `ec` still holds the outcome of making the data folder, so it must not be reused in between;
    // without the folder no log file is named.
    if (!ec) config.logFile = dataDir / "vexa.log";
    // The walkthrough is a demonstration: it leaves the player's saved game alone. An
    // in-memory store can be made to fail on purpose (`store fail` in scripts).
    if (options.fresh || walkthrough)
        config.store = std::make_unique<vexa::FailingStore>(std::make_unique<vexa::MemoryStore>());
    else
        config.storeFile = dataDir / vexa::kStoreFileName;  // falls back to memory, with a line
    // Only a window follows real time; the other modes keep the clock the config has by default.
    if (window) config.clock = std::make_unique<vexa::RealClock>();

    // Hooks are lent to the config's services before the engine takes the config over. After the
    // move below, `config` must not be read again.
    vexa::lendGameHooks(config.services);
    vexa::lendDesignerHooks(config.services);
    vexa::Engine engine(std::move(config));
    engine.log().info("assets from " + options.assets.string());
    engine.designer().overlay = options.debug;
    const vexa::app::FrontEndOptions frontEnd{options.assets, dataDir, options.speak};
    // The window's front end sets up its own announcer, so this one is for runs without a window,
    // where speech goes into the log.
    if (!window && options.speak.value_or(false))
        engine.focus().setAnnouncer(std::make_unique<vexa::LogAnnouncer>(engine.log()));
    if (window) return runWindow(engine, options, frontEnd);

    // runWindow installs drawing for itself, so this is reached only without a window. An empty
    // writer means that this build cannot draw, and the notice and the walkthrough both adapt to
    // that.
    const vexa::ScreenshotWriter writer = vexa::app::installDrawing(engine, frontEnd);
    const vexa::ScriptVerbs& verbs = vexa::gameScriptVerbs();
    if (walkthrough) {
        std::printf("vexa: %s; playing the walkthrough (scripts/%s) headless instead, %s%s\n",
                    noWindow.c_str(), vexa::app::kWalkthrough,
                    writer ? "with screenshots in " : "without screenshots",
                    writer ? screenshots.string().c_str() : "");
        // Puts the notice out before a long play begins, even when stdout is a pipe and buffered.
        std::fflush(stdout);
        // runWalkthrough boots the engine itself, so boot must not be called on this path.
        return vexa::app::runWalkthrough(engine, verbs, writer, options.assets, screenshots);
    }
    if (!options.script) return runHeadless(engine, options);

    // The script's first step finds an engine that has booted and run one frame, as the
    // walkthrough's does.
    boot(engine, options);
    engine.runFrame();
    const vexa::ScriptResult result =
        vexa::runScriptFile(engine, *options.script, std::cout, {&verbs, writer});
    std::cout.flush();
    // One failed script is enough for exit code 1, which lets a calling shell or build tell the
    // result.
    return result.ok() ? 0 : 1;
}
