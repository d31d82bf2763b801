// The game in a real window, measured as a player meets it: launch to window and to the
// first frame that shows something, CPU while nothing moves, resident memory at the title
// and after every view, and the time from a tap to the frame that shows its result.
// bench/window_bench.sh runs it under Xvfb; see bench/README.md.

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game_components.hpp"
#include "platform/draw/pointer.hpp"
#include "platform/engine.hpp"
#include "platform/registry.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/window.hpp"
#include "platform/store/memory_store.hpp"
#include "screens/view_lookahead.hpp"
#include "state/vexa_flag_manager.hpp"
#include "test_pictures.hpp"
#include "world/life_frames.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_table.hpp"

namespace {

using namespace vexa;
namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: vexa_window_bench make-pictures SCENES_DIR OUT_DIR svg|png\n"
    "       vexa_window_bench run ASSETS_DIR [--start boot|vexatitle] [--idle SECONDS]\n"
    "                         [--launched-at UNIX_NS]";

double nowUnix() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double cpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

double msBetween(std::uint64_t from, std::uint64_t to) {
    return double(to - from) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// VmRSS and VmHWM of this process, in MB.
std::pair<double, double> residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    double rss = 0, peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atof(line.c_str() + 6) / 1024.0;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) / 1024.0;
    }
    return {rss, peak};
}

// Whether the window shows anything but black, as last presented.
bool showsSomething(sdl::WindowFrontEnd& window) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window.renderer(), &w, &h);
    std::vector<Uint8> rgb(std::size_t(w) * std::size_t(h) * 3);
    if (SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(),
                             w * 3) != 0)
        return false;
    return std::any_of(rgb.begin(), rgb.end(), [](Uint8 v) { return v > 8; });
}

// Turns the window's loop for `seconds` of wall time as the player's device would, its
// sleeps included; an event pushed at the end wakes a loop that waits for input.
void play(sdl::WindowFrontEnd& window, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::thread waker([end] {
        std::this_thread::sleep_until(end);
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    });
    while (std::chrono::steady_clock::now() < end && window.frame()) {
    }
    waker.join();
}

struct Idle {
    double cpuShare;
    std::uint64_t presents;
};

Idle idleFor(sdl::WindowFrontEnd& window, double seconds) {
    window.painter().pictures().finishAhead();
    play(window, 1.0);  // what a change in hand settles
    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    const std::uint64_t presents0 = window.presentCount();
    play(window, seconds);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return {(cpuSeconds() - cpu0) / wall, window.presentCount() - presents0};
}

// A new game opens on windows (the story, how to play): closed as the player does, until
// view 1's right arrow is what a tap there reaches.
void closeOpeningWindows(Engine& engine, sdl::WindowFrontEnd& window) {
    for (int i = 0; i < 8; ++i) {
        const SceneObject* top = engine.find(draw::pointerTargetAt(engine, {1000, 930}));
        if (!top || top->button) break;
        ObjectId close;
        for (ObjectId child : top->children())
            if (const SceneObject* c = engine.find(child); c && c->name == "Close") close = child;
        if (!engine.pressButton(close)) break;
        play(window, 1.5);
    }
}

