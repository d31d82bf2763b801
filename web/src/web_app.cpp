#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "draw_buffer.hpp"
#include "game_components.hpp"
#include "game_script_verbs.hpp"
#include "page.hpp"
#include "page_script.hpp"
#include "platform/ads/ad_placeholders.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/draw/letterbox.hpp"
#include "platform/draw/pointer.hpp"
#include "platform/engine.hpp"
#include "platform/script/play_script.hpp"
#include "platform/store/failing_store.hpp"
#include "platform/store/memory_store.hpp"
#include "screens/game_hooks.hpp"
#include "state/vexa_flag_manager.hpp"
#include "web_access.hpp"
#include "web_audio.hpp"
#include "web_services.hpp"

// The game in the page: the page's loop calls in here each animation frame, and with every
// tap, key and change of visibility. One game lives in a page; a script run replaces it.
namespace {

using namespace vexa;

constexpr const char* kAssets = "/assets";

// The page's animation clock: the time it passes with each frame.
class PageClock final : public Clock {
public:
    double advance() override { return now; }
    double now = 0;
};

struct Game {
    std::unique_ptr<Engine> engine;
    PageClock* clock = nullptr;
    std::unique_ptr<draw::Pointer> pointer;
    draw::Letterbox box;
    draw::DrawList list;
    web::DrawBuffer buffer{std::string(kAssets) + "/pictures"};
    web::WebAudio audio{std::string(kAssets) + "/sounds"};
    web::PageScript script;
    std::string scriptReport;                   // the last report handed to the page
    std::unique_ptr<web::AccessMirror> access;  // declared last: gone before the engine
};

std::unique_ptr<Game> gGame;

EngineConfig baseConfig() {
    EngineConfig config;
    config.assetsDir = kAssets;
    lendGameHooks(config.services);
    return config;
}

}  // namespace

