#include "platform/access/log_announcer.hpp"
#include "platform/sdl/speech/speech.hpp"

namespace vexa::sdl {

// This build found no espeak-ng: what would be said goes to the log only.
std::unique_ptr<Announcer> openSpeech(Log& log, SystemLanguage) {
    log.info("speech: this build has no voice (espeak-ng was not found); the log gets the lines");
    return std::make_unique<LogAnnouncer>(log);
}

}  // namespace vexa::sdl
