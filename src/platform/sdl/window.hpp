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
typedef struct SDL_Texture SDL_Texture;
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
    // Pace the loop as a player's device would: no more than 60 frames a second, and while
    // nothing moves, sleep until input or the next change the engine has due. Tests and
    // benchmarks turn it off to run frames back to back.
    bool limitFrameRate = true;
};

// The game in a window: a portrait window showing the design screen scaled to fit, with
// black bars where the window's shape differs. Each turn of the loop runs the engine's
// frame, hands it the window's events, follows its sounds, draws and presents the frame if
// it differs from the one on screen, then decodes a picture that the next frames may need.
// A still screen costs nothing but the wait for the next tap or the next due change.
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
    // Frames presented since the window opened, and when the last one was
    // (SDL_GetPerformanceCounter).
    std::uint64_t presentCount() const { return presents_; }
    std::uint64_t lastPresentAt() const { return lastPresentAt_; }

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
    // The events since the last turn, the one that woke the loop first; true when one
    // reached the game (a decoded picture's wake does not).
    bool handleEvents();
    // Draws again what lies in `area` (window pixels) and presents.
    void draw(const draw::Rect& area);
    SDL_Texture* canvas();
    // Until the next frame is due: a frame's pacing while something moves, else until input
    // or the engine's next change.
    void rest(bool moving);

    Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    bool software_ = false;
    bool limitFrameRate_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<SdlAudio> audio_;
    SdlInput input_;
    WindowMode mode_;
    draw::Letterbox box_;
    float pointScale_ = 1;
    draw::DrawList list_;  // as last presented
    draw::DrawList next_;
    bool repaint_ = true;            // the window's contents were lost or resized
    SDL_Texture* canvas_ = nullptr;  // the frame as presented, when not drawn on the window
    int canvasW_ = 0;
    int canvasH_ = 0;
    std::uint64_t presents_ = 0;
    std::uint64_t lastPresentAt_ = 0;
    std::uint64_t lastTurn_ = 0;
    std::unique_ptr<SDL_Event> waking_;  // the event that ended the last rest
    bool woken_ = false;
};

}  // namespace vexa::sdl
