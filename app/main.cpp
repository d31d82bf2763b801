#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "game_components.hpp"
#include "platform/ads/ad_placeholders.hpp"
#include "platform/ads/simulated_sdks.hpp"
#include "platform/component_list.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/engine.hpp"
#include "platform/script/play_script.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/store/sqlite_store.hpp"
#include "view_lookahead.hpp"
#include "world/moves_vexa.hpp"

#ifdef VEXA_HAVE_SDL
#include "platform/sdl/desktop.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/window.hpp"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: vexa [--headless] [--script FILE] [--data-dir DIR] [--fresh] [--seconds N] "
    "[--assets DIR] [--scene NAME] [--screenshots DIR] [--list-components] [--help]";

constexpr const char* kHelp = R"(
  (no option)       play in a window; without a display, play the walkthrough headless
                    and write screenshots instead
  --headless        run without a window, on the simulated clock, printing what happens
  --script FILE     play a script on the simulated clock; exit 0 only if it all passed
  --data-dir DIR    where the store and vexa.log live (default: $VEXA_DATA_DIR,
                    $XDG_DATA_HOME/vexa or ~/.local/share/vexa)
  --fresh           start from an empty in-memory store; nothing is read or saved
  --seconds N       how long a headless run without a script lasts (default 10)
  --assets DIR      the folder holding scenes/, pictures/, sounds/ and fonts/
                    (default: the source tree's assets)
  --scene NAME      load this scene right after the boot scene
  --screenshots DIR where the walkthrough without a display writes its screenshots
                    (default: DATA_DIR/screenshots)
  --list-components every component class with its fields and operations, as Markdown
  --help            this text
)";

// From boot through the title into the game, to an ending and back to the title.
constexpr const char* kWalkthrough = "boot_to_ending.play";

