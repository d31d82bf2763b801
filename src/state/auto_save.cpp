#include "state/auto_save.hpp"

#include "platform/engine.hpp"
#include "state/flag_kind.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/moves_vexa.hpp"

namespace vexa {

namespace {

// Progress is worth a write at once; a changed setting waits for the app to leave.
bool worthWriting(const std::vector<bool>& now, const std::vector<bool>& then, bool leaving) {
    if (now == then) return false;
    for (std::size_t k = 0; k < now.size(); ++k) {
        if (k < then.size() && now[k] == then[k]) continue;
        const flag::Kind kind = flag::kindOf(int(k));
        if (kind == flag::Kind::Progress || (leaving && kind == flag::Kind::Setting)) return true;
    }
    return false;
}

}  // namespace

void AutoSave::onStart() {
    kept_ = tried_ = flagStore();
}

void AutoSave::onFrame() {
    saveIfChanged(tried_, false);
}

void AutoSave::onPause(bool paused) {
    if (paused) saveIfChanged(kept_, true);
}

void AutoSave::onQuit() {
    saveIfChanged(kept_, true);
}

void AutoSave::saveIfChanged(const std::vector<bool>& since, bool leaving) {
    const std::vector<bool>& flags = flagStore();
    if (!worthWriting(flags, since, leaving)) return;
    // An ending destroys the room's handler. What Continue gives back is the last moment
    // of play, the way out open; the ending and its fade add nothing to keep.
    if (!engine().findFirstActive<MovesVexa>()) {
        kept_ = tried_ = flags;
        return;
    }
    tried_ = flags;
    const std::optional<std::string> failure = writeFlags(engine().store(), flags);
    if (!failure) {
        kept_ = flags;
        return;
    }
    // The same refusal at every change would bury the log; each new cause is told once.
    if (reportedCauses_.insert(*failure).second)
        engine().log().error("AutoSave: the game was not saved: " + *failure);
}

VEXA_COMPONENT(AutoSave) {
    c.doc(
        "Writes the flag store after a frame that made progress and when the app leaves the "
        "foreground.");
}

}  // namespace vexa
