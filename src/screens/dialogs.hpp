#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// The way back from the play scene to the title, silent. The same panel may be opened and
// closed with a click by MovesWindowVexa; its yes button is always PushYesBot.
class TitleDaiarogu final : public Component {
public:
    ObjectRef Title1;

    void TitleBotton();
    // Going back keeps the flag store as it is and saves nothing.
    void PushYesBot();
    void PushNoBot();
};
VEXA_DECLARE_COMPONENT(TitleDaiarogu);

// The quit confirmation, opened by the back key (Android's, or Escape on the desktop); the
// only reader of that key, so a scene without one ignores it.
class Daiarogu final : public Component {
public:
    ObjectRef End1;

    void onFrame() override;
    void PushYes();
    void PushNo();
};
VEXA_DECLARE_COMPONENT(Daiarogu);

}  // namespace vexa
