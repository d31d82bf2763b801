#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// Both ending screens: their music (unless switched off), three links, back to the title.
class MoveEndVexa final : public Component {
public:
    SoundRef EndBGM;

    void onStart() override;
    void OnFollow();
    void OnReview();
    void GamesApp();
    void OnTitle();
};
VEXA_DECLARE_COMPONENT(MoveEndVexa);

}  // namespace vexa
