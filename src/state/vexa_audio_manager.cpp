#include "state/vexa_audio_manager.hpp"

namespace vexa {

void vexaAudioManager::onCreate() {
    // Unlike the flag managers, a duplicate leaves its object (and its other parts) alone.
    if (Instance().id() == id())
        engine().markSurvivesLoads(objectId());
    else
        destroySelf();
}

void vexaAudioManager::PlaySE(int soundNumber) {
    if (!se) return;
    if (soundNumber < 0 || std::size_t(soundNumber) >= clip.size() || clip[soundNumber].empty()) {
        // Missing clips are a gap in the scene data; the handler that asked goes on.
        engine().log().error("vexaAudioManager.PlaySE: no clip for sound effect " +
                             std::to_string(soundNumber));
        return;
    }
    SoundSource_SE->playOneShot(clip[soundNumber], soundNumber);
}

VEXA_COMPONENT(vexaAudioManager) {
    c.doc("Plays sound effects by number over whatever is playing; one for the whole run.");
    c.field(VEXA_MEMBER(SoundSource_SE))
        .field(VEXA_MEMBER(clip))
        .field(VEXA_MEMBER(se))
        .op(VEXA_MEMBER(PlaySE));
}

}  // namespace vexa
