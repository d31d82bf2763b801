/*
 * Connects a scene's music source to its buttons, slider and window, and lets buttons play
 * numbered sound effects. The on/off choice lives in the shared flags, where onStart reads it
 * back; the volume is kept by the sound source itself.
 */
#include "state/bgm_manager_vexa.hpp"

#include "platform/panel_motion.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {
constexpr Vec3 kWindowShown{0, 0, 0};
// The window is never deactivated, only slid between this spot to the left and the centre.
constexpr Vec3 kWindowParked{-4500, 0, 0};
}  // namespace

void BgmManagerVexa::onStart() {
    // The slider takes its value from the source, so that the first touch starts from the volume
    // actually in use.
    slider3->value = SoundSource_BGM->volume();
    if (flagStore()[flag::MusicOff])
        SoundSource_BGM->stop();
    else
        SoundSource_BGM->play();
}

// The flag is stored inverted: true means the music is off. Play and stop must each update it, or
// the next onStart would act on the old choice.
void BgmManagerVexa::BgmPlay() {
    SoundSource_BGM->play();
    flagStore()[flag::MusicOff] = false;
}

void BgmManagerVexa::BgmStop() {
    SoundSource_BGM->stop();
    flagStore()[flag::MusicOff] = true;
}

void BgmManagerVexa::SetVolume(float vol) {
    SoundSource_BGM->setVolume(vol);
}

// Reads the slider itself, whereas SetVolume takes the value from its caller.
void BgmManagerVexa::click_slider() {
    SoundSource_BGM->setVolume(slider3->value);
}

void BgmManagerVexa::OpenBgmWindow() {
    playSE(Se::Click);
    slideTo(BgmWindow, kWindowShown);
}

void BgmManagerVexa::CloseBgmWindow() {
    playSE(Se::Click);
    slideTo(BgmWindow, kWindowParked);
}

void Se_goVexa::Sego() {
    vexaAudioManager::Instance()->PlaySE(noSE);
}
void Se_go2Vexa::Sego2() {
    vexaAudioManager::Instance()->PlaySE(noSE);
}

VEXA_COMPONENT(BgmManagerVexa) {
    c.doc(
        "A scene's music: its on and off buttons (flag 149), the volume slider and the music "
        "window.");
    c.field(VEXA_MEMBER(BgmWindow))
        .field(VEXA_MEMBER(SoundSource_BGM))
        .field(VEXA_MEMBER(slider3))
        .op(VEXA_MEMBER(BgmPlay))
        .op(VEXA_MEMBER(BgmStop))
        .op(VEXA_MEMBER(SetVolume))
        .op(VEXA_MEMBER(click_slider))
        .op(VEXA_MEMBER(OpenBgmWindow))
        .op(VEXA_MEMBER(CloseBgmWindow));
}

VEXA_COMPONENT(Se_goVexa) {
    c.doc("A scene button that plays one sound effect by number.");
    c.field(VEXA_MEMBER(noSE)).op(VEXA_MEMBER(Sego));
}

VEXA_COMPONENT(Se_go2Vexa) {
    c.doc("A second scene button that plays one sound effect by number.");
    c.field(VEXA_MEMBER(noSE)).op(VEXA_MEMBER(Sego2));
}

}  // namespace vexa
