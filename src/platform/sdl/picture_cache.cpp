/*
 * Holds pictures as textures, decoded at about the size they are drawn, within a byte budget. A
 * name passes from its file through decoding, on the calling thread or on the decoder's, to
 * upload, which makes the texture and the entry; decodes asked for ahead wait in pending_ until
 * get, collect or finishAhead takes them. Entries carry the frame of their last use, and makeRoom
 * spares those of the current frame. A generation number tells results asked for before a change
 * of scale or a reload from current ones.
 */
#include "platform/sdl/picture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/asset_files.hpp"
#include "platform/log.hpp"
#include "platform/sdl/heap.hpp"

namespace vexa::sdl {

namespace {
// 8,294,400 bytes, at four bytes a pixel.
constexpr std::size_t kDesignScreenBytes = std::size_t(1080) * 1920 * 4;
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path picturesDir, Log& log,
                           std::size_t budgetBytes, std::function<void()> decoded)
    : renderer_(renderer),
      dir_(std::move(picturesDir)),
      log_(log),
      budget_(budgetBytes ? budgetBytes : kScreensHeld * kDesignScreenBytes),
      budgetFollowsScreen_(budgetBytes == 0),
      decoder_(std::move(decoded)) {
    finished_.reserve(16);
}

PictureCache::~PictureCache() {
    for (auto& [name, entry] : entries_)
        SDL_DestroyTexture(entry.picture.texture);
}

// A budget that follows the screen is refreshed on each call, but pictures are dropped only when
// the scale really changes, as they were decoded for the old one. A scale of zero or less is
// ignored.
void PictureCache::setScale(float scale, std::size_t screenBytes) {
    if (budgetFollowsScreen_) budget_ = std::max<std::size_t>(1, kScreensHeld * screenBytes);
    if (scale == scale_ || scale <= 0) return;
    scale_ = scale;
    // A decode already running may still deliver its result; the new number lets collect()
    // recognise and discard it.
    ++generation_;
    decoder_.cancelWaiting();
    pending_.clear();
    pendingBytes_ = 0;
    dropAll();
}

// Both outcomes are remembered, so the folder is searched, and a missing picture logged, once per
// name until forgetAll().
const std::filesystem::path* PictureCache::fileOf(std::string_view name) {
    if (auto it = files_.find(name); it != files_.end()) return &it->second;
    if (missing_.find(name) != missing_.end()) return nullptr;
    const std::optional<std::filesystem::path> file = findPictureFile(dir_, name);
    if (!file) {
        missing_.emplace(name);
        log_.error("picture \"" + std::string(name) + "\" not found (" +
                   (dir_ / std::string(name)).string() +
                   ".png or .svg): drawn as a labelled placeholder");
        return nullptr;
    }
    return &files_.emplace(std::string(name), *file).first->second;
}

// Returns a held picture, waits for one being decoded ahead, or decodes it now. Null means there
// is nothing to draw, and the painter shows a placeholder. The pointer is good only while the
// entry is held.
const PictureCache::Picture* PictureCache::get(std::string_view name, PixelSize drawn) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        it->second.used = frame_;
        return &it->second.picture;
    }
    if (missing_.find(name) != missing_.end()) return nullptr;
    PictureDecoder::Done done;
    if (auto it = pending_.find(name); it != pending_.end()) {
        // Taken off the pending list before waiting, so that if the wait fails, the repeated call
        // goes the direct way instead of looping.
        pendingBytes_ -= it->second;
        pending_.erase(it);
        if (!decoder_.await(name, generation_, done)) return get(name, drawn);
    } else {
        const std::filesystem::path* file = fileOf(name);
        if (!file) return nullptr;
        const PixelSize own = pictureFileSize(*file);
        const PixelSize want = drawn.width > 0 && drawn.height > 0 ? drawn : scaled(own, scale_);
        const PixelSize size = decodeSize(*file, own, want);
        if (slowToDecode(*file, own)) {
            // On the decoding thread, so that the window stays responsive meanwhile.
            decoder_.request(std::string(name), *file, size, generation_);
            // The name is not recorded as missing here, so a later call tries again.
            if (!decoder_.await(name, generation_, done)) return nullptr;
        } else {
            // Shaped like the decoder's result, so that both ways end in the same upload().
            done = {std::string(name), generation_, nullptr, {}, *file};
            done.surface = decodePicture(*file, size, done.problem);
        }
    }
    ++decodesInFrame_;
    Entry* entry = upload(done);
    return entry ? &entry->picture : nullptr;
}

