/*
 * Draws the engine's current frame into memory and turns it into RGB bytes or a PNG file. A
 * screenshot asks the engine's screen capture for an image and passes it to writePng;
 * SdlScreenCapture supplies such images from an OffscreenRenderer that it keeps between calls of
 * the same size. Both the renderer's constructor and writePng start the drawing libraries first.
 * Failures to set up the renderer travel as exceptions up to capture, while PNG writing reports
 * them through its result and `problem`.
 */
#include "platform/sdl/offscreen.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "platform/engine.hpp"
#include "platform/sdl/heap.hpp"

namespace vexa::sdl {

// The static is filled by the first call alone, so a failed start is remembered and later calls
// repeat its reason without trying again.
bool startDrawingLibraries(std::string& problem) {
    static const std::string failure = [] {
        keepLargeBuffersOffTheHeap();
        // SVG needs no IMG_Init.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            return std::string("SDL_image cannot read PNG files: ") + IMG_GetError();
        if (!TTF_WasInit() && TTF_Init() != 0)
            return std::string("SDL_ttf does not start: ") + TTF_GetError();
        return std::string();
    }();
    problem = failure;
    return failure.empty();
}

OffscreenRenderer::OffscreenRenderer(int width, int height, const PainterOptions& options, Log& log)
    : width_(width), height_(height) {
    std::string problem;
    if (!startDrawingLibraries(problem)) throw std::runtime_error(problem);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make an off-screen surface: ") +
                                 SDL_GetError());
    // The software renderer draws straight into the surface's memory, so the surface has to
    // outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // A constructor that throws gets no destructor call, so the surface is freed by hand.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    painter_ = std::make_unique<Painter>(renderer_, options, log);
}

OffscreenRenderer::~OffscreenRenderer() {
    painter_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::draw(Engine& engine) {
    const Size2 design = engine.catalog().design;
    list_.build(engine, draw::Letterbox::fit(design.width, design.height, width_, height_));
    painter_->paint(list_);
    painter_->prefetch(list_, 0);  // keeps the pictures the next frame may show
    // SDL may queue drawing commands; presenting carries them out, so that pixels() finds them in
    // the surface.
    SDL_RenderPresent(renderer_);
}

// Rows are packed without padding: 1080 x 1920 gives 6,220,800 bytes. The surface's own row length
// is its pitch.
RgbImage OffscreenRenderer::pixels() const {
    RgbImage image{width_, height_, {}};
    image.pixels.resize(std::size_t(width_) * std::size_t(height_) * 3);
    SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGB24, image.pixels.data(), width_ * 3);
    return image;
}

RgbImage SdlScreenCapture::capture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    try {
        if (!renderer_ || renderer_->width() != width || renderer_->height() != height) {
            // Freed first, so two sizes are not held at once; if the new one throws, the next
            // capture starts afresh.
            renderer_.reset();
            renderer_ = std::make_unique<OffscreenRenderer>(width, height, options_, log_);
        }
        renderer_->draw(Engine::current());
        return renderer_->pixels();
    } catch (const std::exception& e) {
        log_.error(std::string("screen capture: ") + e.what());
        return BlankCapture().capture(width, height);
    }
}

bool writePng(const RgbImage& image, const std::filesystem::path& file, std::string& problem) {
    // A separate string, because startDrawingLibraries overwrites its argument even on success.
    std::string why;
    if (!startDrawingLibraries(why)) {
        problem = why;
        return false;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 3) {
        problem = "no picture to write";
        return false;
    }
    // The surface borrows the image's bytes without copying them, hence the size check above;
    // saving only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 24,
        image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        problem = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) problem = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

ScreenshotWriter pngScreenshotWriter() {
    return [](Engine& engine, const std::filesystem::path& file, std::string& problem) {
        // The folder's error is not reported here; if the file cannot be written, writePng gives
        // the reason.
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        const RgbImage image = engine.screenCapture().capture(engine.platform().screenWidth,
                                                              engine.platform().screenHeight);
        return writePng(image, file, problem);
    };
}

}  // namespace vexa::sdl
