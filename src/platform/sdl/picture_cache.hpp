#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

// Pictures by name (pictures/NAME.png or .svg under the assets, see asset_files.hpp), decoded into textures of one
// renderer when they are needed and dropped, least recently used first, once their bytes
// pass the budget. A picture used in the current frame is never dropped, so a frame that
// needs more than the budget draws whole and the excess goes in the next frames.
class PictureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    PictureCache(SDL_Renderer* renderer, std::filesystem::path picturesDir, Log& log,
                 std::size_t budgetBytes);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Starts a frame: what the previous frame used may now be dropped.
    void beginFrame() { ++frame_; }
    // Decodes now when needed. Null when the assets lack the picture (logged once).
    const Picture* get(std::string_view name);
    // Decodes ahead when there is room in the budget without dropping anything this frame
    // uses; a picture already held is kept for this frame. True when it decoded.
    bool prefetch(std::string_view name);
    bool holds(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Drops everything that the current frame does not use.
    void trim();
    // Drops every picture and what was found missing, so that each is read again from its
    // file (the files changed on disk).
    void forgetAll();

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    std::size_t budget() const { return budget_; }
    std::uint64_t decodes() const { return decodes_; }

private:
    struct Entry {
        Picture picture;
        std::size_t bytes = 0;
        std::uint64_t used = 0;
    };
    using Map = std::unordered_map<std::string, Entry, TransparentHash, std::equal_to<>>;

    Entry* decode(std::string_view name);
    // Drops entries not used in this frame until `incoming` more bytes fit; false if they
    // cannot.
    bool makeRoom(std::size_t incoming);
    void drop(Map::iterator it);

    SDL_Renderer* renderer_;
    std::filesystem::path dir_;
    Log& log_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t decodes_ = 0;
    Map entries_;
    std::unordered_set<std::string, TransparentHash, std::equal_to<>> missing_;
};

}  // namespace vexa::sdl
