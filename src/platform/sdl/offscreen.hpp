#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/draw/draw_list.hpp"
#include "platform/screen_share.hpp"
#include "platform/script/play_script.hpp"
#include "platform/sdl/painter.hpp"

typedef struct SDL_Surface SDL_Surface;

namespace vexa {
class Engine;
}

namespace vexa::sdl {

// Opens SDL_image and SDL_ttf for the process on first use (no display needed); false, with
// the reason, when they cannot start.
bool startDrawingLibraries(std::string& problem);

// SDL's software renderer on a surface of its own: the window's drawing, without a window.
class OffscreenRenderer {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    OffscreenRenderer(int width, int height, const PainterOptions& options, Log& log);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Builds the engine's frame for this size and draws it.
    void draw(Engine& engine);
    RgbImage pixels() const;
    SDL_Renderer* renderer() const { return renderer_; }
    Painter& painter() { return *painter_; }
    const draw::DrawList& list() const { return list_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    draw::DrawList list_;
};

// The screen capture of the SDL front ends: draws the current frame off screen at the size
// asked for (the window's) and hands back its pixels.
class SdlScreenCapture final : public ScreenCapture {
public:
    SdlScreenCapture(PainterOptions options, Log& log) : options_(std::move(options)), log_(log) {}
    RgbImage capture(int width, int height) override;
    // Its pictures are read again from their files (they changed on disk).
    void forgetPictures() {
        if (renderer_) renderer_->painter().pictures().forgetAll();
    }

private:
    PainterOptions options_;
    Log& log_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

// false, with the reason, when the file cannot be written.
bool writePng(const RgbImage& image, const std::filesystem::path& file, std::string& problem);

// The play scripts' `screenshot FILE.png`: the engine's screen capture at the screen's size,
// written as PNG (making the file's folder if needed).
ScreenshotWriter pngScreenshotWriter();

}  // namespace vexa::sdl
