#pragma once

#include <memory>

#include "platform/access/announcer.hpp"
#include "platform/log.hpp"
#include "platform/platform_facts.hpp"

namespace vexa::sdl {

// The window's voice: says what the focus model announces in the player's language, cutting
// itself short when an announcement interrupts, and logs each line (LogAnnouncer) as well.
// The build links espeak-ng's (speech/espeak.cpp) where the library was found, else a silent
// one that only logs; null with a log line when no voice can be had.
std::unique_ptr<Announcer> openSpeech(Log& log, SystemLanguage language);

}  // namespace vexa::sdl
