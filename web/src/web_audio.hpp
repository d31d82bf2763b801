#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/sound_follower.hpp"
#include "platform/handles.hpp"

namespace vexa {
class Engine;
}

namespace vexa::web {

// Follows what the engine's sound sources do, as the desktop's mixer does, and hands it to
// the page's Web Audio: each source a voice of its own (play, stop, loop, volume), one-shots
// over whatever plays. Clips resolve as on the desktop (asset_files.hpp); one that is
// missing is logged once and not played.
class WebAudio {
public:
    explicit WebAudio(std::string soundsDir) : dir_(std::move(soundsDir)) {}
    void follow(Engine& engine);

private:
    struct Voice {
        ObjectId source;
        int id;
        float volume;
    };
    const std::string& clipUrl(Engine& engine, const std::string& name);
    Voice& voiceFor(ObjectId source);
    Voice* find(ObjectId source);

    std::string dir_;
    SoundCursor cursor_;
    int nextVoice_ = 1;
    std::unordered_map<std::string, std::string> urls_;
    std::vector<Voice> voices_;
};

}  // namespace vexa::web
