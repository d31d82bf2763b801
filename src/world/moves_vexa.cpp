/*
 * Moves the play scene between views, runs the cold tap's water and builds the component's table
 * of operations. The frame step follows the ColdTapOff flag, which BgmPlay and BgmStop write along
 * with the sound, so flag and water agree whichever of them changed. The handler families are
 * walked once to bind their operations and once to list what these show, so both calls need the
 * same families.
 */
#include "world/moves_vexa.hpp"

#include "platform/registry.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/close_up_table.hpp"
#include "world/selection_frames.hpp"
#include "world/view_table.hpp"

namespace vexa {

void MovesVexa::onFrame() {
    if (!MIZU_BGM.valid()) return;  // reported by the handlers that use it
    const bool running = !flagStore()[flag::ColdTapOff];
    // Acting only on a difference keeps a running loop from being started again on each frame.
    if (MIZU_BGM->playing() == running) return;
    if (running)
        MIZU_BGM->play();
    else
        MIZU_BGM->stop();
}

void MovesVexa::showView(int view) {
    vexa::showView(PanelRooms, view);
}

void MovesVexa::Save() {
    saveGame(engine(), "MovesVexa.Save");
}
void MovesVexa::BgmPlay() {
    MIZU_BGM->play();
    // Were the flag left set, the next onFrame would stop the water again.
    flagStore()[flag::ColdTapOff] = false;
}
void MovesVexa::BgmStop() {
    MIZU_BGM->stop();
    flagStore()[flag::ColdTapOff] = true;
}

const ObjectRef& MovesVexa::waku(int item) const {
    return selectionFrame(*this, item);
}

namespace {

void describeSaveAndMusic(ClassBuilder<MovesVexa>& c) {
    c.op("Save", &MovesVexa::Save)
        .op("BgmPlay", &MovesVexa::BgmPlay)
        .op("BgmStop", &MovesVexa::BgmStop);
}
void listSaveAndMusic(std::vector<HandlerShows>& out) {
    // None of the three shows a view or close-up, so both lists stay empty; the names must match
    // those bound above.
    for (const char* name : {"Save", "BgmPlay", "BgmStop"})
        out.push_back({name, {}, {}});
}
const HandlerTable kSaveAndMusic{describeSaveAndMusic, listSaveAndMusic};

}  // namespace

void registerMovesVexa(Registry& registry, std::span<const HandlerTable> families) {
    // The capture copies the span, not the tables it points at, so these must still exist when the
    // function runs.
    registry.define<MovesVexa>("MovesVexa", [families](ClassBuilder<MovesVexa>& c) {
        using Self = MovesVexa;
        c.doc(
            "The play scene's handlers: shows views and close-ups, navigation and item handlers, "
            "save, music, endings.");
        c.field(VEXA_MEMBER(PanelRooms)).field(VEXA_MEMBER(PanelItems));
        describeSelectionFrames(c);
        c.field(VEXA_MEMBER(MIZU_BGM));
        for (int view = 1; view <= kViewCount; ++view)
            c.op(stageOperationName(view), [view](MovesVexa& m) { m.showView(view); });
        describeCloseUps(c);
        for (const HandlerTable& family : families)
            family.describe(c);
        kSaveAndMusic.describe(c);
    });
}

ClassShows movesVexaShows(std::span<const HandlerTable> families) {
    ClassShows shows{"MovesVexa", {}};
    for (const HandlerTable& family : families)
        family.shows(shows.operations);
    kSaveAndMusic.shows(shows.operations);
    return shows;
}

}  // namespace vexa
