#pragma once

#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "state/flag_rule.hpp"

namespace vexa {

// Each room's quiet ambience under the music. Views belong to ambiences
// (AmbienceOfView[n - 1], -1 for none) and so do the looping sources
// (AmbienceOfSource[k]); source k plays while the room panel rests on a view of its
// ambience, its flag rule holds (Rules[k], "" for always) and the music plays, at
// Volumes[k] times the music's volume, so the music switch and slider carry it too.
// Rooms with the same ambience share its sources: walking between them does not restart it.
class RoomAmbienceVexa final : public Component {
public:
    ObjectRef PanelRooms;
    SoundRef Music;
    std::vector<SoundRef> Sources;
    std::vector<float> Volumes;
    std::vector<std::string> Rules;
    std::vector<int> AmbienceOfSource;
    std::vector<int> AmbienceOfView;

    void onStart() override;
    void onFrame() override;

private:
    std::vector<FlagRule> rules_;
    int ambience_ = -1;
};
VEXA_DECLARE_COMPONENT(RoomAmbienceVexa);

}  // namespace vexa
