#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/picture_decoder.hpp"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace vexa {
class Log;
}

namespace vexa::sdl {

struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Pictures by name (pictures/NAME.png or .svg under the assets, see asset_files.hpp),
// decoded at the size they are drawn into textures of one renderer, and dropped, least
// recently used first, once their bytes pass the budget. Pictures the next frames may show
// are decoded ahead on a thread of their own. A picture used in the current frame is never
// dropped, so a frame that needs more than the budget draws whole and the excess goes in
// the next frames.
class PictureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // `decoded` runs on the decoding thread whenever a picture decoded ahead is ready to be
    // taken (a window wakes its loop with it).
    PictureCache(SDL_Renderer* renderer, std::filesystem::path picturesDir, Log& log,
                 std::size_t budgetBytes, std::function<void()> decoded = {});
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Starts a frame: what the previous frame used may now be dropped.
    void beginFrame() { ++frame_; }
    // Runs now and then while a frame waits for a picture (PictureDecoder::setWhileWaiting).
    void setWhileWaiting(std::function<void()> whileWaiting) {
        decoder_.setWhileWaiting(std::move(whileWaiting));
    }
    // Target pixels per design point: pictures are decoded at their own size times this.
    // A change drops every picture held, to be decoded again at the new size, and sets the
    // budget anew when it follows the screen (`screenBytes` for one full screen).
    void setScale(float scale, std::size_t screenBytes);
    // The picture, decoded now if it must be (waiting for the decoding thread if it has it
    // in hand), at `drawn` pixels when given, else at its own size times the scale. Null
    // when the assets lack the picture or it cannot be read (logged once).
    const Picture* get(std::string_view name, PixelSize drawn = {});
    // Asks for a picture to be decoded ahead, when it fits in the budget without dropping
    // anything this frame uses; a picture already held is kept for this frame. True when
    // asked for.
    // `drawn`: the size it will be drawn at, when known.
    bool prefetch(std::string_view name, PixelSize drawn = {});
    // Takes the pictures decoded ahead so far into textures.
    void collect();
    // Waits for every picture asked for ahead and takes them.
    void finishAhead();
    bool holds(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Drops everything that the current frame does not use.
    void trim();
    // Drops every picture and what was found missing, so that each is read again from its
    // file (the files changed on disk).
    void forgetAll();

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    std::size_t budget() const { return budget_; }
    std::size_t pendingCount() const { return pending_.size(); }
    // Pictures decoded in all, and those a frame had to wait for.
    std::uint64_t decodes() const { return decodes_; }
    std::uint64_t decodesInFrame() const { return decodesInFrame_; }
    // The size of a held picture, zero when not held.
    PixelSize heldSize(std::string_view name) const;

    // Full screens' worth of pictures that a budget following the screen holds: the view
    // shown and the views and close-ups its buttons lead to (seven at most in the bundled
    // level, one or two for most views).
    static constexpr std::size_t kScreensHeld = 8;

private:
    struct Entry {
        Picture picture;
        std::size_t bytes = 0;
        std::uint64_t used = 0;
    };
    using Map = std::unordered_map<std::string, Entry, TransparentHash, std::equal_to<>>;

    // The file, or null after logging once that there is none.
    const std::filesystem::path* fileOf(std::string_view name);
    Entry* upload(PictureDecoder::Done& done);
    // Drops entries not used in this frame until `incoming` more bytes fit; false if they
    // cannot.
    bool makeRoom(std::size_t incoming);
    void drop(Map::iterator it);
    void dropAll();

    SDL_Renderer* renderer_;
    std::filesystem::path dir_;
    Log& log_;
    std::size_t budget_;
    bool budgetFollowsScreen_;
    float scale_ = 1;
    std::uint64_t generation_ = 0;  // counts scale changes; older decodes are thrown away
    std::size_t bytes_ = 0;
    std::size_t pendingBytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t decodes_ = 0;
    std::uint64_t decodesInFrame_ = 0;
    Map entries_;
    std::unordered_map<std::string, std::size_t, TransparentHash, std::equal_to<>> pending_;
    std::unordered_map<std::string, std::filesystem::path, TransparentHash, std::equal_to<>> files_;
    std::unordered_set<std::string, TransparentHash, std::equal_to<>> missing_;
    std::vector<PictureDecoder::Done> finished_;  // reused
    PictureDecoder decoder_;
};

}  // namespace vexa::sdl
