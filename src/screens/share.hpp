#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "platform/routine.hpp"

namespace vexa {

// Shares a screenshot of the game world: parks the menu, waits for it to be out of the
// picture, captures the screen to "shared img.png" and opens the share sheet.
class Share final : public Component {
public:
    ObjectRef Menuwindow;

    void GoShare();
    void SSS();
    Routine TakeSSAndShare();
};
VEXA_DECLARE_COMPONENT(Share);

}  // namespace vexa
