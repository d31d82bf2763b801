#include "platform/sdl/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/engine.hpp"
#include "platform/sdl/offscreen.hpp"

namespace vexa::sdl {

namespace {

constexpr std::uint64_t kFrameMs = 16;  // pacing when the renderer does not wait for vsync
// Pictures asked for ahead in one turn; the budget bounds what they take.
constexpr int kAheadPerFrame = 8;
// The longest sleep of a still screen with nothing due: a minute, woken early by any event.
constexpr std::uint64_t kWaitForInput = 60'000;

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

// Whether the renderer draws through an OpenGL that the CPU rasterises (Mesa's llvmpipe
// and its kin, as under Xvfb): there every present costs a full-window pass on several
// threads, where SDL's own software renderer redraws only what changed.
bool openGlOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(cpu) != std::string_view::npos) return true;
    return false;
}

// A Linux without a GPU's render node can only rasterise OpenGL on the CPU; asking OpenGL
// to find out would map its tens of megabytes of code for good.
bool noGpu() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return false;
    return true;
}

// An accelerated renderer where there is one worth its cost, else SDL's software one
// drawing the window's own pixels, not through OpenGL again.
SDL_Renderer* makeRenderer(SDL_Window*& window, bool vsync,
                           const std::function<SDL_Window*()>& makeWindow) {
    SDL_Renderer* renderer = nullptr;
    if (!noGpu()) {
        const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (renderer && openGlOnTheCpu(renderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            // A window of its own, as the one that held OpenGL may not take a plain surface.
            SDL_DestroyWindow(window);
            window = nullptr;
        }
    }
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!window) window = makeWindow();
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

// The event a picture decoded ahead sends; (Uint32)-1 when SDL has none to spare.
Uint32 decodedEvent() {
    static const Uint32 decoded = SDL_RegisterEvents(1);
    return decoded;
}

// A picture decoded ahead wakes the loop, which takes it while the screen stays still.
PainterOptions wakingOnDecodes(PainterOptions options) {
    if (decodedEvent() != Uint32(-1))
        options.pictureDecoded = [] {
            SDL_Event e{};
            e.type = decodedEvent();
            SDL_PushEvent(&e);
        };
    // A long decode keeps taking in the system's events (they wait in SDL's queue), so the
    // desktop never finds the window not responding.
    options.whileWaiting = [] { SDL_PumpEvents(); };
    return options;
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
    auto makeWindow = [&] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    };
    SDL_Window* window = makeWindow();
    if (!window) {
        problem = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = makeRenderer(window, options.vsync, makeWindow);
    if (!renderer) {
        problem = std::string("cannot draw in the window: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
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
      painter_(std::make_unique<Painter>(renderer, wakingOnDecodes(options.painter), engine.log())),
      audio_(std::make_unique<SdlAudio>(options.painter.assetsDir / "sounds", engine.log())),
      input_(engine),
      mode_(window),
      waking_(std::make_unique<SDL_Event>()) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language)
            engine.platform().language =
                languageFromTag(std::string(locales[0].language) + '-' +
                                (locales[0].country ? locales[0].country : ""));
        SDL_free(locales);
    }
    engine.platform().platform = RuntimePlatform::Desktop;
    measure();
}

WindowFrontEnd::~WindowFrontEnd() {
    if (canvas_) SDL_DestroyTexture(canvas_);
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
    if (e.type == SDL_WINDOWEVENT) {
        // Shown again, exposed or resized: what the window held may be gone.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measure();
        repaint_ = true;
    }
    if (mode_.handle(e)) return;
    input_.handle(e, box_, pointScale_);
}

void WindowFrontEnd::draw(const draw::Rect& area) {
    // A software renderer's target is the window's own surface, which keeps what was drawn.
    SDL_Texture* canvas = software_ ? nullptr : this->canvas();
    const draw::Rect* changed = repaint_ ? nullptr : &area;
    if (software_) {
        painter_->paint(list_, changed);
    } else if (canvas && SDL_SetRenderTarget(renderer_, canvas) == 0) {
        painter_->paint(list_, changed);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas, nullptr, nullptr);
    } else {
        painter_->paint(list_);
    }
    SDL_RenderPresent(renderer_);
    lastPresentAt_ = SDL_GetPerformanceCounter();
    ++presents_;
    repaint_ = false;
}

// What an accelerated window shows after a present is not to be relied on: the frame is
// kept in a texture of its own, so that only what changed is drawn again.
SDL_Texture* WindowFrontEnd::canvas() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (canvas_ && (canvasW_ != w || canvasH_ != h)) {
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
        repaint_ = true;
    }
    if (!canvas_ && SDL_RenderTargetSupported(renderer_) && w > 0 && h > 0) {
        canvas_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        canvasW_ = w;
        canvasH_ = h;
        repaint_ = true;
    }
    return canvas_;
}

void WindowFrontEnd::present() {
    list_.build(engine_, box_);
    repaint_ = true;
    draw(box_.screen());
    painter_->prefetch(list_, kAheadPerFrame);
}

bool WindowFrontEnd::handleEvents() {
    bool heard = false;
    auto take = [&](const SDL_Event& e) {
        handle(e);
        heard = heard || e.type != decodedEvent();
    };
    if (woken_) {
        woken_ = false;
        take(*waking_);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        take(e);
    return heard;
}

bool WindowFrontEnd::frame() {
    // The frame's clock moves before input is handed on: after the loop slept, a tap counts
    // from when it came, so that what it starts (delayed calls, slides) runs from then and
    // not all at once from the frame before the sleep.
    engine_.runFrame();
    const bool heard = handleEvents();
    if (engine_.platform().quitRequested) return false;
    audio_->follow(engine_);
    if (input_.minimised()) {
        // Nothing is seen: idle rather than spin. (SDL_WaitEventTimeout with no event to
        // fill stops later pushed events from arriving in SDL 2.26.)
        SDL_Delay(50);
        return !engine_.platform().quitRequested;
    }
    next_.build(engine_, box_);
    const std::optional<draw::Rect> area =
        repaint_ ? std::optional<draw::Rect>(box_.screen()) : next_.changedArea(list_);
    const bool changed = area.has_value();
    if (changed) {
        std::swap(list_, next_);
        draw(*area);
    }
    painter_->prefetch(changed ? list_ : next_, kAheadPerFrame);
    // Input may start what only the next frame's steps show (the back key's dialog).
    if (limitFrameRate_) rest(changed || heard);
    return !engine_.platform().quitRequested;
}

void WindowFrontEnd::rest(bool moving) {
    const double now = engine_.time();
    const double due = engine_.nextChangeDue();
    const std::uint64_t ticks = SDL_GetTicks64();
    std::uint64_t wait = 0;
    if (moving || due <= now + kFrameMs / 1000.0) {
        // A presented frame has already waited for vsync.
        if (!(vsync_ && moving) && lastTurn_ && ticks - lastTurn_ < kFrameMs)
            wait = kFrameMs - (ticks - lastTurn_);
    } else if (due == kNeverDue) {
        wait = kWaitForInput;
    } else {
        // Just past the due time, so that the frame that wakes is the one it falls in.
        wait = std::uint64_t(std::ceil((due - now) * 1000.0)) + 1;
    }
    // What wakes the loop waits for the next frame, whose clock will have caught up.
    if (wait > 0 && SDL_WaitEventTimeout(waking_.get(), int(std::min(wait, kWaitForInput))) == 1)
        woken_ = true;
    lastTurn_ = SDL_GetTicks64();
}

}  // namespace vexa::sdl
