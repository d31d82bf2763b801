/*
 * Starts, stops and scales looping sources so that they fit the room on screen, the flags and the
 * music. onStart checks that the lists run parallel and parses the rules, and onFrame then
 * compares each source with what it should be doing. The current ambience is remembered between
 * frames, because the panel's position names no view while it is moving.
 */
#include "world/room_ambience.hpp"

#include <string>
#include <utility>
#include <vector>

#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/view_at.hpp"

namespace vexa {

void RoomAmbienceVexa::onStart() {
    // Volumes, Rules and AmbienceOfSource are read with the index of Sources, so a differing size
    // would pair a source with the wrong entry or none.
    for (const auto& [what, size] :
         {std::pair{"volumes", Volumes.size()}, std::pair{"rules", Rules.size()},
          std::pair{"ambiences", AmbienceOfSource.size()}})
        if (size != Sources.size())
            throw DataError(std::to_string(Sources.size()) + " sources but " +
                            std::to_string(size) + " " + what);
    // Parsing into a local list means that a rule that throws leaves rules_ untouched instead of
    // half filled.
    std::vector<FlagRule> parsed;
    for (const std::string& rule : Rules)
        parsed.push_back(FlagRule::parse(rule));
    rules_ = std::move(parsed);
    onFrame();
}

void RoomAmbienceVexa::onFrame() {
    // While the panel moves between views, the room it left goes on.
    if (const auto view = viewAt(PanelRooms->localPosition))
        ambience_ = *view >= 1 && std::size_t(*view) <= AmbienceOfView.size()
                        ? AmbienceOfView[std::size_t(*view - 1)]
                        : -1;
    // Read once, so all sources follow the same state of the music in this frame.
    const bool music = Music->playing();
    const float scale = Music->volume();
    const std::vector<bool>& flags = flagStore();
    // After a start that failed on bad data no rule was kept, and nothing plays.
    for (std::size_t k = 0; k < rules_.size(); ++k) {
        SoundSource& source = Sources[k].get();
        const bool wanted =
            music && ambience_ >= 0 && AmbienceOfSource[k] == ambience_ && rules_[k].holds(flags);
        if (wanted && !source.playing())
            source.play();
        else if (!wanted && source.playing())
            source.stop();
        // A source at 0.4 under music at 0.5 plays at 0.2.
        source.setVolume(Volumes[k] * scale);
    }
}

VEXA_COMPONENT(RoomAmbienceVexa) {
    c.doc(
        "Plays each room's quiet ambience loop under the music while a view of that room shows, "
        "following the music's switch and volume.");
    c.field(VEXA_MEMBER(PanelRooms))
        .field(VEXA_MEMBER(Music))
        .field(VEXA_MEMBER(Sources))
        .field(VEXA_MEMBER(Volumes))
        .field(VEXA_MEMBER(Rules))
        .field(VEXA_MEMBER(AmbienceOfSource))
        .field(VEXA_MEMBER(AmbienceOfView));
}

}  // namespace vexa
