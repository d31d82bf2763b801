/*
 * Turns the engine's new sound events into calls on the page's audio. follow first handles each
 * new event, looking clips up through clipUrl and giving a playing source a voice with its own id,
 * then hands the voices to followVoices with the callbacks that stop one or set its volume.
 */
#include "web_audio.hpp"

#include <algorithm>

#include "page.hpp"
#include "platform/asset_files.hpp"
#include "platform/engine.hpp"

namespace vexa::web {

const std::string& WebAudio::clipUrl(Engine& engine, const std::string& name) {
    // Failed lookups are cached as empty strings too, so a missing clip is searched for and logged
    // once.
    if (auto it = urls_.find(name); it != urls_.end()) return it->second;
    std::string url;
    // Drops the leading slash: "/assets/sounds/a.ogg" becomes the relative "assets/sounds/a.ogg".
    if (auto file = findClipFile(dir_, name))
        url = file->string().substr(1);
    else if (!name.empty())
        engine.log().error("sound clip \"" + name + "\" not found (" + dir_.substr(1) + "/" + name +
                           ".ogg or .wav): not played");
    return urls_.emplace(name, std::move(url)).first->second;
}

WebAudio::Voice* WebAudio::find(ObjectId source) {
    for (Voice& v : voices_)
        if (v.source == source) return &v;
    return nullptr;
}

WebAudio::Voice& WebAudio::voiceFor(ObjectId source) {
    if (Voice* v = find(source)) return *v;
    voices_.push_back({source, nextVoice_++, -1});
    return voices_.back();
}

void WebAudio::follow(Engine& engine) {
    cursor_.forEachNew(engine, [&](const SoundEvent& e, const SoundSource* source, float volume) {
        switch (e.kind) {
            case SoundEvent::Kind::Play: {
                // The loop flag is read from the source, so Play needs one; a one-shot does not.
                if (!source) break;
                const std::string& url = clipUrl(engine, e.clip);
                if (url.empty()) break;
                Voice& v = voiceFor(e.source);
                v.volume = volume;
                page::audioPlay(v.id, url, source->loop, volume);
                break;
            }
            case SoundEvent::Kind::Stop:
                if (Voice* v = find(e.source)) page::audioStop(v->id);
                break;
            case SoundEvent::Kind::OneShot: {
                const std::string& url = clipUrl(engine, e.clip);
                if (!url.empty()) page::audioOneShot(url, volume);
                break;
            }
        }
    });
    followVoices(
        engine, voices_, [](const Voice& v) { page::audioStop(v.id); },
        [](const Voice& v) { page::audioVolume(v.id, v.volume); });
}

}  // namespace vexa::web
