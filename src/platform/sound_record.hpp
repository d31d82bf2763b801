#pragma once

#include <string>

#include "platform/handles.hpp"

namespace vexa {

// One thing an audio source did, kept so that tests and scripts can check what was heard.
struct SoundEvent {
    enum class Kind { Play, Stop, OneShot };
    Kind kind;
    ObjectId source;
    std::string clip;
    int effect = -1;  // sound-effect number of a one-shot, or -1
    double time = 0;
};

}  // namespace vexa