// True only when a new decode was requested. Being held, already pending, not found or without
// room all give false.
bool PictureCache::prefetch(std::string_view name, PixelSize drawn) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        it->second.used = frame_;
        return false;
    }
    if (pending_.find(name) != pending_.end()) return false;
    const std::filesystem::path* file = fileOf(name);
    if (!file) return false;
    const PixelSize own = pictureFileSize(*file);
    const PixelSize size =
        decodeSize(*file, own, drawn.width > 0 && drawn.height > 0 ? drawn : scaled(own, scale_));
    // A size that cannot be told beforehand counts as a full screen, the usual case.
    const std::size_t bytes = size.width > 0
                                  ? std::size_t(size.width) * std::size_t(size.height) * 4
                                  : std::size_t(float(kDesignScreenBytes) * scale_ * scale_);
    // Bytes still being decoded count as well, so that several requests cannot together outgrow
    // the budget. An unknown size at scale 0.5 counts as a quarter of the design screen, 2,073,600
    // bytes.
    if (!makeRoom(pendingBytes_ + bytes)) return false;
    pending_.emplace(std::string(name), bytes);
    pendingBytes_ += bytes;
    decoder_.request(std::string(name), *file, size, generation_);
    return true;
}

void PictureCache::collect() {
    if (pending_.empty()) return;
    finished_.clear();
    decoder_.take(finished_);
    for (PictureDecoder::Done& done : finished_) {
        auto it = pending_.find(done.name);
        // Either the result predates the current generation or nobody waits for it any more. Its
        // surface belongs to this code now and has to be freed.
        if (done.generation != generation_ || it == pending_.end()) {
            if (done.surface) SDL_FreeSurface(done.surface);
            continue;
        }
        pendingBytes_ -= it->second;
        pending_.erase(it);
        if (Entry* entry = upload(done); entry && bytes_ > budget_) {
            // No room after all: give the bytes back rather than push out what is on screen.
            drop(entries_.find(done.name));
        }
    }
    finished_.clear();
}

// Blocks until each pending picture has been waited for. The name is copied because erasing the
// entry destroys its key.
void PictureCache::finishAhead() {
    while (!pending_.empty()) {
        const std::string name = pending_.begin()->first;
        PictureDecoder::Done done;
        pendingBytes_ -= pending_.begin()->second;
        pending_.erase(pending_.begin());
        if (!decoder_.await(name, generation_, done)) continue;
        if (Entry* entry = upload(done); entry && bytes_ > budget_) drop(entries_.find(name));
    }
}

// Takes over the decoded surface and frees it once the texture has its own copy of the pixels. On
// failure the name is recorded as missing, so get() does not read the file again at every frame.
PictureCache::Entry* PictureCache::upload(PictureDecoder::Done& done) {
    if (!done.surface) {
        missing_.emplace(done.name);
        log_.error("picture " + done.file.string() + " cannot be read: " + done.problem +
                   ": drawn as a labelled placeholder");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, done.surface);
    const int w = done.surface->w;
    const int h = done.surface->h;
    SDL_FreeSurface(done.surface);
    done.surface = nullptr;
    // The decode's buffers are freed by now; hand their pages back rather than keep them.
    releaseFreedMemory();
    if (!texture) {
        missing_.emplace(done.name);
        log_.error("picture \"" + done.name + "\" cannot be made a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++decodes_;
    const std::size_t size = std::size_t(w) * std::size_t(h) * 4;
    // The result is ignored on purpose of get(), whose picture is needed now even if the budget is
    // exceeded; collect() and finishAhead() check the budget afterwards and drop theirs.
    makeRoom(size);
    Entry& entry = entries_[done.name];
    entry.picture = {texture, w, h};
    entry.bytes = size;
    entry.used = frame_;
    bytes_ += size;
    return &entry;
}

// Drops the least recently used pictures until the new bytes fit, but none used in the current
// frame. With entries last used in frames 7, 9 and 10 during frame 10, it can drop 7 and then 9,
// and returns false if that is not enough; what was dropped by then stays dropped.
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

void PictureCache::dropAll() {
    for (auto& [name, entry] : entries_)
        SDL_DestroyTexture(entry.picture.texture);
    entries_.clear();
    bytes_ = 0;
    releaseFreedMemory();
}

// Goes further than a change of scale: found paths and failures are forgotten too, so new, moved
// or repaired files are picked up.
void PictureCache::forgetAll() {
    ++generation_;
    decoder_.cancelWaiting();
    pending_.clear();
    pendingBytes_ = 0;
    dropAll();
    files_.clear();
    missing_.clear();
}

// Drops what the current frame has not used, even when the budget has room. Erasing hands back the
// next iterator, so the loop advances by itself only for entries it keeps.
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

// Does not mark the picture as used, so asking does not protect it from being dropped.
PixelSize PictureCache::heldSize(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? PixelSize{}
                                : PixelSize{it->second.picture.width, it->second.picture.height};
}

}  // namespace vexa::sdl
