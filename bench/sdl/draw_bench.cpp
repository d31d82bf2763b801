// The desktop front end: drawing the play scene off screen, memory over a tour of every
// view, and the time from a tap to the presented frame that shows the view it leads to.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "bench_support.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/draw/pointer.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/window.hpp"
#include "screens/view_lookahead.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_table.hpp"

namespace vexa::bench {
namespace {

namespace fs = std::filesystem;

// A copy of the assets in which every picture of the play scene exists: each full-screen
// one a link to one 1080 x 1920 PNG (decoded once per name all the same), the rest to a
// small one. The bundled assets have no art yet.
class ArtAssets {
public:
    ArtAssets() {
        dir_ = fs::temp_directory_path() / ("vexa-bench-art-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "pictures");
        fs::create_directory_symlink(fs::path(VEXA_ASSETS_DIR) / "scenes", dir_ / "scenes");
        ok_ = writePicture(dir_ / "full.png", 1080, 1920) &&
              writePicture(dir_ / "small.png", 160, 160);
    }
    ~ArtAssets() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    bool ok() const { return ok_; }
    const fs::path& dir() const { return dir_; }

    // Links a picture for every image of the loaded scenes.
    void cover(Engine& engine) {
        auto visit = [&](auto& self, ObjectId id) -> void {
            const SceneObject* o = engine.find(id);
            if (!o) return;
            if (o->image && !o->image->picture.empty()) {
                const fs::path link = dir_ / "pictures" / (o->image->picture + ".png");
                std::error_code ec;
                if (!fs::exists(link, ec))
                    fs::create_symlink(
                        o->size.width >= 1000 ? dir_ / "full.png" : dir_ / "small.png", link, ec);
            }
            for (ObjectId child : o->children())
                self(self, child);
        };
        for (ObjectId root : engine.roots())
            visit(visit, root);
    }

private:
    // Smooth bands with some fine detail, so that decoding costs about what real art does.
    static bool writePicture(const fs::path& file, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!s) return false;
        auto* px = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Uint8* p = px + y * s->pitch + x * 4;
                p[0] = Uint8(x * 255 / w);
                p[1] = Uint8(y * 255 / h);
                p[2] = Uint8((x ^ y) & 0x3f);
                p[3] = 255;
            }
        const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

