#pragma once

#include <cstddef>
#include <vector>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// A little life in a view (steam, a drip, a glow, a tail): a loop of small pictures over one
// region, one shown at a time, the next every `seconds`. It asks for frames only while its
// object is on screen, so that a view it is not on sleeps as before and a still screen with
// it wakes a few times a second at most. Whether it is there at all (the tub hot, the fire
// lit) is the object's being active, kept by the state rules like any state picture.
class LifeFramesVexa final : public Component {
public:
    std::vector<ObjectRef> Frames;  // each with an image; the first shows first
    float seconds = 0.4f;           // each frame's time on screen

    void onStart() override;
    void onFrame() override;
    double nextChangeDue() const override;

private:
    bool onScreen() const;
    void show(std::size_t frame);

    std::size_t shown_ = 0;
    double nextTime_ = 0;  // when the next frame is due, in the engine's time
};
VEXA_DECLARE_COMPONENT(LifeFramesVexa);

}  // namespace vexa
