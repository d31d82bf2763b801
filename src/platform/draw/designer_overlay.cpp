#include "platform/draw/designer_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/draw_list.hpp"
#include "platform/engine.hpp"

namespace vexa::draw {

namespace {

constexpr Color kRegion{255, 214, 0, 255};
constexpr Color kDisabledRegion{150, 150, 150, 255};
constexpr Color kSliderRegion{0, 220, 255, 255};
constexpr Color kLabelBack{0, 0, 0, 255};
constexpr float kLabelBackOpacity = 0.65f;
constexpr Color kInfoPanel{20, 28, 56, 255};
constexpr Color kProblemPanel{150, 24, 24, 255};

// Design units.
constexpr float kEdge = 3;
constexpr float kLabelSize = 22;
constexpr float kLabelMinSize = 13;
constexpr float kLabelMinWidth = 100;
constexpr float kLettersAcross = 16;  // at the least, before the letters shrink no further
constexpr float kPanelSize = 26;
constexpr float kMargin = 8;
constexpr float kInfoWidth = 560;
// A rough share of the font size that one letter takes, to size boxes for wrapped text.
constexpr float kLetterWidth = 0.55f;
constexpr float kLineHeight = 1.25f;

// The height wrapped text needs in a box of this width.
float textHeight(std::string_view text, float width, float size) {
    const float perLine = std::max(1.0f, std::floor(width / (kLetterWidth * size)));
    float lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines += std::max(1.0f, std::ceil(float(end - start) / perLine));
        start = end + 1;
    }
    return lines * kLineHeight * size;
}

void outline(DrawList& list, const Rect& r, Color color) {
    const float t = std::min({kEdge, r.w / 2, r.h / 2});
    list.addFill({r.x, r.y, r.w, t}, color);
    list.addFill({r.x, r.y + r.h - t, r.w, t}, color);
    list.addFill({r.x, r.y + t, t, r.h - 2 * t}, color);
    list.addFill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void appendNumber(std::string& out, double n) {
    char text[32];
    std::snprintf(text, sizeof text, n == std::floor(n) ? "%.0f" : "%g", n);
    out += text;
}

// "Class.Op arg, .Op2, Other.Op" for the calls of a button or a slider: a class is named
// once for a run of calls to it.
void appendCalls(Engine& engine, const std::vector<BoundCall>& calls, std::string& out) {
    std::string_view previous;
    for (const BoundCall& call : calls) {
        if (&call != &calls.front()) out += ", ";
        // Not Engine::callTarget: a call by class with no living instance would log a line
        // in every frame.
        std::string_view cls = "(ended)";
        if (const Component* c = engine.find(call.target))
            cls = c->className();
        else if (call.byClass)
            cls = call.byClass->name;
        if (cls != previous) out += cls;
        previous = cls;
        out += '.';
        out += call.op ? std::string_view(call.op->name) : "?";
        if (const double* n = std::get_if<double>(&call.arg)) {
            out += ' ';
            appendNumber(out, *n);
        } else if (const std::string* t = std::get_if<std::string>(&call.arg)) {
            out += " \"";
            out += *t;
            out += '"';
        }
    }
}

// Along the region's top edge, as wide as the region; narrow regions get smaller letters.
void addLabel(DrawList& list, const Rect& region, std::string_view text, float designWidth) {
    const float w = std::min(std::max(region.w, kLabelMinWidth), designWidth);
    const float size = std::clamp(w / kLettersAcross, kLabelMinSize, kLabelSize);
    const float x = std::clamp(region.x, 0.0f, designWidth - w);
    const float y = std::max(region.y, 0.0f);
    const Rect box{x, y, w, textHeight(text, w, size)};
    list.addFill(box, kLabelBack, kLabelBackOpacity);
    list.addText(box, kRegion, text, size);
}

// Every active object that takes a tap: a button, or a slider.
void addRegions(Engine& engine, DrawList& list, std::string& label) {
    const Letterbox& box = list.letterbox();
    const float halfW = box.designWidth / 2;
    const float halfH = box.designHeight / 2;
    engine.eachActive([&](ObjectId, const SceneObject& o, Vec3 at) {
        const float x = at.x;
        const float y = at.y;
        const float w = o.size.width;
        const float h = o.size.height;
        const Rect r{x + halfW - w / 2, halfH - y - h / 2, w, h};
        const bool seen =
            r.x < box.designWidth && r.x + r.w > 0 && r.y < box.designHeight && r.y + r.h > 0;
        if ((o.button || o.slider) && w > 0 && h > 0 && seen) {
            label.clear();
            const bool slider = !o.button;
            const std::vector<BoundCall>& calls = slider ? o.slider->onChange : o.button->calls;
            Color color = slider ? kSliderRegion : kRegion;
            if (slider) {
                label += "slider: ";
            } else if (!o.button->interactable) {
                color = kDisabledRegion;
                label += "(off) ";
            }
            if (calls.empty()) {
                label += o.name;
                label += ": no calls";
            } else {
                appendCalls(engine, calls, label);
            }
            outline(list, r, color);
            addLabel(list, r, label, box.designWidth);
        }
    });
}

void addStatePanel(Engine& engine, DrawList& list, std::string& text) {
    text.clear();
    text += "scene ";
    text += engine.currentScene().empty() ? "(none)" : engine.currentScene();
    text += '\n';
    if (engine.services().designerFacts) engine.services().designerFacts(engine, text);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    text += "\nF1 overlay, F5 reload";
    const float w = std::min(kInfoWidth, list.letterbox().designWidth - 2 * kMargin);
    const float h = textHeight(text, w - 2 * kMargin, kPanelSize) + 2 * kMargin;
    list.addPanel({kMargin, kMargin, w, h}, kInfoPanel, text, kPanelSize);
}

void addProblemPanel(const Engine& engine, DrawList& list, std::string& text) {
    text = "The scene was not reloaded; the old one stays.\n";
    text += engine.designer().reloadProblem;
    const Letterbox& box = list.letterbox();
    const float w = box.designWidth - 2 * kMargin;
    const float h = textHeight(text, w - 2 * kMargin, kPanelSize) + 2 * kMargin;
    list.addPanel({kMargin, box.designHeight / 2 - h / 2, w, h}, kProblemPanel, text, kPanelSize);
}

}  // namespace

void addDesignerOverlay(Engine& engine, DrawList& list) {
    const DesignerTools& tools = engine.designer();
    if (!tools.overlay && tools.reloadProblem.empty()) return;
    // Reused from frame to frame, so that a steady frame allocates nothing here either.
    static std::string text;
    if (tools.overlay) {
        addRegions(engine, list, text);
        addStatePanel(engine, list, text);
    }
    if (!tools.reloadProblem.empty()) addProblemPanel(engine, list, text);
}

}  // namespace vexa::draw
