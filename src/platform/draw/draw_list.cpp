/*
 * Turns the active scene into a flat list of window-pixel draw commands and works out which part
 * of the window differs between two such lists. The build walks the active objects, turns their
 * design-space boxes into window boxes through the letterbox, then lets the focus ring, cues,
 * hooks, fader and designer overlay append theirs; later commands lie on top. Texts and picture
 * names share one string buffer, and commands refer to it by offset and length, so they can be
 * read only through the list that holds them. The box, commands and strings are replaced together
 * at each build, so a comparison needs two separate lists, both already built.
 */
#include "platform/draw/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/designer_overlay.hpp"
#include "platform/engine.hpp"
#include "platform/scene_fader.hpp"

namespace vexa::draw {

namespace {

constexpr Color kImageWithoutPicture{255, 255, 255, 255};
constexpr Color kText{32, 32, 32, 255};
constexpr Color kTrack{96, 96, 96, 255};
constexpr Color kKnob{240, 240, 240, 255};
constexpr float kTrackThickness = 0.3f;  // of the slider's height

// Enough room that a frame of the play scene never grows the storage after the first.
constexpr std::size_t kCommandsReserved = 256;
constexpr std::size_t kStringsReserved = 4096;

}  // namespace

// The smaller of the two ratios wins, so the whole design fits and the spare room is split evenly
// on two sides. A 1080 x 1920 design in a 1920 x 1080 window gets min(1.78, 0.5625) = 0.5625; it
// is then 607.5 wide, with offsetX 656.25 and offsetY 0.
Letterbox Letterbox::fit(float designWidth, float designHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.designWidth = designWidth;
    box.designHeight = designHeight;
    box.windowWidth = windowWidth;
    box.windowHeight = windowHeight;
    if (designWidth <= 0 || designHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        // Scale 0 marks a box that shows nothing: toWindow then gives empty rectangles and
        // toDesign finds no point. Returning here also avoids dividing by a zero design size.
        box.scale = 0;
        return box;
    }
    box.scale = std::min(float(windowWidth) / designWidth, float(windowHeight) / designHeight);
    box.offsetX = (float(windowWidth) - designWidth * box.scale) / 2;
    box.offsetY = (float(windowHeight) - designHeight * box.scale) / 2;
    return box;
}

std::optional<Point> Letterbox::toDesign(Point window) const {
    if (scale <= 0) return std::nullopt;
    const Point p = toDesignAnywhere(window);
    // Points exactly on the design's edges still count as inside, as they do in Rect::contains.
    if (p.x < 0 || p.y < 0 || p.x > designWidth || p.y > designHeight) return std::nullopt;
    return p;
}

DrawList::DrawList() {
    commands_.reserve(kCommandsReserved);
    upcoming_.reserve(kCommandsReserved);
    strings_.reserve(kStringsReserved);
}

// Hands out an offset rather than a view, because a later append may move the buffer and leave
// views into it dangling.
DrawList::Span DrawList::keep(std::string_view s) {
    const Span span{std::uint32_t(strings_.size()), std::uint32_t(s.size())};
    strings_.append(s);
    return span;
}

// Tests the upright box around the turned rectangle, in window pixels, so it may keep a rectangle
// whose corners alone reach past the edge. A 100 x 20 rectangle turned by 90 degrees has half
// extents of 10 and 50. The comparisons are strict: one that merely touches the screen's edge is
// left out.
bool DrawList::onScreen(const Rect& r, float rotation) const {
    float halfW = r.w / 2;
    float halfH = r.h / 2;
    if (rotation != 0) {
        const float a = rotation * std::numbers::pi_v<float> / 180;
        const float c = std::abs(std::cos(a));
        const float s = std::abs(std::sin(a));
        const float w = halfW * c + halfH * s;
        halfH = halfW * s + halfH * c;
        halfW = w;
    }
    const float cx = r.x + r.w / 2;
    const float cy = r.y + r.h / 2;
    const Rect screen = box_.screen();
    return cx + halfW > screen.x && cx - halfW < screen.x + screen.w && cy + halfH > screen.y &&
           cy - halfH < screen.y + screen.h;
}

// The caller passes a rectangle already cut to the share shown; `fill` only tells a picture how
// much of its width that is. The plain form has no use for it, and a picture ignores the colour.
void DrawList::addSliderPart(DrawKind plain, std::string_view picture, const Rect& rect, float fill,
                             Color color, float rotation, ObjectId object) {
    DrawCommand c;
    c.rect = rect;
    c.rotation = rotation;
    c.object = object;
    if (picture.empty()) {
        c.kind = plain;
        c.color = color;
    } else {
        c.kind = DrawKind::Picture;
        c.fill = fill;
        const Span name = keep(picture);
        c.textAt = name.at;
        c.textLength = name.length;
    }
    commands_.push_back(c);
}

void DrawList::build(Engine& engine, const Letterbox& box) {
    // Must come before anything is added: onScreen and the add functions that the hooks call
    // convert through this box.
    box_ = box;
    // Clearing keeps the capacity, which is what lets steady frames run without allocating.
    commands_.clear();
    upcoming_.clear();
    strings_.clear();

    const float halfW = box.designWidth / 2;
    const float halfH = box.designHeight / 2;
    engine.eachActive([&](ObjectId id, const SceneObject& o, Vec3 at) {
        const float x = at.x;
        const float y = at.y;
        const float w = o.size.width;
        const float h = o.size.height;
        if (w > 0 && h > 0 && (o.image || o.text || o.slider)) {
            // Scene units (centre origin, y up) to design points (top left, y down).
            const Rect design{x + halfW - w / 2, halfH - y - h / 2, w, h};
            const Rect window = box.toWindow(design);
            const float rotation = -o.rotation.z;  // the scene turns counter-clockwise
            if (onScreen(window, rotation)) {
                // An enabled image with a fill of 0 yields no command, and is not listed as
                // upcoming either, since the branch below takes only disabled ones.
                if (o.image && o.image->enabled && o.image->fill() > 0) {
                    DrawCommand c;
                    c.rect = window;
                    c.rect.w *= o.image->fill();
                    c.fill = o.image->fill();
                    c.rotation = rotation;
                    c.object = id;
                    if (o.image->picture.empty()) {
                        c.kind = DrawKind::Fill;
                        c.color = kImageWithoutPicture;
                    } else {
                        c.kind = DrawKind::Picture;
                        const Span name = keep(o.image->picture);
                        c.textAt = name.at;
                        c.textLength = name.length;
                    }
                    commands_.push_back(c);
                } else if (o.image && !o.image->enabled) {
                    // Switched off on screen: what a blink or a loop of frames shows next,
                    // decoded ahead so that a still screen decodes nothing when it comes.
                    addUpcoming(o.image->picture, w, h);
                }
                if (o.text && !o.text->text.empty()) {
                    DrawCommand c;
                    c.kind = DrawKind::Text;
                    c.rect = window;
                    c.rotation = rotation;
                    c.color = kText;
                    // Three factors: the size in design units, the engine's text scale, and the
                    // letterbox scale that brings it to window pixels.
                    c.fontSize = float(o.text->fontSize) * engine.textScale() * box.scale;
                    c.face = o.text->face;
                    c.align = o.text->align;
                    const Span text = keep(o.text->text);
                    c.textAt = text.at;
                    c.textLength = text.length;
                    c.object = id;
                    commands_.push_back(c);
                }
                if (o.slider) {
                    const Slider& s = *o.slider;
                    const float range = s.max - s.min;
                    // The value's place in the range as 0 to 1: 2.5 between 0 and 10 gives 0.25.
                    // An empty or reversed range gives 0 instead of dividing by it, and values
                    // outside the range stop at the ends.
                    const float t =
                        range > 0 ? std::clamp((s.value - s.min) / range, 0.0f, 1.0f) : 0.0f;
                    // The groove is centred in the slider's height: for a height of 100 it starts
                    // 35 down and is 30 thick.
                    const Rect track{window.x, window.y + window.h * (1 - kTrackThickness) / 2,
                                     window.w, window.h * kTrackThickness};
                    addSliderPart(DrawKind::SliderTrack, s.track, track, 1, kTrack, rotation, id);
                    if (!s.filled.empty() && t > 0)
                        addSliderPart(DrawKind::SliderTrack, s.filled,
                                      {track.x, track.y, track.w * t, track.h}, t, kTrack, rotation,
                                      id);
                    // The knob is a square as high as the slider, centred on the value, so at
                    // either end half of it sticks out past the slider's box.
                    addSliderPart(
                        DrawKind::SliderKnob, s.knob,
                        {window.x + window.w * t - window.h / 2, window.y, window.h, window.h}, 1,
                        kKnob, rotation, id);
                }
            }
        }
    });

    engine.focus().drawRing(*this);
    engine.cues().draw(*this, engine.time());
    const EngineServices& services = engine.services();
    if (services.overlay) services.overlay(engine, *this);
    if (services.lookahead) services.lookahead(engine, *this);

    // The instance is asked for its opacity only once an active fader has been found. The cover
    // comes after the hooks so that it darkens what they drew too, and before the designer's
    // overlay, which stays readable during a fade.
    if (engine.findFirstActive<SceneFader>()) {
        const float opacity = SceneFader::Instance()->overlayOpacity();
        if (opacity > 0) {
            DrawCommand c;
            c.kind = DrawKind::Overlay;
            c.rect = box.screen();
            c.color = {0, 0, 0, 255};
            c.opacity = std::min(opacity, 1.0f);
            commands_.push_back(c);
        }
    }
    addDesignerOverlay(engine, *this);
}

namespace {

// Texts are compared by content, not by offset: a longer string earlier in one list shifts the
// offsets of all that follow. The object is left out, since two objects that look the same draw
// the same pixels.
bool sameCommand(const DrawList& a, const DrawCommand& x, const DrawList& b, const DrawCommand& y) {
    return x.kind == y.kind && x.rect.x == y.rect.x && x.rect.y == y.rect.y &&
           x.rect.w == y.rect.w && x.rect.h == y.rect.h && x.rotation == y.rotation &&
           x.opacity == y.opacity && x.fill == y.fill && x.color == y.color &&
           x.fontSize == y.fontSize && x.face == y.face && x.align == y.align &&
           a.text(x) == b.text(y);
}

// What a command covers, turned as it is drawn.
Rect coverOf(const DrawCommand& c) {
    if (c.rotation == 0) return c.rect;
    const float turn = c.rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::abs(std::cos(turn));
    const float sn = std::abs(std::sin(turn));
    // The turned box keeps the centre: 100 x 20 at 90 degrees becomes 20 x 100, moved 40 right and
    // 40 up.
    const float w = c.rect.w * cs + c.rect.h * sn;
    const float h = c.rect.w * sn + c.rect.h * cs;
    return {c.rect.x + (c.rect.w - w) / 2, c.rect.y + (c.rect.h - h) / 2, w, h};
}

// An empty optional stands for no area yet; starting from a zero rectangle instead would pull the
// window's corner into every result.
void grow(std::optional<Rect>& area, const Rect& r) {
    if (!area) {
        area = r;
        return;
    }
    const float x0 = std::min(area->x, r.x);
    const float y0 = std::min(area->y, r.y);
    const float x1 = std::max(area->x + area->w, r.x + r.w);
    const float y1 = std::max(area->y + area->h, r.y + r.h);
    area = Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// A scaled picture that the area's edge cuts is drawn again a pixel off from its first
// drawing, leaving a seam: the area takes in whole every picture it cuts, but for those as
// large as the screen (the view under everything), which would make every change a full one.
void takeInWholePictures(const std::vector<DrawCommand>& list, const Rect& screen, Rect& area) {
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const auto inside = [](const Rect& r, const Rect& a) {
        return r.x >= a.x && r.y >= a.y && r.x + r.w <= a.x + a.w && r.y + r.h <= a.y + a.h;
    };
    // Growing the area for one picture can make it cut another, so the test repeats until a pass
    // adds nothing, four passes at most. Within a pass, pictures are tested against the area as it
    // was at the start, and the growth is gathered apart.
    for (int pass = 0; pass < 4; ++pass) {
        std::optional<Rect> grown = area;
        bool grew = false;
        for (const DrawCommand& c : list) {
            if (c.kind != DrawKind::Picture) continue;
            const Rect r = coverOf(c);
            if (r.w >= screen.w && r.h >= screen.h) continue;
            if (!overlaps(r, area) || inside(r, area)) continue;
            grow(grown, r);
            grew = true;
        }
        area = *grown;
        if (!grew) return;
    }
}

std::optional<Rect> DrawList::changedArea(const DrawList& shown) const {
    const Letterbox& a = box_;
    const Letterbox& b = shown.box_;
    // Scale and offsets need no test of their own, as fit derives them from these four sizes.
    if (a.windowWidth != b.windowWidth || a.windowHeight != b.windowHeight ||
        a.designWidth != b.designWidth || a.designHeight != b.designHeight)
        return box_.screen();
    const std::vector<DrawCommand>& mine = commands_;
    const std::vector<DrawCommand>& theirs = shown.commands_;
    // What differs lies between a common beginning and a common end: a command shown or
    // hidden shifts the rest without changing it.
    std::size_t head = 0;
    while (head < mine.size() && head < theirs.size() &&
           sameCommand(*this, mine[head], shown, theirs[head]))
        ++head;
    // The tail counts only commands the head has not taken, so none is matched twice. With A B C
    // now and A X B C before, head is 1 and tail is 2: nothing of the new list is left over, and
    // only X of the old one.
    std::size_t tail = 0;
    while (
        tail < mine.size() - head && tail < theirs.size() - head &&
        sameCommand(*this, mine[mine.size() - 1 - tail], shown, theirs[theirs.size() - 1 - tail]))
        ++tail;
    std::optional<Rect> area;
    auto cover = [&](const std::vector<DrawCommand>& list) {
        for (std::size_t i = head; i + tail < list.size(); ++i) {
            if (list[i].kind == DrawKind::Text || list[i].kind == DrawKind::Panel) {
                area = box_.screen();
                return false;
            }
            grow(area, coverOf(list[i]));
        }
        return true;
    };
    // The old list counts as well, because the place a vanished or moved command has left must be
    // redrawn. It is skipped once a text or panel in the new list has already made the area the
    // whole screen.
    if (cover(mine)) cover(theirs);
    if (area) takeInWholePictures(mine, box_.screen(), *area);
    return area;
}

void DrawList::addUpcoming(std::string_view picture, float designWidth, float designHeight) {
    if (picture.empty()) return;
    // A name is listed once, with the size given first; a later call with another size changes
    // nothing.
    for (const Upcoming& u : upcoming_)
        if (std::string_view(strings_).substr(u.name.at, u.name.length) == picture) return;
    upcoming_.push_back({keep(picture), designWidth, designHeight});
}

void DrawList::addFill(const Rect& design, Color color, float opacity) {
    DrawCommand c;
    c.kind = DrawKind::Fill;
    c.rect = box_.toWindow(design);
    c.color = color;
    c.opacity = std::clamp(opacity, 0.0f, 1.0f);
    commands_.push_back(c);
}

void DrawList::addPanel(const Rect& design, Color color, std::string_view label, float fontSize) {
    addLabelled(DrawKind::Panel, design, color, label, fontSize);
}

void DrawList::addText(const Rect& design, Color color, std::string_view text, float fontSize) {
    addLabelled(DrawKind::Text, design, color, text, fontSize);
}

// Face and alignment keep the command's defaults, so these labels are centred in the interface
// face. The font size follows the letterbox scale but not the engine's text scale, unlike the
// scene's own texts.
void DrawList::addLabelled(DrawKind kind, const Rect& design, Color color, std::string_view text,
                           float fontSize) {
    DrawCommand c;
    c.kind = kind;
    c.rect = box_.toWindow(design);
    c.color = color;
    c.fontSize = fontSize * box_.scale;
    const Span span = keep(text);
    c.textAt = span.at;
    c.textLength = span.length;
    commands_.push_back(c);
}

}  // namespace vexa::draw
