/*
 * Opens and closes two confirmation panels by moving them between the origin and a parked place
 * along x; neither is switched on or off. TitleDaiarogu is opened by a button and leads to the
 * title scene, while Daiarogu checks the back key every frame and can quit the program.
 */
#include "screens/dialogs.hpp"

#include "platform/engine.hpp"
#include "platform/panel_motion.hpp"
#include "platform/scene_fader.hpp"

namespace vexa {

namespace {
constexpr Vec3 kShown{0, 0, 0};
// Where the panel waits while closed. The scene has to place it out of view at the start too, as
// nothing here parks it before the first No.
constexpr Vec3 kTitleParked{6500, 0, 0};
constexpr Vec3 kQuitParked{4500, 0, 0};
constexpr float kTitleFadeSeconds = 2.0f;

// Android's back key, the desktop's Escape, the browser's back and Escape; iOS has none.
bool hasBackKey(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::Desktop ||
           platform == RuntimePlatform::Web;
}
}  // namespace

void TitleDaiarogu::TitleBotton() {
    jumpTo(Title1, kShown);
}

void TitleDaiarogu::PushYesBot() {
    SceneFader::Instance()->LoadScene("vexatitle", kTitleFadeSeconds);
}

void TitleDaiarogu::PushNoBot() {
    jumpTo(Title1, kTitleParked);
}

void Daiarogu::onFrame() {
    const PlatformFacts& device = engine().platform();
    // Both conditions are needed: the key state is ignored on a platform that hasBackKey does not
    // list.
    if (hasBackKey(device.platform) && device.backKeyDown) jumpTo(End1, kShown);
}

void Daiarogu::PushYes() {
    engine().quit();
}

void Daiarogu::PushNo() {
    jumpTo(End1, kQuitParked);
}

VEXA_COMPONENT(TitleDaiarogu) {
    c.doc("The confirmation of going back from the play scene to the title.");
    c.field(VEXA_MEMBER(Title1))
        .op(VEXA_MEMBER(TitleBotton))
        .op(VEXA_MEMBER(PushYesBot))
        .op(VEXA_MEMBER(PushNoBot));
}

VEXA_COMPONENT(Daiarogu) {
    c.doc("The quit confirmation that the back key opens.");
    c.field(VEXA_MEMBER(End1)).op(VEXA_MEMBER(PushYes)).op(VEXA_MEMBER(PushNo));
}

}  // namespace vexa
