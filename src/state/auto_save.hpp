#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/registration.hpp"

namespace vexa {

// Keeps the game in the store without a tap on Save, so that a phone ending the app in
// the background loses nothing: a write after a frame in which progress was made, and one
// when the app goes to the background or the player quits, each only when something worth
// keeping changed since the last write. It lives in the play scene alone, so the title (a
// new game not yet started) never writes, and it stops once an ending has begun.
class AutoSave final : public Component {
public:
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    void saveIfChanged(const std::vector<bool>& since, bool leaving);

    // What the store holds since this component's last kept write; at the start, the flags
    // as play began, so that a game that has done nothing yet leaves the earlier save alone.
    std::vector<bool> kept_;
    // What the last write asked for, kept or not: a store that refuses is asked again at
    // the next change or departure, not in every frame.
    std::vector<bool> tried_;
    std::set<std::string, std::less<>> reportedCauses_;
};
VEXA_DECLARE_COMPONENT(AutoSave);

}  // namespace vexa
