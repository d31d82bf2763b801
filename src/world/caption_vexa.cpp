#include "world/caption_vexa.hpp"

#include "platform/engine.hpp"
#include "platform/handles.hpp"
#include "platform/registry.hpp"

namespace vexa {

void CaptionVexa::Say(const std::string& line) {
    // The strip takes no taps, so a tap on it reaches what lies under: the same thing tapped
    // again while its line shows puts the line away rather than keeping it up for good.
    if (shown_)
        for (ObjectRef& l : Lines)
            if (l->name == line && l->activeSelf()) {
                Hide();
                return;
            }
    bool found = false;
    for (ObjectRef& l : Lines) {
        const bool it = l->name == line;
        l->setActive(it);
        found = found || it;
    }
    if (!found) throw DataError("no caption line named \"" + line + "\"");
    Strip->setActive(true);
    shown_ = true;
    until_ = Engine::current().time() + seconds;
    roomsAt_ = PanelRooms->localPosition;
    itemsAt_ = PanelItems->localPosition;
}

void CaptionVexa::Hide() {
    shown_ = false;
    Strip->setActive(false);
}

void CaptionVexa::onFrame() {
    if (!shown_) return;
    const bool moved =
        PanelRooms->localPosition != roomsAt_ || PanelItems->localPosition != itemsAt_;
    if (moved || Engine::current().time() >= until_) Hide();
}

double CaptionVexa::nextChangeDue() const {
    return shown_ ? until_ : kNeverDue;
}

VEXA_COMPONENT(CaptionVexa) {
    c.doc(
        "Answers a tap on something that does nothing with a short caption in the player's "
        "language.");
    c.field(VEXA_MEMBER(Strip))
        .field(VEXA_MEMBER(Lines))
        .field(VEXA_MEMBER(PanelRooms))
        .field(VEXA_MEMBER(PanelItems))
        .field(VEXA_MEMBER(seconds))
        .op(VEXA_MEMBER(Say))
        .op(VEXA_MEMBER(Hide));
}

}  // namespace vexa