struct Options {
    bool headless = false;
    bool fresh = false;
    std::optional<fs::path> script;
    std::optional<fs::path> dataDir;
    std::optional<std::string> scene;
    std::optional<fs::path> screenshots;
    fs::path assets = VEXA_ASSETS_DIR;
    double seconds = 10;
    bool help = false;
    bool listComponents = false;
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
        } else if (arg == "--list-components") {
            o.listComponents = true;
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--assets" ||
                   arg == "--seconds" || arg == "--scene" || arg == "--screenshots") {
            if (!value(v) || v.empty()) return std::string(arg) + " needs a value";
            if (arg == "--script") o.script = fs::path(v);
            if (arg == "--scene") o.scene = std::string(v);
            if (arg == "--screenshots") o.screenshots = fs::path(v);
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

bool boot(vexa::Engine& engine, const Options& options) {
    if (!engine.boot()) return false;
    return !options.scene || engine.loadScene(*options.scene);
}

int runHeadless(vexa::Engine& engine, const Options& options) {
    Watcher watcher(engine);
    boot(engine, options);
    watcher.look();
    const double seconds = options.seconds;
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

#ifdef VEXA_HAVE_SDL
// Screen captures and screenshots draw the frame for real.
void useSdlDrawing(vexa::Engine& engine, const Options& options) {
    vexa::sdl::PainterOptions painter;
    painter.assetsDir = options.assets;
    painter.pictureBudget = 48 * vexa::sdl::kMiB;
    engine.setScreenCapture(std::make_unique<vexa::sdl::SdlScreenCapture>(painter, engine.log()));
    vexa::setScreenshotWriter(vexa::sdl::pngScreenshotWriter());
}

int runWindow(vexa::Engine& engine, const Options& options, const fs::path& dataDir) {
    useSdlDrawing(engine, options);
    vexa::sdl::useDesktopServices(engine, dataDir / "shared");
    vexa::sdl::WindowOptions window;
    window.painter.assetsDir = options.assets;
    std::string problem;
    auto frontEnd = vexa::sdl::WindowFrontEnd::open(engine, window, problem);
    if (!frontEnd) {
        std::fprintf(stderr, "vexa: %s\n", problem.c_str());
        return 1;
    }
    Watcher watcher(engine);
    boot(engine, options);
    watcher.look();
    while (frontEnd->frame())
        watcher.look();
    std::printf("%8.2f s  window closed in scene %s\n", engine.time(),
                engine.currentScene().c_str());
    return 0;
}
#endif

// The walkthrough with a screenshot after every step that checks a scene, a view or a
// position (windows sliding in and out).
int runWalkthrough(vexa::Engine& engine, const Options& options, const fs::path& dataDir) {
    const fs::path file = fs::path(VEXA_ASSETS_DIR).parent_path() / "scripts" / kWalkthrough;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vexa: cannot read the walkthrough %s\n", file.string().c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    vexa::PlayScript script = vexa::parseScript(text.str(), file.string());
#ifdef VEXA_HAVE_SDL
    int shots = 0;
    const fs::path dir = options.screenshots ? *options.screenshots : dataDir / "screenshots";
    std::vector<vexa::ScriptStep> steps;
    for (vexa::ScriptStep& s : script.steps) {
        const bool checksWhatIsSeen = std::holds_alternative<vexa::step::ExpectView>(s.action) ||
                                      std::holds_alternative<vexa::step::ExpectScene>(s.action) ||
                                      std::holds_alternative<vexa::step::ExpectPosition>(s.action);
        const int line = s.line;
        steps.push_back(std::move(s));
        if (!checksWhatIsSeen) continue;
        char name[32];
        std::snprintf(name, sizeof name, "walk-%03d.png", line);
        steps.push_back({line, vexa::step::Screenshot{(dir / name).string()}});
        ++shots;
    }
    script.steps = std::move(steps);
#else
    (void)options;
    (void)dataDir;
#endif
    engine.boot();
    engine.runFrame();
    const vexa::ScriptResult result = vexa::runScript(engine, script, std::cout);
    std::cout.flush();
#ifdef VEXA_HAVE_SDL
    std::printf("%d screenshots in %s\n", shots, dir.string().c_str());
#endif
    return result.ok() ? 0 : 1;
}

}  // namespace

int runCheckCommand(int argc, char** argv);

int main(int argc, char** argv) {
    if (argc > 1 &&
        (std::string_view(argv[1]) == "check-level" || std::string_view(argv[1]) == "soak"))
        return runCheckCommand(argc, argv);
    Options options;
    if (auto complaint = parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "vexa: %s; %s\n", complaint->c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s\n%s", kUsage, kHelp);
        return 0;
    }
    try {
        vexa::registerGameComponents(vexa::Registry::global());
    } catch (const vexa::RegistrationError& e) {
        std::fprintf(stderr, "vexa: %s\n", e.what());
        return 1;
    }
    if (options.listComponents) {
        std::fputs(vexa::componentList(vexa::Registry::global()).c_str(), stdout);
        return 0;
    }

    const fs::path dataDir = vexa::resolveDataDir(options.dataDir);
    // A folder that cannot be made is reported by the store, which then keeps to memory.
    std::error_code ec;
    fs::create_directories(dataDir, ec);

    bool window = !options.headless && !options.script;
    bool walkthrough = false;
    if (window) {
#ifdef VEXA_HAVE_SDL
        std::string why;
        if (!vexa::sdl::displayAvailable(why)) {
            const fs::path dir =
                options.screenshots ? *options.screenshots : dataDir / "screenshots";
            std::printf(
                "vexa: %s; playing the walkthrough (scripts/%s) headless instead, with "
                "screenshots in %s\n",
                why.c_str(), kWalkthrough, dir.string().c_str());
            window = false;
            walkthrough = true;
        }
#else
        std::printf(
            "vexa: this build has no window (SDL2 was not found when it was configured); "
            "playing the walkthrough (scripts/%s) headless instead, without screenshots\n",
            kWalkthrough);
        window = false;
        walkthrough = true;
#endif
        std::fflush(stdout);
    }

    vexa::EngineConfig config;
    config.assetsDir = options.assets;
    if (!ec) config.logFile = dataDir / "vexa.log";
    // The walkthrough is a demonstration: it leaves the player's saved game alone.
    if (options.fresh || walkthrough)
        config.store = std::make_unique<vexa::MemoryStore>();
    else
        config.storeFile = dataDir / vexa::kStoreFileName;  // falls back to memory, with a line
    if (window) config.clock = std::make_unique<vexa::RealClock>();

    config.services.lookahead = vexa::app::lookAheadFromButtons;
    // The simulated ads have no pictures of their own: they show as marked panels.
    config.services.overlay = [](vexa::Engine&, vexa::draw::DrawList& list) {
        static std::vector<vexa::ads::AdPlaceholder> ads;  // reused: this runs every frame
        vexa::ads::adPlaceholders(ads);
        for (const auto& ad : ads)
            if (ad.shown)
                list.addPanel({ad.rect.x, ad.rect.y, ad.rect.width, ad.rect.height},
                              {40, 40, 160, 255}, ad.label);
    };
    // A full-screen ad is modal: a tap closes it, as its close button would, and goes no
    // further.
    config.services.press = [](vexa::Engine&, vexa::draw::Point) {
        auto& network = vexa::ads::simulatedSdks().network;
        if (!network.showingInterstitial()) return false;
        network.closeInterstitial();
        return true;
    };
    vexa::Engine engine(std::move(config));

#ifdef VEXA_HAVE_SDL
    if (window) return runWindow(engine, options, dataDir);
    useSdlDrawing(engine, options);
#endif
    if (walkthrough) return runWalkthrough(engine, options, dataDir);
    if (!options.script) return runHeadless(engine, options);

    boot(engine, options);
    engine.runFrame();
    const vexa::ScriptResult result = vexa::runScriptFile(engine, *options.script, std::cout);
    std::cout.flush();
    return result.ok() ? 0 : 1;
}
