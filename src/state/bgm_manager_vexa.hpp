#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// A scene's music: starts it unless the player switched music off (flag 149), the on/off
// buttons, the volume slider and the music window.
class BgmManagerVexa final : public Component {
public:
    ObjectRef BgmWindow;
    SoundRef SoundSource_BGM;
    SliderRef slider3;

    void onStart() override;
    void BgmPlay();
    void BgmStop();
    void SetVolume(float vol);
    void click_slider();
    void OpenBgmWindow();
    void CloseBgmWindow();
};
VEXA_DECLARE_COMPONENT(BgmManagerVexa);

// Scene buttons that play one sound effect by number.
class Se_goVexa final : public Component {
public:
    int noSE = 0;
    void Sego();
};
VEXA_DECLARE_COMPONENT(Se_goVexa);

class Se_go2Vexa final : public Component {
public:
    int noSE = 0;
    void Sego2();
};
VEXA_DECLARE_COMPONENT(Se_go2Vexa);

}  // namespace vexa
