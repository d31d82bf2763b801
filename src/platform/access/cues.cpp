/*
 * Draws a short coloured frame along the screen edges to stand in for a sound. Showing a cue
 * stores only its kind and start time; whether it is still up, its fade and its shake are all
 * worked out from the time passed in, so nothing is updated between frames.
 */
#include "platform/access/cues.hpp"

#include <cmath>
#include <numbers>

#include "platform/draw/draw_list.hpp"

namespace vexa {

namespace {

constexpr double kSeconds[] = {0.45, 0.6};  // by Cue
constexpr float kThickness = 28;
constexpr float kShake = 18;    // design points either way
constexpr float kShakeHz = 14;  // swings a second
constexpr draw::Color kColors[] = {{255, 200, 40, 255}, {230, 40, 40, 255}};

}  // namespace

void VisualCues::show(Cue cue, double now) {
    cue_ = cue;
    since_ = now;
}

// A negative since_ means no cue has been shown yet.
bool VisualCues::showing(double now) const {
    return since_ >= 0 && now - since_ < kSeconds[int(cue_)];
}

void VisualCues::draw(draw::DrawList& list, double now) const {
    if (!showing(now)) return;
    const auto& box = list.letterbox();
    const float t = float((now - since_) / kSeconds[int(cue_)]);
    const float opacity = 1 - t;
    // The swing shrinks with the fade: 0.3 s into a rejection t is 0.5, so the frame moves at most
    // 9 points either way.
    const float dx =
        cue_ == Cue::Rejected
            ? kShake * (1 - t) *
                  std::sin(2 * std::numbers::pi_v<float> * kShakeHz * float(now - since_))
            : 0;
    const float w = box.designWidth, h = box.designHeight, k = kThickness;
    const draw::Color c = kColors[int(cue_)];
    list.addFill({dx, 0, w, k}, c, opacity);
    list.addFill({dx, h - k, w, k}, c, opacity);
    // The sides stop short of the top and bottom strips, or the translucent corners would be
    // blended twice.
    list.addFill({dx, k, k, h - 2 * k}, c, opacity);
    list.addFill({dx + w - k, k, k, h - 2 * k}, c, opacity);
}

}  // namespace vexa
