#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// Shows `Dim` on the title's continue button while the store holds no saved game, so
// that the player is not surprised when continue starts a new game; the button still works.
class DimWithoutSave final : public Component {
public:
    ObjectRef Dim;

    void onStart() override;
};
VEXA_DECLARE_COMPONENT(DimWithoutSave);

}  // namespace vexa
