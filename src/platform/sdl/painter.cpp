/*
 * Turns a draw list into SDL calls, command by command, and keeps the textures this needs.
 * Painter::paint takes pictures from the PictureCache and texts from the TextCache, and draws a
 * labelled, coloured panel where a picture is not to be had. Both caches and the painter share one
 * renderer, which must outlive them because their textures belong to it. Painter::prefetch looks
 * after the pictures that later frames may need, and so works on the same list as paint.
 */
#include "platform/sdl/painter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/line_breaks.hpp"
#include "platform/log.hpp"

namespace vexa::sdl {

using draw::Color;
using draw::DrawCommand;
using draw::DrawKind;
using draw::Rect;

namespace {

constexpr Color kPlaceholderText{24, 24, 24, 255};
constexpr Color kPanelText{255, 255, 255, 255};

// Rounds to the nearest step: a colour alpha of 255 at opacity 0.5 gives 127.5, thus 128.
// Opacities outside 0 to 1 are clamped, since the result has to fit a byte.
Uint8 alpha(Color c, float opacity) {
    return Uint8(std::lround(float(c.a) * std::clamp(opacity, 0.0f, 1.0f)));
}

SDL_FRect sdlRect(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

// The name's bytes go through the 32-bit FNV-1a hash, whose remainder by 360 is the hue. The cast
// to unsigned char keeps bytes above 127 from being sign-extended where char is signed, which
// would change the colour between platforms.
Color placeholderColor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char ch : name)
        h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    // A light colour of any hue, so that the dark label reads on it.
    const float hue = float(h % 360u);
    // The usual hue-to-RGB conversion: c is the strongest channel and x the middle one, before m
    // lifts all three into 0.5 to 0.95. Hue 90 falls in case 1 with x = 0.225, so the channels are
    // 0.725, 0.95 and 0.5, or 185, 242 and 128 as bytes.
    const float c = 0.45f;
    const float x = c * (1 - std::abs(std::fmod(hue / 60, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (int(hue / 60)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = 0.5f;
    auto byte = [](float v) { return std::uint8_t(std::lround(v * 255)); };
    return {byte(r + m), byte(g + m), byte(b + m), 255};
}

// --- texts -----------------------------------------------------------------------------

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), budget_(budgetBytes) {
    // probe_ keeps its memory between lookups, so finding a text of ordinary length allocates
    // nothing.
    probe_.reserve(256);
}

TextCache::~TextCache() {
    for (Entry& e : order_)
        SDL_DestroyTexture(e.rendered.texture);
}

// Looks the text up by a key made of everything that shapes its pixels, and renders it only when
// it is not held. The returned pointer lasts until its entry is evicted, which a later call may
// do, so use it before asking for another text.
const TextCache::Rendered* TextCache::get(std::string_view text, int pixelSize, Color color,
                                          int wrapWidth, TextFace face, TextAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    probe_.assign(text);
    // The zero byte parts the text from the fixed-length tail. Numbers go in low byte first: size
    // 300 becomes 44 and 1. Sizes are told apart up to 65,535 and widths up to 16,777,215. Alpha
    // is not in the key, because texts are rendered opaque and label() sets the opacity when
    // drawing. Anything new that changes the rendering must be added here, or texts would share a
    // wrong texture.
    const char tail[] = {'\0',
                         char(pixelSize & 0xff),
                         char((pixelSize >> 8) & 0xff),
                         char(color.r),
                         char(color.g),
                         char(color.b),
                         char(wrapWidth & 0xff),
                         char((wrapWidth >> 8) & 0xff),
                         char((wrapWidth >> 16) & 0xff),
                         char(face),
                         char(align)};
    probe_.append(tail, sizeof tail);
    if (auto it = index_.find(std::string_view(probe_)); it != index_.end()) {
        // Splicing moves the list node itself, so the iterator and the key view held by index_
        // stay valid.
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->rendered;
    }
    TTF_Font* font = fonts_.fontFor(text, pixelSize, face);
    if (!font) return nullptr;
    // SDL_ttf fills lines greedily, leaving a word alone on the last one, and knows no rule
    // for Japanese and Chinese punctuation; so breaks are put in beforehand. It measures a
    // line ended by a break with the break drawn as a glyph, and breaks that line again if it
    // does not fit, so such a line leaves the break's width free. The copy also ends the text
    // by the zero SDL_ttf wants.
    const auto measure = [font](std::string_view line) {
        int w = 0;
        const std::string s(line);
        TTF_SizeUTF8(font, s.c_str(), &w, nullptr);
        return w;
    };
    const std::string copy = wrapWidth > 0
                                 ? draw::withLineBreaks(text, wrapWidth, measure, measure("\n"))
                                 : std::string(text);
    const SDL_Color fg{color.r, color.g, color.b, 255};
    // Fonts are shared by all texts, so the alignment is set for each one rendered.
    TTF_SetFontWrappedAlign(
        font, align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT : TTF_WRAPPED_ALIGN_CENTER);
    // With a wrap width of 0, SDL_ttf breaks only at newlines already in the text.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), fg, Uint32(std::max(wrapWidth, 0)));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const Rendered rendered{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    const std::size_t size = std::size_t(rendered.width) * std::size_t(rendered.height) * 4;
    // Evicts from the least recently used end until the new text fits or nothing is left; a text
    // larger than the whole budget is therefore still kept, alone. The index entry goes first,
    // since its key is a view into the list entry's string.
    while (!order_.empty() && bytes_ + size > budget_) {
        Entry& last = order_.back();
        index_.erase(std::string_view(last.key));
        SDL_DestroyTexture(last.rendered.texture);
        bytes_ -= last.bytes;
        order_.pop_back();
    }
    order_.push_front({probe_, rendered, size});
    // The view must point at the key stored in the list, not at probe_, which the next lookup
    // overwrites. List nodes do not move, so it stays good until the entry is popped.
    index_.emplace(std::string_view(order_.front().key), order_.begin());
    bytes_ += size;
    return &order_.front().rendered;
}

// --- the painter -----------------------------------------------------------------------

Painter::Painter(SDL_Renderer* renderer, const PainterOptions& options, Log& log)
    : renderer_(renderer),
      fonts_(fontCandidates(options.assetsDir), log, handFontCandidates()),
      pictures_(renderer, options.assetsDir / "pictures", log, options.pictureBudget,
                options.pictureDecoded),
      texts_(renderer, fonts_, options.textBudget) {
    pictures_.setWhileWaiting(options.whileWaiting);
}

// Unturned rectangles use SDL's plain fill; turned ones are built from two triangles, as that fill
// cannot rotate. The angle is in degrees, clockwise on screen because y grows downwards.
void Painter::fill(const Rect& r, Color color, float opacity, float rotation) {
    const Uint8 a = alpha(color, opacity);
    if (a == 0) return;
    if (rotation == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, a);
        const SDL_FRect rect = sdlRect(r);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    const float turn = rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const float cx = r.x + r.w / 2;
    const float cy = r.y + r.h / 2;
    const SDL_Color col{color.r, color.g, color.b, a};
    SDL_Vertex v[4];
    const float corners[4][2] = {
        {-r.w / 2, -r.h / 2}, {r.w / 2, -r.h / 2}, {r.w / 2, r.h / 2}, {-r.w / 2, r.h / 2}};
    // Each corner is turned about the rectangle's centre. For a 200 x 100 rectangle at 90 degrees,
    // the top left corner (-100, -50) goes to (50, -100), now at the top right.
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0];
        const float y = corners[i][1];
        v[i] = {{cx + x * c - y * s, cy + x * s + y * c}, col, {0, 0}};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, order, 6);
}

// The thickness is held to half the shorter side, but to no less than one pixel. The side strips
// leave out the corners that the top and bottom strips cover: at thickness 2, a frame 60 high has
// sides 56 high.
void Painter::frame(const Rect& r, Color color, float thickness) {
    const float t = std::max(1.0f, std::min({thickness, r.w / 2, r.h / 2}));
    fill({r.x, r.y, r.w, t}, color, 1, 0);
    fill({r.x, r.y + r.h - t, r.w, t}, color, 1, 0);
    fill({r.x, r.y + t, t, r.h - 2 * t}, color, 1, 0);
    fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color, 1, 0);
}

void Painter::label(std::string_view text, const Rect& r, float pixelSize, Color color,
                    float opacity, float rotation, bool wrap, TextFace face, TextAlign align) {
    const int size = int(std::lround(pixelSize));
    // A wrap width of 0 means no wrapping, so a wrapped label in a very narrow rectangle asks for
    // at least 1.
    const TextCache::Rendered* t =
        texts_.get(text, size, color, wrap ? std::max(1, int(std::lround(r.w))) : 0, face, align);
    if (!t) return;
    // The texture is shared by all labels with the same key, so its opacity is set at each draw,
    // or the last user's would remain.
    SDL_SetTextureAlphaMod(t->texture, alpha({0, 0, 0, 255}, opacity));
    const float left = align == TextAlign::Left ? r.x : r.x + (r.w - float(t->width)) / 2;
    const SDL_FRect dst{left, r.y + (r.h - float(t->height)) / 2, float(t->width),
                        float(t->height)};
    // SDL wants the pivot relative to the destination's corner. It is the rectangle's centre, not
    // the text's: a left-aligned text 100 wide in a rectangle 400 wide turns about x = 200,
    // outside the text itself.
    const SDL_FPoint centre{r.x + r.w / 2 - dst.x, r.y + r.h / 2 - dst.y};
    SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, rotation, &centre, SDL_FLIP_NONE);
}

