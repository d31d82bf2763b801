/*
 * Replays the engine's sound events on SDL_mixer channels. follow() walks the new events, gets
 * each chunk from clip() and a source's channel from channelFor(), then brings the voices still
 * held up to date. clips_ caches chunks by name and voices_ records which source holds which
 * channel, longest held first. If the device did not open, open_ stays false and events are passed
 * over without a sound.
 */
#include "platform/sdl/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/asset_files.hpp"
#include "platform/engine.hpp"

namespace vexa::sdl {

namespace {
// Sources keep the low channels to themselves; one-shots take the rest.
constexpr int kSourceChannels = 16;
// Channels 0 to 15 serve the sources, which leaves 16 to 31 for one-shots.
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64, and 1.7 is clamped to 1 and gives 128.
int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path soundsDir, Log& log)
    : dir_(std::move(soundsDir)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.error(std::string("no audio, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // 48 kHz stereo with a buffer of 1024 sample frames, about 21 ms of sound.
    if (Mix_OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.error(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        // Undone here because the destructor does nothing while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Keeps the first 16 channels out of the choice Mix_PlayChannel(-1) makes, so a one-shot
    // cannot land on a source's channel.
    Mix_ReserveChannels(kSourceChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback ends before the chunks are freed, and they are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::forgetClips() {
    // A chunk may not be freed while a channel plays it.
    if (open_) Mix_HaltChannel(-1);
    // A looping source that was halted stays silent until its next Play event.
    voices_.clear();
    for (auto& [name, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    clips_.clear();
}

// Returns the cached chunk or loads it. A name that is missing or unreadable is cached as null
// too, so the search and its log line happen once until forgetClips(). An empty name gives null
// without a log line.
Mix_Chunk* SdlAudio::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::optional<std::filesystem::path> file;
    if (!name.empty()) {
        file = findClipFile(dir_, name);
        if (file) {
            chunk = Mix_LoadWAV(file->c_str());
            if (!chunk)
                log_.error("sound clip " + file->string() + " cannot be read: " + Mix_GetError());
        }
    }
    if (!file && !name.empty())
        log_.error("sound clip \"" + std::string(name) + "\" not found (" +
                   (dir_ / std::string(name)).string() + ".ogg or .wav): not played");
    clips_.emplace(std::string(name), chunk);
    return chunk;
}

int SdlAudio::channelOf(ObjectId source) const {
    for (const Voice& v : voices_)
        if (v.source == source) return v.channel;
    return -1;
}

// A source keeps the channel it has; a new one gets the lowest that no voice holds. With all 16
// held, a 17th source takes the channel at the front of voices_ and goes to the back.
int SdlAudio::channelFor(ObjectId source) {
    if (int ch = channelOf(source); ch >= 0) return ch;
    for (int ch = 0; ch < kSourceChannels; ++ch) {
        const bool taken = std::any_of(voices_.begin(), voices_.end(),
                                       [ch](const Voice& v) { return v.channel == ch; });
        if (!taken) {
            voices_.push_back({source, ch, -1});
            return ch;
        }
    }
    // More sources than channels: the longest held channel goes to the newcomer.
    Voice& oldest = voices_.front();
    Mix_HaltChannel(oldest.channel);
    // Read before the erase, which leaves `oldest` referring to another voice.
    const int ch = oldest.channel;
    voices_.erase(voices_.begin());
    voices_.push_back({source, ch, -1});
    return ch;
}

void SdlAudio::follow(Engine& engine) {
    cursor_.forEachNew(engine, [&](const SoundEvent& e, const SoundSource* source, float volume) {
        switch (e.kind) {
            case SoundEvent::Kind::Play: {
                if (!open_ || !source) break;
                Mix_Chunk* chunk = clip(e.clip);
                if (!chunk) break;
                const int ch = channelFor(e.source);
                // Set before playing, so that the first samples already have the right volume. A
                // loop count of -1 repeats without end, 0 plays once.
                Mix_Volume(ch, mixVolume(volume));
                Mix_PlayChannel(ch, chunk, source->loop ? -1 : 0);
                break;
            }
            case SoundEvent::Kind::Stop:
                if (const int ch = channelOf(e.source); open_ && ch >= 0) Mix_HaltChannel(ch);
                break;
            case SoundEvent::Kind::OneShot: {
                if (!open_) break;
                Mix_Chunk* chunk = clip(e.clip);
                if (!chunk) break;
                // The channel is known only after the call, so the volume follows it. With all 16
                // one-shot channels busy the result is -1 and the sound is dropped; nothing is cut
                // off for it.
                const int ch = Mix_PlayChannel(-1, chunk, 0);
                if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
                break;
            }
        }
    });
    if (!open_) return;
    followVoices(
        engine, voices_, [](const Voice& v) { Mix_HaltChannel(v.channel); },
        [](const Voice& v) { Mix_Volume(v.channel, mixVolume(v.volume)); });
}

}  // namespace vexa::sdl
