#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine.hpp"

namespace vexa {

// What every front end's audio does with the engine's sound log: each event it has not
// followed yet is handed over once, with the source's sound part (null when the object or
// its part is gone) and volume. Events dropped from the log before they were followed are
// not played late.
class SoundCursor {
public:
    // `handle(const SoundEvent&, const SoundSource*, float volume)`.
    template <class Handle>
    void forEachNew(const Engine& engine, Handle&& handle) {
        const SoundLog& events = engine.soundEvents();
        if (seen_ > events.size()) seen_ = 0;
        seen_ = std::max(seen_, events.first());
        for (; seen_ < events.size(); ++seen_) {
            const SoundEvent& e = events[seen_];
            const SceneObject* o = engine.find(e.source);
            const SoundSource* source = o && o->sound ? &*o->sound : nullptr;
            handle(e, source, source ? source->volume() : 1.0f);
        }
    }

private:
    std::size_t seen_ = 0;
};

// The voices a front end plays for sources (each with `source` and `volume`): those whose
// object is gone, lost its sound or is inactive are stopped and dropped, and those whose
// source's volume changed follow it.
template <class Voice, class Stop, class SetVolume>
void followVoices(const Engine& engine, std::vector<Voice>& voices, Stop&& stop,
                  SetVolume&& setVolume) {
    for (auto it = voices.begin(); it != voices.end();) {
        const SceneObject* o = engine.find(it->source);
        if (!o || !o->sound || !engine.activeInHierarchy(it->source)) {
            stop(*it);
            it = voices.erase(it);
            continue;
        }
        if (o->sound->volume() != it->volume) {
            it->volume = o->sound->volume();
            setVolume(*it);
        }
        ++it;
    }
}

}  // namespace vexa
