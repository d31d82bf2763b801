#include "world/moves_vexa.hpp"

#include <array>
#include <stdexcept>

#include "items/item_handlers.hpp"
#include "items/selection_frames.hpp"
#include "platform/registry.hpp"
#include "puzzles/endings.hpp"
#include "state/save_game.hpp"
#include "world/close_up_table.hpp"
#include "world/navigation.hpp"
#include "world/view_table.hpp"

namespace vexa {

void MovesVexa::showView(int view) {
    vexa::showView(PanelRooms, view);
}

void MovesVexa::Save() {
    saveGame(engine(), "MovesVexa.Save");
}
void MovesVexa::BgmPlay() {
    MIZU_BGM->play();
}
void MovesVexa::BgmStop() {
    MIZU_BGM->stop();
}

const ObjectRef& MovesVexa::waku(int item) const {
    return selectionFrame(*this, item);
}

VEXA_COMPONENT(MovesVexa) {
    c.doc(
        "The play scene's handlers: shows views and close-ups, navigation and item handlers, save, "
        "music, endings.");
    c.field(VEXA_MEMBER(PanelRooms)).field(VEXA_MEMBER(PanelItems));
    describeSelectionFrames(c);
    c.field(VEXA_MEMBER(MIZU_BGM));
    for (int view = 1; view <= kViewCount; ++view)
        c.op(stageOperationName(view), [view](MovesVexa& m) { m.showView(view); });
    describeCloseUps(c);
    describeNavigation(c);
    describeItemHandlers(c);
    describeEndings(c);
    c.op(VEXA_MEMBER(Save)).op(VEXA_MEMBER(BgmPlay)).op(VEXA_MEMBER(BgmStop));
}

}  // namespace vexa