struct Stats {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median() {
        if (ms.empty()) return 0;
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Still views with a little life on them (steam, a drip, a glow, a tail), each in the state
// it shows in: the boiler lit, the tub hot, the cold tap turned off, the cat still asleep.
void idleWithLife(Engine& engine, sdl::WindowFrontEnd& window, MovesVexa& moves, double seconds) {
    std::vector<bool>& flags = flagStore();
    flags[111] = true;   // the fire lit
    flags[106] = true;   // the water hot
    flags[112] = false;  // the cat on the crate
    if (SceneObject* tap = engine.find(engine.findByPath("Canvas/MizuBgm")); tap && tap->sound)
        tap->sound->stop();
    const ClassInfo& life = Registry::global().of<LifeFramesVexa>();
    for (int view = 1; view <= kViewCount; ++view) {
        char path[40];
        std::snprintf(path, sizeof path, "Canvas/PanelRooms/View%03d", view);
        const SceneObject* shown = engine.find(engine.findByPath(path));
        const LifeFramesVexa* loop = nullptr;
        for (ObjectId child : shown ? shown->children() : std::vector<ObjectId>{})
            if (Component* c = engine.componentOn(child, life))
                loop = static_cast<LifeFramesVexa*>(c);
        if (!loop) continue;
        engine.call(moves, stageOperationName(view));
        const Idle idle = idleFor(window, seconds);
        std::printf(
            "idle on view %3d with %-18s %.2f %% of one core over %.0f s (%llu frames "
            "presented)\n",
            view, engine.find(loop->objectId())->name.c_str(), idle.cpuShare * 100, seconds,
            static_cast<unsigned long long>(idle.presents));
    }
}

int run(const fs::path& assets, const std::string& start, double idleSeconds, double launchedAt) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        registerGameComponents(Registry::global());
    } catch (const RegistrationError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    EngineConfig config;
    config.assetsDir = assets;
    config.quietLog = true;
    config.clock = std::make_unique<RealClock>();
    config.store = std::make_unique<MemoryStore>();
    config.services.lookahead = lookAhead;
    Engine engine(std::move(config));

    sdl::WindowOptions options;
    options.width = 1080;
    options.height = 1920;
    options.painter.assetsDir = assets;
    std::string problem;
    auto window = sdl::WindowFrontEnd::open(engine, options, problem);
    if (!window) {
        std::fprintf(stderr, "vexa_window_bench: %s\n", problem.c_str());
        return 1;
    }
    const double windowAt = nowUnix();
    const std::uint64_t windowTicks = SDL_GetPerformanceCounter();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer(), &info);
    std::printf("window                          1080 x 1920, %s video, %s renderer\n",
                SDL_GetCurrentVideoDriver(), info.name ? info.name : "?");
    if (launchedAt > 0)
        std::printf("launch to window                %.0f ms\n", (windowAt - launchedAt) * 1000);

    if (!engine.boot()) return 1;
    if (start != "boot" && !engine.loadScene(start)) return 1;
    const double giveUp = nowUnix() + 15;
    std::uint64_t firstAt = 0;
    while (!firstAt && nowUnix() < giveUp) {
        const std::uint64_t before = window->presentCount();
        window->frame();
        if (window->presentCount() != before && showsSomething(*window))
            firstAt = window->lastPresentAt();
    }
    std::printf("window to first non-black frame %.0f ms (%s)\n",
                firstAt ? msBetween(windowTicks, firstAt) : -1.0, start.c_str());
    if (launchedAt > 0 && firstAt)
        std::printf("launch to first non-black frame %.0f ms\n",
                    (windowAt - launchedAt) * 1000 + msBetween(windowTicks, firstAt));
    if (start == "boot") {
        // On through the splash to the title, whose pictures the splash decodes ahead.
        const double until = nowUnix() + 20;
        while (engine.currentScene() != "vexatitle" && nowUnix() < until)
            window->frame();
        const std::uint64_t loadedAt = SDL_GetPerformanceCounter();
        const std::uint64_t before = window->presentCount();
        while (window->presentCount() == before && nowUnix() < until)
            window->frame();
        std::printf("title loaded to its first frame %.0f ms (after the splash)\n",
                    engine.currentScene() == "vexatitle" && window->presentCount() != before
                        ? msBetween(loadedAt, window->lastPresentAt())
                        : -1.0);
        return 0;
    }

    sdl::PictureCache& cache = window->painter().pictures();
    const Idle title = idleFor(*window, idleSeconds);
    std::printf(
        "idle on the title               %.2f %% of one core over %.0f s (%llu frames "
        "presented)\n",
        title.cpuShare * 100, idleSeconds, static_cast<unsigned long long>(title.presents));
    const auto [titleRss, titlePeak] = residentMb();
    std::printf("resident at the title           %.0f MB (peak %.0f MB)\n", titleRss, titlePeak);

    if (!engine.loadScene("vexaroom1")) return 1;
    play(*window, 1.5);
    closeOpeningWindows(engine, *window);
    auto* moves = engine.findFirstActive<MovesVexa>();
    if (!moves) return 1;

