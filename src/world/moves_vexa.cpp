#include "world/moves_vexa.hpp"

#include <array>
#include <stdexcept>

#include "items/item_handlers.hpp"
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
    static constexpr std::array<ObjectRef MovesVexa::*, 10> frames{
        &MovesVexa::Waku1, &MovesVexa::Waku2, &MovesVexa::Waku3, &MovesVexa::Waku4,
        &MovesVexa::Waku5, &MovesVexa::Waku6, &MovesVexa::Waku7, &MovesVexa::Waku8,
        &MovesVexa::Waku9, &MovesVexa::Waku10};
    if (item < 1 || item > 10)
        throw std::out_of_range("no selection frame " + std::to_string(item));
    return this->*frames[std::size_t(item - 1)];
}

VEXA_COMPONENT(MovesVexa) {
    c.field(VEXA_MEMBER(PanelRooms))
        .field(VEXA_MEMBER(PanelItems))
        .field(VEXA_MEMBER(Waku1))
        .field(VEXA_MEMBER(Waku2))
        .field(VEXA_MEMBER(Waku3))
        .field(VEXA_MEMBER(Waku4))
        .field(VEXA_MEMBER(Waku5))
        .field(VEXA_MEMBER(Waku6))
        .field(VEXA_MEMBER(Waku7))
        .field(VEXA_MEMBER(Waku8))
        .field(VEXA_MEMBER(Waku9))
        .field(VEXA_MEMBER(Waku10))
        .field(VEXA_MEMBER(MIZU_BGM));
    for (int view = 1; view <= kViewCount; ++view)
        c.op(stageOperationName(view), [view](MovesVexa& m) { m.showView(view); });
    describeCloseUps(c);
    describeNavigation(c);
    describeItemHandlers(c);
    describeEndings(c);
    c.op(VEXA_MEMBER(Save)).op(VEXA_MEMBER(BgmPlay)).op(VEXA_MEMBER(BgmStop));
}

}  // namespace vexa
