/*
 * Tracks the window's windowed size and fullscreen state, and carries them to and from the
 * key-value store. WindowMode asks SDL for the size when it is made and again after size changes
 * in windowed mode, so remembered() can report that size even while fullscreen. The free functions
 * store such a value as plain integers, with flags as 0 or 1.
 */
#include "platform/sdl/window_mode.hpp"

#include <SDL.h>

namespace vexa::sdl {

namespace {
constexpr const char* kWidthKey = "windowWidth";
constexpr const char* kHeightKey = "windowHeight";
constexpr const char* kFullscreenKey = "windowFullscreen";
constexpr const char* kSpeakKey = "windowSpeak";
constexpr int kLargest = 16384;  // a stored size beyond any display is no size
}  // namespace

RememberedWindow readRememberedWindow(const KeyValueStore& store) {
    RememberedWindow w{store.getInt(kWidthKey), store.getInt(kHeightKey),
                       store.getInt(kFullscreenKey) != 0};
    // One bad side discards both: a stored 800 x 0 or 20000 x 600 becomes 0 x 0, while the
    // fullscreen flag is kept.
    if (w.width <= 0 || w.height <= 0 || w.width > kLargest || w.height > kLargest)
        w.width = w.height = 0;
    return w;
}

std::optional<std::string> writeRememberedWindow(KeyValueStore& store,
                                                 const RememberedWindow& window) {
    // One group, so a failed save cannot leave a new width beside an old height.
    return store.writeGroup([&](KeyValueStore& s) {
        s.setInt(kWidthKey, window.width);
        s.setInt(kHeightKey, window.height);
        s.setInt(kFullscreenKey, window.fullscreen ? 1 : 0);
    });
}

bool readSpeechSetting(const KeyValueStore& store) {
    return store.getInt(kSpeakKey) != 0;
}

std::optional<std::string> writeSpeechSetting(KeyValueStore& store, bool speak) {
    return store.writeGroup([&](KeyValueStore& s) { s.setInt(kSpeakKey, speak ? 1 : 0); });
}

WindowMode::WindowMode(SDL_Window* window) : window_(window) {
    // SDL minimises a fullscreen window that loses focus, which would send the game to the
    // background at every Alt+Tab.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_GetWindowSize(window_, &width_, &height_);
}

bool WindowMode::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowMode::toggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool WindowMode::handle(const SDL_Event& e) {
    // Key repeats are ignored, else holding F11 down would flip the mode back and forth.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        const SDL_Keycode key = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            toggleFullscreen();
            return true;
        }
    }
    // Fullscreen and minimised sizes are skipped, since they would overwrite the windowed size to
    // reopen with.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        !fullscreen() && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED))
        SDL_GetWindowSize(window_, &width_, &height_);
    return false;
}

RememberedWindow WindowMode::remembered() const {
    return {width_, height_, fullscreen()};
}

}  // namespace vexa::sdl
