#pragma once

#include <filesystem>

typedef struct SDL_Window SDL_Window;

namespace vexa {
class Log;
}

namespace vexa::sdl {

// The picture that stands for the app: the window's icon, and the installed icon.
inline constexpr const char* kAppIconPicture = "app_icon";

// Gives the window the app icon from `picturesDir` when there is one; a missing icon
// leaves the window manager's default, one that cannot be read is a log line.
void setWindowIcon(SDL_Window* window, const std::filesystem::path& picturesDir, Log& log);

}  // namespace vexa::sdl
