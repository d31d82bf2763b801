#pragma once

#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "platform/vec3.hpp"

namespace vexa {

// A designer's line of text about something that is drawn but does nothing (a bottle's
// label, a comb): the tap answers with a caption in the player's language instead of
// silence. The caption goes after a few seconds, or at once when the view changes.
class CaptionVexa final : public Component {
public:
    ObjectRef Strip;               // shown behind whichever line is up
    std::vector<ObjectRef> Lines;  // one text object per caption, found by name
    ObjectRef PanelRooms, PanelItems;
    float seconds = 3.5f;

    void Say(const std::string& line);
    void Hide();

    void onFrame() override;
    double nextChangeDue() const override;

private:
    bool shown_ = false;
    double until_ = 0;
    Vec3 roomsAt_, itemsAt_;
};
VEXA_DECLARE_COMPONENT(CaptionVexa);

}  // namespace vexa