void Painter::placeholder(const DrawCommand& c, std::string_view name) {
    const Color base = placeholderColor(name);
    fill(c.rect, base, c.opacity, c.rotation);
    // frame() draws upright strips only, so a turned placeholder goes without a border.
    if (c.rotation == 0) {
        const Color edge{Uint8(base.r / 2), Uint8(base.g / 2), Uint8(base.b / 2), 255};
        frame(c.rect, edge, std::max(2.0f, std::min(c.rect.w, c.rect.h) / 80));
    }
    // On one line, a fifth of the height at most, and as wide as nine tenths of the panel.
    const float wide = widthAt100(name);
    // Text width grows about in proportion to its size, so the width at 100 pixels gives the
    // largest size that fits. In a 500 x 300 panel the height allows 60; a name 900 wide at 100
    // pixels allows 0.9 * 500 / 900 * 100 = 50, which wins. A width of 0 means it could not be
    // measured, and the height alone decides.
    float size = c.rect.h / 5;
    if (wide > 0) size = std::min(size, 0.9f * c.rect.w / wide * 100);
    label(name, c.rect, std::clamp(size, 6.0f, 96.0f), kPlaceholderText, c.opacity, c.rotation,
          false);
}

float Painter::widthAt100(std::string_view text) {
    if (auto it = widths_.find(text); it != widths_.end()) return it->second;
    float width = 0;
    if (TTF_Font* font = fonts_.fontFor(text, 100)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0) width = float(w);
    }
    // A failed measurement is stored too, as 0, so it is not repeated for each frame.
    widths_.emplace(std::string(text), width);
    return width;
}

