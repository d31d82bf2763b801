#include "world/life_frames.hpp"

#include <cmath>
#include <string>

#include "platform/engine.hpp"
#include "platform/registry.hpp"

namespace vexa {

namespace {
// Absorbs the rounding of sums of frame steps, so that a frame due at exactly a frame's
// time waits for the next one on every run.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void LifeFramesVexa::onStart() {
    if (!(std::isfinite(seconds) && seconds > 0))
        throw DataError("seconds " + std::to_string(seconds) + " is not a time above 0");
    for (const ObjectRef& frame : Frames)
        if (!frame->image) detail::missingPart(frame->name.c_str(), kImagePart);
    show(0);
    nextTime_ = engine().time() + seconds;
}

// One step per frame at most, and no catching up: after a sleep off screen or while hidden,
// the loop goes on from where it was rather than running through the frames it missed.
void LifeFramesVexa::onFrame() {
    const double now = engine().time();
    if (Frames.size() < 2 || !onScreen() || now < nextTime_ - kTimeSlack) {
        if (nextTime_ < now) nextTime_ = now + seconds;
        return;
    }
    show((shown_ + 1) % Frames.size());
    nextTime_ += seconds;
    if (nextTime_ < now) nextTime_ = now + seconds;
}

double LifeFramesVexa::nextChangeDue() const {
    return Frames.size() > 1 && onScreen() ? nextTime_ : kNeverDue;
}

// Every view and close-up is active in its panel; only the one the panel rests on is seen.
bool LifeFramesVexa::onScreen() const {
    const SceneObject& self = object();
    const Vec3 at = engine().worldPosition(self.id());
    const PlatformFacts& screen = engine().platform();
    const float halfW = float(screen.screenWidth) / 2;
    const float halfH = float(screen.screenHeight) / 2;
    return std::abs(at.x) < halfW + self.size.width / 2 &&
           std::abs(at.y) < halfH + self.size.height / 2;
}

void LifeFramesVexa::show(std::size_t frame) {
    for (std::size_t i = 0; i < Frames.size(); ++i)
        Frames[i]->image->enabled = i == frame;
    shown_ = frame;
}

VEXA_COMPONENT(LifeFramesVexa) {
    c.doc(
        "Shows its frames in turn, one every `seconds`, round and round while its object is on "
        "screen: steam, a drip, a glow, a tail.");
    c.field(VEXA_MEMBER(Frames)).field(VEXA_MEMBER(seconds));
}

}  // namespace vexa
