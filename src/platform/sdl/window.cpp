#include "platform/sdl/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/engine.hpp"
#include "platform/sdl/offscreen.hpp"

namespace vexa::sdl {

namespace {

constexpr std::uint64_t kFrameMs = 16;  // pacing when the renderer does not wait for vsync

void setHints() {
    // The back key of Android arrives as a key rather than ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A click on an unfocused window is a tap as well, not only a focus change.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool startVideo(std::string& why) {
    setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("SDL video does not start: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        why = "no display (SDL found only its " + std::string(name) + " video driver)";
        return false;
    }
    return true;
}

SystemLanguage languageOf(std::string_view language, std::string_view country) {
    if (language == "en") return SystemLanguage::English;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "zh")
        return country == "TW" || country == "HK" || country == "MO"
                   ? SystemLanguage::ChineseTraditional
                   : SystemLanguage::ChineseSimplified;
    return SystemLanguage::Other;
}

}  // namespace

bool displayAvailable(std::string& why) {
    if (!startVideo(why)) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return true;
}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::open(Engine& engine, const WindowOptions& options,
                                                     std::string& problem) {
    if (!startDrawingLibraries(problem)) return nullptr;
    if (!startVideo(problem)) return nullptr;
    const Size2 design = engine.catalog().design;
    int width = options.width;
    int height = options.height;
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, int(design.width), int(design.height)};
        SDL_GetDisplayUsableBounds(0, &usable);
        // Portrait at the design's shape, as tall as the desktop allows and no taller than
        // the design.
        const float fit = std::min({1.0f, float(usable.h) * 0.92f / design.height,
                                    float(usable.w) * 0.92f / design.width});
        width = std::max(1, int(design.width * fit));
        height = std::max(1, int(design.height * fit));
    }
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
            (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) {
        problem = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        problem = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    engine.log().info(std::string("window ") + std::to_string(width) + " x " +
                      std::to_string(height) + ", " + SDL_GetCurrentVideoDriver() + " video, " +
                      (info.name ? info.name : "?") + " renderer");
    return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(engine, window, renderer, options));
}

WindowFrontEnd::WindowFrontEnd(Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
                               const WindowOptions& options)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      vsync_(false),
      limitFrameRate_(options.limitFrameRate),
      painter_(std::make_unique<Painter>(renderer, options.painter, engine.log())),
      audio_(std::make_unique<SdlAudio>(options.painter.assetsDir / "sounds", engine.log())),
      input_(engine),
      mode_(window) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language)
            engine.platform().language =
                languageOf(locales[0].language, locales[0].country ? locales[0].country : "");
        SDL_free(locales);
    }
    engine.platform().platform = RuntimePlatform::Desktop;
    measure();
}

WindowFrontEnd::~WindowFrontEnd() {
    audio_.reset();
    painter_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::uint32_t WindowFrontEnd::windowId() const {
    return SDL_GetWindowID(window_);
}

void WindowFrontEnd::measure() {
    int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const Size2 design = engine_.catalog().design;
    box_ = draw::Letterbox::fit(design.width, design.height, pixelsW, pixelsH);
    pointScale_ = pointsW > 0 ? float(pixelsW) / float(pointsW) : 1.0f;
    // The game's screen captures come out at the window's size.
    engine_.platform().screenWidth = pixelsW;
    engine_.platform().screenHeight = pixelsH;
}

void WindowFrontEnd::handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measure();
    if (mode_.handle(e)) return;
    input_.handle(e, box_, pointScale_);
}

void WindowFrontEnd::present() {
    list_.build(engine_, box_);
    painter_->paint(list_);
    SDL_RenderPresent(renderer_);
    painter_->prefetch(list_, 1);
}

bool WindowFrontEnd::frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    if (engine_.platform().quitRequested) return false;
    engine_.runFrame();
    audio_->follow(engine_);
    if (input_.minimised()) {
        // Nothing is seen: idle rather than spin. (SDL_WaitEventTimeout with no event to
        // fill stops later pushed events from arriving in SDL 2.26.)
        SDL_Delay(50);
        return !engine_.platform().quitRequested;
    }
    present();
    if (!vsync_ && limitFrameRate_) {
        const std::uint64_t now = SDL_GetTicks64();
        if (lastPresent_ && now - lastPresent_ < kFrameMs)
            SDL_Delay(Uint32(kFrameMs - (now - lastPresent_)));
        lastPresent_ = SDL_GetTicks64();
    }
    return !engine_.platform().quitRequested;
}

}  // namespace vexa::sdl
