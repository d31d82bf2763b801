#include "state/vexa_audio_manager.hpp"

#include <optional>

#include "platform/engine.hpp"

namespace vexa {

void vexaAudioManager::onCreate() {
    // Unlike the flag managers, a duplicate leaves its object (and its other parts) alone.
    if (Instance().id() == id())
        engine().markSurvivesLoads(objectId());
    else
        destroySelf();
}

namespace {

// The sounds that tell the player something, and what shows it on a muted phone.
std::optional<Cue> cueFor(int soundNumber) {
    switch (Se(soundNumber)) {
        case Se::LockReject:
            return Cue::Rejected;
        case Se::Pickup:
        case Se::LockAccept:
        case Se::Opens:
        case Se::LidOpens:
            return Cue::Done;
        default:
            return std::nullopt;
    }
}

}  // namespace

void vexaAudioManager::PlaySE(int soundNumber) {
    // Seen whether or not it is heard: the player may have the effects off.
    if (auto cue = cueFor(soundNumber)) engine().showCue(*cue);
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
