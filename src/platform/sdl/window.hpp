#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/draw/draw_list.hpp"
#include "platform/sdl/audio.hpp"
#include "platform/sdl/input.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/sdl/window_mode.hpp"

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Renderer SDL_Renderer;
typedef union SDL_Event SDL_Event;

namespace vexa {
class Engine;
}

namespace vexa::sdl {

// Whether SDL can open windows here. SDL falls back to drivers that show nothing when there
// is no display; those count as none unless SDL_VIDEODRIVER asks for them (as the tests do).
bool displayAvailable(std::string& why);

struct WindowOptions {
    PainterOptions painter;
    std::string title = "Vexa";
    int width = 0;  // 0: the design screen scaled to fit the display
    int height = 0;
    bool fullscreen = false;
    bool vsync = true;
    // Without vsync, sleep so as to draw no more than 60 frames a second.
    bool limitFrameRate = true;
};

// The game in a window: a portrait window showing the design screen scaled to fit, with
// black bars where the window's shape differs. Each turn of the loop handles the window's
// events, runs the engine's frame, follows its sounds, draws and presents, then decodes a
// picture that the next frames may need.
class WindowFrontEnd {
public:
    // Null, with the reason, when no window can be opened. Fills the engine's platform facts
    // (screen size, language).
    static std::unique_ptr<WindowFrontEnd> open(Engine& engine, const WindowOptions& options,
                                                std::string& problem);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // One turn; false once the game should end.
    bool frame();
    // Draws and presents the current state without running a frame.
    void present();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t windowId() const;
    const draw::Letterbox& letterbox() const { return box_; }
    const draw::DrawList& list() const { return list_; }
    Painter& painter() { return *painter_; }
    SdlAudio& audio() { return *audio_; }
    SdlInput& input() { return input_; }
    WindowMode& mode() { return mode_; }

private:
    WindowFrontEnd(Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
                   const WindowOptions& options);
    void measure();
    void handle(const SDL_Event& e);

    Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    bool limitFrameRate_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<SdlAudio> audio_;
    SdlInput input_;
    WindowMode mode_;
    draw::Letterbox box_;
    float pointScale_ = 1;
    draw::DrawList list_;
    std::uint64_t lastPresent_ = 0;
};

}  // namespace vexa::sdl
