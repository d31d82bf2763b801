#pragma once

#include <cstdint>

#include "platform/draw/letterbox.hpp"
#include "platform/draw/pointer.hpp"

typedef union SDL_Event SDL_Event;

namespace vexa {
class Engine;
}

namespace vexa::sdl {

// Hands SDL's events to the game: a click or a touch is a tap (or grabs a slider), Escape
// and the Android back key are the back key, being minimised or hidden sends the game to
// the background (losing focus does not) and coming back brings it to the foreground,
// closing quits.
class SdlInput {
public:
    explicit SdlInput(Engine& engine) : engine_(engine), pointer_(engine) {}

    // `box` maps the renderer's pixels; mouse positions come in window points, which
    // `pointScale` turns into those pixels (they differ on high-density screens).
    void handle(const SDL_Event& event, const draw::Letterbox& box, float pointScale);
    bool inBackground() const { return background_; }
    bool minimised() const { return minimised_; }

private:
    void toBackground(bool away);

    Engine& engine_;
    draw::Pointer pointer_;
    std::int64_t finger_ = -1;
    bool background_ = false;
    bool minimised_ = false;
    bool shown_ = false;
};

}  // namespace vexa::sdl
