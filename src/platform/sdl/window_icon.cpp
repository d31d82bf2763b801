#include "platform/sdl/window_icon.hpp"

#include <SDL.h>
#include "platform/asset_files.hpp"
#include "platform/log.hpp"
#include "platform/sdl/picture_decoder.hpp"

namespace vexa::sdl {

void setWindowIcon(SDL_Window* window, const std::filesystem::path& picturesDir, Log& log) {
    const auto file = findPictureFile(picturesDir, kAppIconPicture);
    if (!file) return;
    // Read as every other picture is, within the same limits, at a window icon's size.
    constexpr PixelSize kIconSize{256, 256};
    std::string problem;
    SDL_Surface* icon = decodePicture(*file, kIconSize, problem);
    if (!icon) {
        log.error("cannot read the app icon " + file->string() + ": " + problem);
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace vexa::sdl
