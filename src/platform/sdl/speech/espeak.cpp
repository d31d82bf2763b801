/*
 * Speaks announcements through espeak-ng and logs each one. openSpeech() starts the library and
 * picks a voice before it makes the announcer, whose destructor shuts the library down again. That
 * state belongs to the whole process, so only one such announcer should live at a time.
 */
#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <string>

#include "platform/access/log_announcer.hpp"
#include "platform/sdl/speech/speech.hpp"

namespace vexa::sdl {

namespace {

const char* voiceFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese:
            return "ja";
        case SystemLanguage::Korean:
            return "ko";
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::ChineseSimplified:
            return "cmn";
        default:
            return "en";
    }
}

class EspeakSpeech final : public Announcer {
public:
    explicit EspeakSpeech(Log& log) : record_(log) {}
    ~EspeakSpeech() override { espeak_Terminate(); }

    void announce(const Announcement& a) override {
        record_.announce(a);
        // Cancelled before the new text is queued; the other way round the new line would be cut
        // off too.
        if (a.interrupts) espeak_Cancel();
        text_.assign(a.text);
        // Playback mode queues the text and returns; espeak-ng copies it.
        espeak_Synth(text_.c_str(), text_.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                     nullptr, nullptr);
    }

private:
    LogAnnouncer record_;
    std::string text_;  // kept for its terminating zero
};

}  // namespace

std::unique_ptr<Announcer> openSpeech(Log& log, SystemLanguage language) {
    if (espeak_Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0) < 0) {
        log.error("speech: espeak-ng could not start (no sound device or no voice data)");
        return nullptr;
    }
    // A missing voice falls back to English, which is not tried again when it was the one that
    // failed.
    if (espeak_SetVoiceByName(voiceFor(language)) != EE_OK && language != SystemLanguage::English)
        espeak_SetVoiceByName("en");
    log.info(std::string("speech: espeak-ng, voice ") + voiceFor(language));
    return std::make_unique<EspeakSpeech>(log);
}

}  // namespace vexa::sdl
