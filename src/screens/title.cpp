/*
 * Runs the title's buttons: two ways into the play scene and the links out. NewScene and LoadScene
 * both start the fade, reset the shared flags and end the component; only LoadScene then fills the
 * flags from the store. The links take their addresses from the engine's settings.
 */
#include "screens/title.hpp"

#include "platform/engine.hpp"
#include "platform/scene_fader.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {
constexpr const char* kPlayScene = "vexaroom1";
constexpr float kFadeSeconds = 1;
}  // namespace

void MovesTitleVexa::onStart() {
    // KAKUSHI stays as the scene has it for the first 6 seconds, then KESHI deactivates it.
    invoke("KESHI", 6.0);
}

// The fader only starts here; the flags are ready long before the play scene starts. The
// component ends itself so that a second tap does nothing.
void MovesTitleVexa::NewScene() {
    SceneFader::Instance()->LoadScene(kPlayScene, kFadeSeconds);
    vexaFlagManager::Instance()->ResetFlags();
    destroySelf();
}

void MovesTitleVexa::LoadScene() {
    SceneFader::Instance()->LoadScene(kPlayScene, kFadeSeconds);
    vexaFlagManager::Instance()->ResetFlags();
    // Must follow ResetFlags: both work on the shared flags, and a reset coming last would wipe
    // out the progress just read.
    Load();
    destroySelf();
}

void MovesTitleVexa::Load() {
    readFlags(engine().store(), flagStore());
}

void MovesTitleVexa::KESHI() {
    KAKUSHI->setActive(false);
}

void MovesTitleVexa::PrivacyPolicyPUSH() {
    const auto& a = engine().settings().addresses;
    // Japanese devices get the Japanese policy; every other language falls back to the English
    // one.
    const bool japanese = engine().platform().language == SystemLanguage::Japanese;
    engine().openAddress(japanese ? a.privacyPolicyJapanese : a.privacyPolicyEnglish);
}

void MovesTitleVexa::FollowTwitter() {
    engine().openAddress(engine().settings().addresses.twitter);
}
void MovesTitleVexa::FollowFacebook() {
    engine().openAddress(engine().settings().addresses.facebook);
}
void MovesTitleVexa::FollowYouTube() {
    engine().openAddress(engine().settings().addresses.youtube);
}

VEXA_COMPONENT(MovesTitleVexa) {
    c.doc("The title screen: new game, continue and the links out of the app.");
    c.field(VEXA_MEMBER(KAKUSHI))
        .op(VEXA_MEMBER(NewScene))
        .op(VEXA_MEMBER(LoadScene))
        .op(VEXA_MEMBER(KESHI))
        .op(VEXA_MEMBER(PrivacyPolicyPUSH))
        .op(VEXA_MEMBER(FollowTwitter))
        .op(VEXA_MEMBER(FollowFacebook))
        .op(VEXA_MEMBER(FollowYouTube));
}

}  // namespace vexa