extern "C" {

// Starts the game for play: the page's clock, the browser's store, its language.
EMSCRIPTEN_KEEPALIVE int vexa_start(const char* language, const char* scene) {
    gGame.reset();
    auto game = std::make_unique<Game>();
    EngineConfig config = baseConfig();
    auto clock = std::make_unique<PageClock>();
    game->clock = clock.get();
    config.clock = std::move(clock);
    config.services.addressOpener = [](const std::string& address) {
        web::page::openAddress(address);
    };
    config.services.shareSheet = std::make_unique<web::PageShareSheet>();
    config.services.screenCapture = std::make_unique<web::CanvasCapture>();
    config.store = web::browserStore();
    game->engine = std::make_unique<Engine>(std::move(config));
    Engine& engine = *game->engine;
    engine.platform().platform = RuntimePlatform::Web;
    engine.platform().language = languageFromTag(language);
    game->pointer = std::make_unique<draw::Pointer>(engine);
    game->access = std::make_unique<web::AccessMirror>(engine);
    gGame = std::move(game);
    const bool booted = engine.boot();
    if (booted && scene && *scene) engine.loadScene(scene);
    return booted ? 1 : 0;
}

// Plays a script as `vexa --headless --fresh --script` does, writing its report to stdout;
// returns the number of failures.
EMSCRIPTEN_KEEPALIVE int vexa_run_script(const char* file, const char* text) {
    gGame.reset();
    EngineConfig config = baseConfig();
    config.store = std::make_unique<FailingStore>(std::make_unique<MemoryStore>());
    Engine engine(std::move(config));
    engine.boot();
    engine.runFrame();
    const ScriptVerbs& verbs = gameScriptVerbs();
    const ScriptResult result = runScriptText(engine, text, file, std::cout, {&verbs, {}});
    std::cout.flush();
    return result.failed;
}

// The canvas's size in device pixels.
EMSCRIPTEN_KEEPALIVE void vexa_resize(int width, int height) {
    if (!gGame) return;
    const Size2 design = gGame->engine->catalog().design;
    gGame->box = draw::Letterbox::fit(design.width, design.height, width, height);
    gGame->engine->platform().screenWidth = width;
    gGame->engine->platform().screenHeight = height;
}

// One animation frame at `seconds` since the page started: the game's frame, its sounds,
// then the drawing handed to the page.
EMSCRIPTEN_KEEPALIVE void vexa_frame(double seconds) {
    if (!gGame) return;
    Game& g = *gGame;
    g.clock->now = seconds;
    g.engine->runFrame();
    g.audio.follow(*g.engine);
    g.list.build(*g.engine, g.box);
    g.buffer.fill(g.list);
    web::page::paint(g.buffer.data(), g.buffer.count(), g.buffer.upcoming());
    g.access->follow(g.box);
}

// phase 0 press, 1 move, 2 release; canvas device pixels.
EMSCRIPTEN_KEEPALIVE void vexa_pointer(int phase, float x, float y) {
    if (!gGame) return;
    Game& g = *gGame;
    if (phase == 0) {
        if (auto p = g.box.toDesign({x, y})) g.pointer->press(*p);
    } else if (phase == 1) {
        if (g.pointer->dragging()) g.pointer->move(g.box.toDesignAnywhere({x, y}));
    } else {
        g.pointer->release();
    }
}

EMSCRIPTEN_KEEPALIVE void vexa_back() {
    if (gGame) gGame->engine->pressBack();
}

// Another tab saved (the page's storage event), or this one comes back from sleep.
EMSCRIPTEN_KEEPALIVE void vexa_store_changed() {
    web::browserStoreChanged();
}

// The page hidden (another tab, the phone's home screen) or shown again.
EMSCRIPTEN_KEEPALIVE void vexa_visible(int visible) {
    if (gGame) gGame->engine->setPaused(!visible);
}

// For the page's tests: the scene, a flag, where an object's centre is drawn.
EMSCRIPTEN_KEEPALIVE const char* vexa_scene() {
    return gGame ? gGame->engine->currentScene().c_str() : "";
}

// The language of the texts the game shows, as a tag for the page: Simplified Chinese and
// the languages the game has no texts for read English.
EMSCRIPTEN_KEEPALIVE const char* vexa_language() {
    if (!gGame) return "en";
    switch (gGame->engine->platform().language) {
        case SystemLanguage::Japanese:
            return "ja";
        case SystemLanguage::Korean:
            return "ko";
        case SystemLanguage::ChineseTraditional:
            return "zh-Hant";
        default:
            return "en";
    }
}

// The player chose to quit (the quit confirmation's yes): the page leaves.
EMSCRIPTEN_KEEPALIVE int vexa_quit_requested() {
    return gGame && gGame->engine->platform().quitRequested ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vexa_paused() {
    return gGame && gGame->engine->platform().paused ? 1 : 0;
}

// Where the full-screen ad's close button is, in canvas pixels in `out`; false when no
// full-screen ad is up.
EMSCRIPTEN_KEEPALIVE int vexa_ad_close_at(float* out) {
    if (!gGame) return 0;
    for (const ads::AdPlaceholder& ad : ads::adPlaceholders()) {
        if (ad.kind != ads::AdPlaceholder::Kind::Interstitial) continue;
        const ads::AdRect& r = ad.closeButton;
        const draw::Rect at = gGame->box.toWindow({r.x + r.width / 2, r.y + r.height / 2, 0, 0});
        out[0] = at.x;
        out[1] = at.y;
        return 1;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE int vexa_flag(int index) {
    if (!gGame || !vexaFlagManager::Instance().valid()) return -1;
    const auto& flags = flagStore();
    return index >= 0 && std::size_t(index) < flags.size() ? int(flags[std::size_t(index)]) : -1;
}

// Calls an operation of the first active component of a class, as a script's `call` does
// (the benchmark walks the views with it); false when there is none.
EMSCRIPTEN_KEEPALIVE int vexa_call(const char* cls, const char* op) {
    if (!gGame) return 0;
    const ClassInfo* info = Registry::global().find(cls);
    Component* c = info ? gGame->engine->findFirstActive(*info) : nullptr;
    return c && gGame->engine->call(*c, op) ? 1 : 0;
}

// A play script played in this game step by step (web/test drives it): its number of steps,
// or -1 when a line is malformed (the report says which).
EMSCRIPTEN_KEEPALIVE int vexa_script_load(const char* file, const char* text) {
    if (!gGame) return -1;
    return gGame->script.load(*gGame->engine, text, file) ? gGame->script.steps() : -1;
}

EMSCRIPTEN_KEEPALIVE const char* vexa_script_verb(int step) {
    return gGame ? gGame->script.verb(step).c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int vexa_script_line(int step) {
    return gGame ? gGame->script.line(step) : 0;
}

// Plays one step in the game; the failures so far.
EMSCRIPTEN_KEEPALIVE int vexa_script_run(int step) {
    return gGame ? gGame->script.run(step) : 1;
}

EMSCRIPTEN_KEEPALIVE const char* vexa_script_report() {
    if (!gGame) return "";
    gGame->scriptReport = gGame->script.report();
    return gGame->scriptReport.c_str();
}

// The game's clock, in seconds: what a script's `wait` counts.
EMSCRIPTEN_KEEPALIVE double vexa_time() {
    return gGame ? gGame->engine->time() : 0;
}

// The object's centre in canvas pixels in `out`; false when it is not active.
EMSCRIPTEN_KEEPALIVE int vexa_where(const char* path, float* out) {
    if (!gGame) return 0;
    Engine& engine = *gGame->engine;
    const ObjectId id = engine.findByPath(path);
    if (id.empty() || !engine.activeInHierarchy(id)) return 0;
    const Vec3 at = engine.worldPosition(id);
    const Size2 design = engine.catalog().design;
    const draw::Rect r =
        gGame->box.toWindow({design.width / 2 + at.x, design.height / 2 - at.y, 0, 0});
    out[0] = r.x;
    out[1] = r.y;
    return 1;
}

}  // extern "C"

int main() {
    registerGameComponents(Registry::global());
    return 0;
}
