#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/draw/draw_list.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/picture_cache.hpp"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace vexa {
class Log;
}

namespace vexa::sdl {

inline constexpr std::size_t kMiB = std::size_t(1) << 20;

// The colour a missing picture's placeholder is filled with: the same for a name every
// time, and unlike its neighbours'.
draw::Color placeholderColor(std::string_view name);

// Rendered texts by text, size, colour, wrapping width, face and alignment, dropped least
// recently used first past a budget.
class TextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t budgetBytes);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for an empty text or when no font opens.
    const Rendered* get(std::string_view text, int pixelSize, draw::Color color, int wrapWidth,
                        TextFace face = TextFace::Interface, TextAlign align = TextAlign::Centre);
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        Rendered rendered;
        std::size_t bytes = 0;
    };
    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::string probe_;       // reused to build lookup keys
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

struct PainterOptions {
    std::filesystem::path assetsDir;  // holds pictures/ and fonts/
    // 0: PictureCache::kScreensHeld full screens at the size the screen is drawn.
    std::size_t pictureBudget = 0;
    std::size_t textBudget = 16 * kMiB;
    // Runs on the decoding thread when a picture decoded ahead is ready (PictureCache).
    std::function<void()> pictureDecoded;
    // Runs on the drawing thread now and then while a frame waits for a picture.
    std::function<void()> whileWaiting;
};

// Draws a draw list with an SDL renderer, on a window or on a surface alike.
class Painter {
public:
    Painter(SDL_Renderer* renderer, const PainterOptions& options, Log& log);

    // Clears the whole target to black and draws the list within its letterbox; does not
    // present. With an area (target pixels), only what lies in it is cleared and drawn
    // again, the rest of the target being left as it was.
    void paint(const draw::DrawList& list, const draw::Rect* area = nullptr);
    // Takes the pictures decoded ahead since the last call, keeps the list's upcoming
    // pictures that are held, and asks for up to `limit` of the others to be decoded ahead.
    int prefetch(const draw::DrawList& list, int limit);

    PictureCache& pictures() { return pictures_; }
    TextCache& texts() { return texts_; }
    Fonts& fonts() { return fonts_; }

private:
    void fill(const draw::Rect& r, draw::Color color, float opacity, float rotation);
    void frame(const draw::Rect& r, draw::Color color, float thickness);
    // Centred in the rectangle, or (TextAlign::Left) from its left edge and centred from top
    // to bottom; wraps at its width when `wrap`, and turns about its centre.
    void label(std::string_view text, const draw::Rect& r, float pixelSize, draw::Color color,
               float opacity, float rotation, bool wrap, TextFace face = TextFace::Interface,
               TextAlign align = TextAlign::Centre);
    void placeholder(const draw::DrawCommand& c, std::string_view name);
    // The width of a one-line text at 100 pixels, measured once.
    float widthAt100(std::string_view text);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    PictureCache pictures_;
    TextCache texts_;
    std::unordered_map<std::string, float, TransparentHash, std::equal_to<>> widths_;
};

}  // namespace vexa::sdl