void Painter::paint(const draw::DrawList& list, const Rect* area) {
    pictures_.beginFrame();
    const draw::Letterbox& box = list.letterbox();
    // Comes before any picture is fetched, because a changed scale makes the cache drop what it
    // holds. The second argument is the bytes of one full screen as drawn: a 1080 x 1920 design at
    // scale 0.5 gives 540 * 960 * 4 = 2,073,600.
    pictures_.setScale(box.scale, std::size_t(std::lround(box.designWidth * box.scale)) *
                                      std::size_t(std::lround(box.designHeight * box.scale)) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const Rect s = list.letterbox().screen();
    SDL_Rect clip{int(std::lround(s.x)), int(std::lround(s.y)), int(std::lround(s.w)),
                  int(std::lround(s.h))};
    if (area) {
        // Whole pixels around the area, within the screen.
        const int x0 = std::max(clip.x, int(std::floor(area->x)) - 1);
        // The extra pixel on each side covers edges that fall between pixels. An area from x =
        // 10.4 with width 20 gives x0 = 9 and x1 = 32, a clip 23 pixels wide.
        const int y0 = std::max(clip.y, int(std::floor(area->y)) - 1);
        const int x1 = std::min(clip.x + clip.w, int(std::ceil(area->x + area->w)) + 1);
        const int y1 = std::min(clip.y + clip.h, int(std::ceil(area->y + area->h)) + 1);
        // The area misses the screen, so the target is left untouched.
        if (x1 <= x0 || y1 <= y0) return;
        clip = {x0, y0, x1 - x0, y1 - y0};
        // SDL_RenderClear would wipe the whole target, so the area is blacked out with an
        // unblended fill.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &clip);
    } else {
        SDL_RenderClear(renderer_);
    }
    // Holds all drawing inside the letterbox or the area. The commands are not sorted out by area;
    // the clip alone cuts away what lies outside.
    SDL_RenderSetClipRect(renderer_, &clip);

    // List order is stacking order: later commands cover earlier ones.
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawKind::Picture: {
                const std::string_view name = list.text(c);
                // The picture's whole size, of which `fill` is shown.
                const PixelSize drawn{int(std::lround(c.rect.w / std::max(c.fill, 1e-3f))),
                                      int(std::lround(c.rect.h))};
                const PictureCache::Picture* p = pictures_.get(name, drawn);
                if (!p) {
                    placeholder(c, name);
                    break;
                }
                SDL_SetTextureAlphaMod(p->texture, alpha({0, 0, 0, 255}, c.opacity));
                // Takes the same share from the picture's left side, at least one column, so the
                // shown part is cut rather than squeezed.
                const SDL_Rect src{0, 0, std::max(1, int(std::lround(float(p->width) * c.fill))),
                                   p->height};
                const SDL_FRect dst = sdlRect(c.rect);
                SDL_RenderCopyExF(renderer_, p->texture, &src, &dst, c.rotation, nullptr,
                                  SDL_FLIP_NONE);
                break;
            }
            case DrawKind::Fill:
            case DrawKind::SliderTrack:
            case DrawKind::SliderKnob:
            case DrawKind::Overlay:
                fill(c.rect, c.color, c.opacity, c.rotation);
                break;
            case DrawKind::Text:
                label(list.text(c), c.rect, c.fontSize, c.color, c.opacity, c.rotation, true,
                      c.face, c.align);
                break;
            case DrawKind::Panel:
                // Panels are drawn upright, whatever rotation the command carries.
                fill(c.rect, c.color, c.opacity, 0);
                frame(c.rect, kPanelText, std::max(2.0f, c.fontSize / 10));
                label(list.text(c), c.rect, c.fontSize, kPanelText, c.opacity, 0, true);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

int Painter::prefetch(const draw::DrawList& list, int limit) {
    // Comes first, so that pictures that have just arrived count as held below instead of being
    // asked for.
    pictures_.collect();
    int asked = 0;
    for (std::size_t i = 0; i < list.upcomingCount(); ++i) {
        const std::string_view name = list.upcoming(i);
        if (pictures_.holds(name)) {
            pictures_.prefetch(name);  // keeps it for this frame
            continue;
        }
        const PixelSize drawn{int(std::lround(list.upcomingWidth(i))),
                              int(std::lround(list.upcomingHeight(i)))};
        // The loop goes on once the limit is reached, because held pictures further down still
        // have to be marked as used. Only requests that the cache accepts count, and a limit of 0
        // just keeps what is held.
        if (asked < limit && pictures_.prefetch(name, drawn)) ++asked;
    }
    return asked;
}

}  // namespace vexa::sdl