    fs::path dir_;
    bool ok_ = false;
};

bool startPlayScene(Engine& engine, benchmark::State& state) {
    std::string problem;
    if (!sdl::startDrawingLibraries(problem)) {
        state.SkipWithError(problem.c_str());
        return false;
    }
    if (!engine.boot() || !engine.loadScene("vexaroom1")) {
        state.SkipWithError("the play scene does not load");
        return false;
    }
    engine.runSeconds(3);
    // A new game opens on windows (the story, how to play); close them as the player does,
    // until view 1's right arrow is what a tap on it reaches.
    for (int i = 0; i < 8; ++i) {
        const SceneObject* top = engine.find(draw::pointerTargetAt(engine, {1000, 930}));
        if (!top || top->button) break;
        ObjectId close;
        for (ObjectId child : top->children())
            if (const SceneObject* c = engine.find(child); c && c->name == "Close") close = child;
        if (!engine.pressButton(close)) break;
        engine.runSeconds(3);
    }
    return true;
}

void show(Engine& engine, int view) {
    engine.call(*engine.findFirstActive<MovesVexa>(), stageOperationName(view));
}

long long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

constexpr double kMiB = 1024.0 * 1024.0;

void BM_DrawPlaySceneOffscreen(benchmark::State& state) {
    const bool art = state.range(0) != 0;
    ArtAssets assets;
    if (!assets.ok()) return state.SkipWithError("cannot write the test pictures");
    Engine engine(quietConfig());
    if (!startPlayScene(engine, state)) return;
    if (art) assets.cover(engine);
    sdl::PainterOptions options;
    options.assetsDir = art ? assets.dir() : fs::path(VEXA_ASSETS_DIR);
    sdl::OffscreenRenderer renderer(1080, 1920, options, engine.log());
    show(engine, 27);
    renderer.draw(engine);  // decodes what view 27 shows

    for (auto _ : state)
        renderer.draw(engine);
    state.counters["commands"] = double(renderer.list().commands().size());
    state.SetLabel(art ? "pictures" : "placeholders");
}
BENCHMARK(BM_DrawPlaySceneOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every view once, the way a player's taps show them: a frame per view, drawing it and
// decoding ahead what its buttons lead to, as the window does, within the budget that
// follows the screen.
void BM_VisitAllViewsMemory(benchmark::State& state) {
    ArtAssets assets;
    if (!assets.ok()) return state.SkipWithError("cannot write the test pictures");
    Engine engine(quietConfig());
    if (!startPlayScene(engine, state)) return;
    assets.cover(engine);
    engine.services().lookahead = lookAheadFromButtons;
    sdl::PainterOptions options;
    options.assetsDir = assets.dir();
    const long long before = residentBytes();
    std::size_t mostHeld = 0;
    sdl::OffscreenRenderer renderer(1080, 1920, options, engine.log());
    sdl::PictureCache& cache = renderer.painter().pictures();
    for (auto _ : state) {
        for (int view = 1; view <= kViewCount; ++view) {
            show(engine, view);
            engine.runFrame();
            renderer.draw(engine);
            renderer.painter().prefetch(renderer.list(), 8);
            cache.finishAhead();
            mostHeld = std::max(mostHeld, cache.bytes());
        }
    }
    state.counters["resident_mb"] = double(residentBytes()) / kMiB;
    state.counters["grown_mb"] = double(residentBytes() - before) / kMiB;
    state.counters["held_mb"] = double(cache.bytes()) / kMiB;
    state.counters["most_held_mb"] = double(mostHeld) / kMiB;
    state.counters["budget_mb"] = double(cache.budget()) / kMiB;
    state.counters["decodes"] = double(cache.decodes());
    state.counters["all_decoded_mb"] = double(kViewCount) * 1080 * 1920 * 4 / kMiB;
}
BENCHMARK(BM_VisitAllViewsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A click on view 2's right arrow, then on view 3's left arrow, each pushed as a mouse
// event and followed by one turn of the window's loop: events, the engine's frame, drawing
// and presenting at 1080 x 1920 on the dummy video driver's software renderer.
void BM_TapToPresentedFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ArtAssets assets;
    if (!assets.ok()) return state.SkipWithError("cannot write the test pictures");
    Engine engine(quietConfig());
    if (!startPlayScene(engine, state)) return;
    assets.cover(engine);
    engine.services().lookahead = lookAheadFromButtons;
    sdl::WindowOptions options;
    options.width = 1080;
    options.height = 1920;
    options.limitFrameRate = false;
    options.painter.assetsDir = assets.dir();
    std::string problem;
    auto window = sdl::WindowFrontEnd::open(engine, options, problem);
    if (!window) return state.SkipWithError(problem.c_str());
    show(engine, 2);
    for (int i = 0; i < 10; ++i)
        window->frame();  // the views its buttons lead to decoded ahead

    auto* moves = engine.findFirstActive<MovesVexa>();
    int wrong = 0;
    bool right = true;
    sdl::PictureCache& cache = window->painter().pictures();
    for (auto _ : state) {
        state.PauseTiming();
        cache.finishAhead();  // the player's reading time
        state.ResumeTiming();
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = window->windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = right ? 1000 : 75;  // the arrows at the sides, at mid-height
        e.button.y = 930;
        SDL_PushEvent(&e);
        const std::uint64_t presents = window->presentCount();
        for (int turn = 0; turn < 2 && window->presentCount() == presents; ++turn)
            window->frame();
        if (moves->PanelRooms->localPosition.x != viewPosition(right ? 3 : 2).x) ++wrong;
        right = !right;
    }
    if (wrong) state.SkipWithError("a tap did not show the view its arrow leads to");
    state.counters["decodes"] = double(cache.decodes());
    state.counters["decodes_in_frame"] = double(cache.decodesInFrame());
}
BENCHMARK(BM_TapToPresentedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa::bench
