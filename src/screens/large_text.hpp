#pragma once

#include "platform/component.hpp"
#include "platform/registration.hpp"

namespace vexa {

// The menu's "Large text": scene texts (captions, hints, notices, labels) drawn larger for a
// small phone, kept in the store with the player's settings for the next run.
class LargeTextVexa final : public Component {
public:
    float scale = 1.35f;  // the texts' size when large

    void onStart() override;
    void Toggle();
};
VEXA_DECLARE_COMPONENT(LargeTextVexa);

}  // namespace vexa
