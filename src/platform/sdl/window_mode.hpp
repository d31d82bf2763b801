#pragma once

#include <optional>
#include <string>

#include "platform/store/key_value_store.hpp"

typedef struct SDL_Window SDL_Window;
typedef union SDL_Event SDL_Event;

namespace vexa::sdl {

// What the window keeps between runs: its size in windowed mode (points) and whether it
// was fullscreen. 0 x 0: never stored, the window fits the display.
struct RememberedWindow {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    friend bool operator==(const RememberedWindow&, const RememberedWindow&) = default;
};

// The player's settings in the store, beside the saved game.
RememberedWindow readRememberedWindow(const KeyValueStore& store);
// Nothing on success, else why the store kept nothing.
std::optional<std::string> writeRememberedWindow(KeyValueStore& store,
                                                 const RememberedWindow& window);

// Whether the window speaks (--speak, --no-speak), kept beside its size for the next run.
bool readSpeechSetting(const KeyValueStore& store);
std::optional<std::string> writeSpeechSetting(KeyValueStore& store, bool speak);

// F11 or Alt+Enter toggles fullscreen (the desktop's size, no mode change); the windowed
// size is followed so that it is what the next run opens with, even when this run ends
// fullscreen.
class WindowMode {
public:
    explicit WindowMode(SDL_Window* window);

    // True when the event was a fullscreen key, which then goes no further.
    bool handle(const SDL_Event& event);
    void toggleFullscreen();
    bool fullscreen() const;
    RememberedWindow remembered() const;

private:
    SDL_Window* window_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace vexa::sdl
