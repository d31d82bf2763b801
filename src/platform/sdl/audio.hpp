#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/sound_follower.hpp"
#include "platform/handles.hpp"
#include "platform/sdl/picture_cache.hpp"

typedef struct Mix_Chunk Mix_Chunk;

namespace vexa {
class Engine;
class Log;
}  // namespace vexa

namespace vexa::sdl {

// Plays what the engine's sound sources do through SDL2_mixer: each source on a channel of
// its own (play, stop, loop, volume), one-shots on the free channels over whatever plays.
// Clips are sounds/NAME.ogg or sounds/NAME.wav under the assets, read on first use. Without
// an audio device the game runs silent after one log line.
class SdlAudio {
public:
    SdlAudio(std::filesystem::path soundsDir, Log& log);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return open_; }
    // Catches up with the engine's sound events since the last call, and with the volume of
    // the sources that play; a source whose object has gone is stopped.
    void follow(Engine& engine);

    // Stops what plays and drops every clip, so that each is read again from its file (the
    // files changed on disk).
    void forgetClips();

    // For tests: the channel a source plays on, or -1.
    int channelOf(ObjectId source) const;

private:
    struct Voice {
        ObjectId source;
        int channel;
        float volume;
    };

    Mix_Chunk* clip(std::string_view name);
    int channelFor(ObjectId source);

    std::filesystem::path dir_;
    Log& log_;
    bool open_ = false;
    SoundCursor cursor_;
    std::unordered_map<std::string, Mix_Chunk*, TransparentHash, std::equal_to<>> clips_;
    std::vector<Voice> voices_;
};

}  // namespace vexa::sdl
