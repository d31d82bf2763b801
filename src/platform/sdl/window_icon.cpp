#include "platform/sdl/window_icon.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/asset_files.hpp"
#include "platform/log.hpp"

namespace vexa::sdl {

void setWindowIcon(SDL_Window* window, const std::filesystem::path& picturesDir, Log& log) {
    const auto file = findPictureFile(picturesDir, kAppIconPicture);
    if (!file) return;
    SDL_Surface* icon = IMG_Load(file->c_str());
    if (!icon) {
        log.error("cannot read the app icon " + file->string() + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace vexa::sdl
