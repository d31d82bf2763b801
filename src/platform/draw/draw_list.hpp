#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/letterbox.hpp"
#include "platform/handles.hpp"
#include "platform/text_align.hpp"
#include "platform/text_face.hpp"

namespace vexa {
class Engine;
}

namespace vexa::draw {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class DrawKind : std::uint8_t {
    Picture,      // an image's picture, by name
    Fill,         // a plain coloured rectangle
    Text,         // a text part in its rectangle, aligned as its TextAlign says
    SliderTrack,  // the slider's groove
    SliderKnob,   // the slider's handle at its value
    Panel,        // a marked placeholder panel with a label (ads)
    Overlay,      // the fader's black cover over everything
};

struct DrawCommand {
    DrawKind kind = DrawKind::Fill;
    Rect rect;           // window pixels, already cut to the fill amount
    float rotation = 0;  // degrees clockwise on screen, about the rectangle's centre
    float opacity = 1;
    float fill = 1;  // Picture: the share of the picture's width shown, from its left edge
    Color color;
    float fontSize = 0;                   // Text and Panel: the label's size in window pixels
    TextFace face = TextFace::Interface;  // Text
    TextAlign align = TextAlign::Centre;  // Text
    std::uint32_t textAt = 0;
    std::uint32_t textLength = 0;
    ObjectId object;  // what the command draws; empty for overlays
};

// What one frame shows, as a flat list in drawing order. A front end draws it; nothing in it
// points into the scene, so the scene may change while it is drawn. Building again reuses the
// storage of the previous frame, so steady frames allocate nothing.
class DrawList {
public:
    DrawList();

    // The scene tree from its roots: parents before children, later siblings over earlier
    // ones; inactive subtrees, disabled images and whatever lies wholly off screen are left
    // out. Then the engine's overlay and lookahead hooks (EngineServices), then the fader's
    // cover, then the designer's overlay (designer_overlay.hpp).
    void build(Engine& engine, const Letterbox& box);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // The picture name of a Picture, the text of a Text or a Panel.
    std::string_view text(const DrawCommand& c) const {
        return std::string_view(strings_).substr(c.textAt, c.textLength);
    }
    const Letterbox& letterbox() const { return box_; }
    // Where drawing this list shows something else than drawing `shown` did, in window
    // pixels: nothing when both have the same commands in the same order with the same
    // texts (upcoming pictures do not count); else the box around the commands that differ,
    // the whole screen when a text differs (it may spill out of its rectangle) or the
    // letterbox does.
    std::optional<Rect> changedArea(const DrawList& shown) const;

    // Pictures the next frames may show; front ends decode them ahead. The build adds the
    // disabled images on screen; the lookahead hook, those of the views a tap leads to.
    std::size_t upcomingCount() const { return upcoming_.size(); }
    std::string_view upcoming(std::size_t i) const {
        return std::string_view(strings_).substr(upcoming_[i].name.at, upcoming_[i].name.length);
    }
    // The size it will be drawn at, in window pixels; zero when not known.
    float upcomingWidth(std::size_t i) const { return upcoming_[i].width * box_.scale; }
    float upcomingHeight(std::size_t i) const { return upcoming_[i].height * box_.scale; }
    // `designWidth` x `designHeight`: the size of the object that will show it, if known.
    void addUpcoming(std::string_view picture, float designWidth = 0, float designHeight = 0);

    // For hooks; rectangles in design points (origin top left, y down), font size in design
    // units. Copies the label.
    void addFill(const Rect& design, Color color, float opacity = 1);
    void addPanel(const Rect& design, Color color, std::string_view label, float fontSize = 40);
    // A text centred in the rectangle, wrapped at its width.
    void addText(const Rect& design, Color color, std::string_view text, float fontSize);

private:
    struct Span {
        std::uint32_t at;
        std::uint32_t length;
    };
    struct Upcoming {
        Span name;
        float width;
        float height;
    };
    Span keep(std::string_view s);
    void addLabelled(DrawKind kind, const Rect& design, Color color, std::string_view text,
                     float fontSize);
    bool onScreen(const Rect& window, float rotation) const;
    // A slider's groove, filled share or knob: its picture, else a plain fill.
    void addSliderPart(DrawKind plain, std::string_view picture, const Rect& rect, float fill,
                       Color color, float rotation, ObjectId object);

    Letterbox box_;
    std::vector<DrawCommand> commands_;
    std::vector<Upcoming> upcoming_;
    std::string strings_;
};

}  // namespace vexa::draw
