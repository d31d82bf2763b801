/*
 * Starts or silences the ending's music, opens links and fades back to the title. The link
 * operations take their addresses from the engine's settings, so a changed address needs no change
 * here.
 */
#include "screens/ending_screen.hpp"

#include "platform/engine.hpp"
#include "platform/scene_fader.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

void MoveEndVexa::onStart() {
    // Read once, when the screen starts; a later change of the flag does not reach the music
    // through this class.
    if (flagStore()[flag::MusicOff])
        EndBGM->stop();
    else
        EndBGM->play();
}

void MoveEndVexa::OnFollow() {
    engine().openAddress(engine().settings().addresses.twitter);
}
void MoveEndVexa::OnReview() {
    engine().openAddress(engine().settings().addresses.review);
}
void MoveEndVexa::GamesApp() {
    engine().openAddress(engine().settings().addresses.developerPage);
}

// No guard against a second tap: each one fades to the title again.
void MoveEndVexa::OnTitle() {
    SceneFader::Instance()->LoadScene("vexatitle", 3);
}

VEXA_COMPONENT(MoveEndVexa) {
    c.doc("An ending screen: its music, its links and the way back to the title.");
    c.field(VEXA_MEMBER(EndBGM))
        .op(VEXA_MEMBER(OnFollow))
        .op(VEXA_MEMBER(OnReview))
        .op(VEXA_MEMBER(GamesApp))
        .op(VEXA_MEMBER(OnTitle));
}

}  // namespace vexa