    // Every view in turn, each shown by the call its buttons make, after a pause in which
    // the pictures asked for ahead are decoded, as a player's reading time allows.
    Stats ahead, inFrame;
    int shownNext = 0;
    for (int view = 1; view <= kViewCount; ++view) {
        cache.finishAhead();
        const std::uint64_t decoded = cache.decodesInFrame();
        const std::uint64_t presents = window->presentCount();
        const bool shown = moves->PanelRooms->localPosition.x == viewPosition(view).x;
        const std::uint64_t t = SDL_GetPerformanceCounter();
        engine.call(*moves, stageOperationName(view));
        window->frame();
        if (window->presentCount() != presents + (shown ? 0 : 1) ||
            moves->PanelRooms->localPosition.x != viewPosition(view).x)
            continue;
        ++shownNext;
        if (shown) continue;  // nothing to present
        (cache.decodesInFrame() == decoded ? ahead : inFrame)
            .add(msBetween(t, window->lastPresentAt()));
    }
    const auto [tourRss, tourPeak] = residentMb();
    std::printf("views shown in the next frame   %d of %d\n", shownNext, kViewCount);
    std::printf(
        "  ready ahead                   %zu views, call to present median %.1f ms, "
        "max %.1f ms\n",
        ahead.ms.size(), ahead.median(), ahead.max());
    std::printf(
        "  decoded in the frame          %zu views, call to present median %.1f ms, "
        "max %.1f ms\n",
        inFrame.ms.size(), inFrame.median(), inFrame.max());
    std::printf(
        "resident after all %d views    %.0f MB (peak %.0f MB); pictures held %.0f MB "
        "of a %.0f MB budget\n",
        kViewCount, tourRss, tourPeak, double(cache.bytes()) / (1 << 20),
        double(cache.budget()) / (1 << 20));

    // Real clicks on view 2's right arrow and view 3's left arrow, pushed as SDL events.
    engine.call(*moves, stageOperationName(2));
    play(*window, 0.5);
    Stats taps;
    int wrong = 0;
    std::uint64_t decodedInTaps = 0;
    bool right = true;
    for (int i = 0; i < 20; ++i) {
        cache.finishAhead();
        const std::uint64_t decoded = cache.decodesInFrame();
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = window->windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = right ? 1000 : 75;  // the arrows at the sides, at mid-height
        e.button.y = 930;
        const std::uint64_t presents = window->presentCount();
        const std::uint64_t t = SDL_GetPerformanceCounter();
        SDL_PushEvent(&e);
        // A click that arrives while the loop sleeps is handled as it wakes, and presented
        // by the turn that follows.
        for (int turn = 0; turn < 2 && window->presentCount() == presents; ++turn)
            window->frame();
        if (window->presentCount() != presents + 1 ||
            moves->PanelRooms->localPosition.x != viewPosition(right ? 3 : 2).x) {
            ++wrong;
        } else
            taps.add(msBetween(t, window->lastPresentAt()));
        decodedInTaps += cache.decodesInFrame() - decoded;
        right = !right;
    }
    std::printf(
        "tap to present (arrow)          median %.1f ms, max %.1f ms over 20 taps; %d "
        "wrong, %llu decodes in those frames\n",
        taps.median(), taps.max(), wrong, static_cast<unsigned long long>(decodedInTaps));

    const Idle view = idleFor(*window, idleSeconds);
    std::printf(
        "idle on a still view            %.2f %% of one core over %.0f s (%llu frames "
        "presented)\n",
        view.cpuShare * 100, idleSeconds, static_cast<unsigned long long>(view.presents));
    idleWithLife(engine, *window, *moves, idleSeconds);
    const auto [endRss, endPeak] = residentMb();
    std::printf("resident at the end             %.0f MB (peak %.0f MB)\n", endRss, endPeak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "make-pictures" && (args[3] == "svg" || args[3] == "png")) {
        std::string problem;
        if (!sdl::startDrawingLibraries(problem)) {
            std::fprintf(stderr, "vexa_window_bench: %s\n", problem.c_str());
            return 1;
        }
        const int n = bench::makeTestPictures(args[1], args[2], args[3] == "png");
        if (n < 0) return 1;
        std::printf("%d test pictures (%s) in %s\n", n, std::string(args[3]).c_str(),
                    std::string(args[2]).c_str());
        return 0;
    }
    if (args.size() >= 2 && args[0] == "run") {
        std::string start = "vexatitle";
        double idle = 20;
        double launchedAt = 0;
        for (std::size_t i = 2; i + 1 < args.size(); i += 2) {
            const std::string value(args[i + 1]);
            if (args[i] == "--start")
                start = value;
            else if (args[i] == "--idle")
                idle = std::atof(value.c_str());
            else if (args[i] == "--launched-at")
                launchedAt = std::atof(value.c_str()) * 1e-9;
            else {
                std::fprintf(stderr, "%s\n", kUsage);
                return 2;
            }
        }
        return run(fs::path(args[1]), start, idle, launchedAt);
    }
    std::fprintf(stderr, "%s\n", kUsage);
    return 2;
}
