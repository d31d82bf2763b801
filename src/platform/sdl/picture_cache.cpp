#include "platform/sdl/picture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/asset_files.hpp"
#include "platform/log.hpp"

namespace vexa::sdl {

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path picturesDir, Log& log,
                           std::size_t budgetBytes)
    : renderer_(renderer), dir_(std::move(picturesDir)), log_(log), budget_(budgetBytes) {}

PictureCache::~PictureCache() {
    for (auto& [name, entry] : entries_)
        SDL_DestroyTexture(entry.picture.texture);
}

const PictureCache::Picture* PictureCache::get(std::string_view name) {
    auto it = entries_.find(name);
    Entry* entry = it != entries_.end() ? &it->second : decode(name);
    if (!entry) return nullptr;
    entry->used = frame_;
    return &entry->picture;
}

bool PictureCache::prefetch(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        it->second.used = frame_;
        return false;
    }
    if (missing_.find(name) != missing_.end()) return false;
    // The size is known only after decoding; a full-screen picture is the usual case.
    Entry* entry = decode(name);
    if (!entry) return false;
    entry->used = frame_;
    if (bytes_ > budget_) {
        // No room after all: give the bytes back rather than push out what is on screen.
        drop(entries_.find(name));
        return false;
    }
    return true;
}

PictureCache::Entry* PictureCache::decode(std::string_view name) {
    if (missing_.find(name) != missing_.end()) return nullptr;
    const std::optional<std::filesystem::path> file = findPictureFile(dir_, name);
    if (!file) {
        missing_.emplace(name);
        log_.error("picture \"" + std::string(name) + "\" not found (" +
                   (dir_ / std::string(name)).string() +
                   ".png or .svg): drawn as a labelled placeholder");
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file->c_str());
    if (!surface) {
        missing_.emplace(name);
        log_.error("picture " + file->string() + " cannot be read: " + IMG_GetError() +
                   ": drawn as a labelled placeholder");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        missing_.emplace(name);
        log_.error("picture \"" + std::string(name) +
                   "\" cannot be made a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++decodes_;
    const std::size_t size = std::size_t(w) * std::size_t(h) * 4;
    makeRoom(size);
    Entry& entry = entries_[std::string(name)];
    entry.picture = {texture, w, h};
    entry.bytes = size;
    entry.used = frame_;
    bytes_ += size;
    return &entry;
}

bool PictureCache::makeRoom(std::size_t incoming) {
    while (bytes_ + incoming > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.used < frame_ &&
                (oldest == entries_.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == entries_.end()) return false;
        drop(oldest);
    }
    return true;
}

void PictureCache::drop(Map::iterator it) {
    SDL_DestroyTexture(it->second.picture.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void PictureCache::forgetAll() {
    for (auto& [name, entry] : entries_)
        SDL_DestroyTexture(entry.picture.texture);
    entries_.clear();
    missing_.clear();
    bytes_ = 0;
}

void PictureCache::trim() {
    for (auto it = entries_.begin(); it != entries_.end();)
        if (it->second.used < frame_) {
            SDL_DestroyTexture(it->second.picture.texture);
            bytes_ -= it->second.bytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
}

}  // namespace vexa::sdl
