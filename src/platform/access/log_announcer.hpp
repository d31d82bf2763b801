#pragma once

#include <string>

#include "platform/access/announcer.hpp"
#include "platform/log.hpp"

namespace vexa {

// Writes what would be said to the log, one line each ("say (view): ..."): speech for a run
// without a voice, and a record of what a player would hear.
class LogAnnouncer final : public Announcer {
public:
    explicit LogAnnouncer(Log& log) : log_(log) {}
    void announce(const Announcement& a) override {
        static constexpr const char* kKinds[] = {"view", "focus", "caption"};
        log_.info(std::string("say (") + kKinds[int(a.kind)] + (a.interrupts ? "" : ", after") +
                  "): " + std::string(a.text));
    }

private:
    Log& log_;
};

}  // namespace vexa
