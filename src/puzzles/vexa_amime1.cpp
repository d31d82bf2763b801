/*
 * Plays a sequence by queuing named operations with delays instead of waiting. Anime1 shows the
 * first view, sets the played flag and schedules mo1 to mo10; these later hide the panels and
 * switch to the last view. The names in kSteps must match the operations registered at the end,
 * because the name is all that links a delay to its code.
 */
#include "puzzles/vexa_amime1.hpp"

#include <array>

#include "platform/registry.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/view_table.hpp"

namespace vexa {

namespace {

// The order matters: hidePanel takes step 1 as the first entry, so mo3 hides PANEL3.
constexpr auto kPanels = std::to_array<ObjectRef VexaAmime1::*>(
    {&VexaAmime1::PANEL1, &VexaAmime1::PANEL2, &VexaAmime1::PANEL3, &VexaAmime1::PANEL4,
     &VexaAmime1::PANEL5, &VexaAmime1::PANEL6, &VexaAmime1::PANEL7, &VexaAmime1::PANEL8,
     &VexaAmime1::PANEL9});

struct Step {
    const char* name;
    double delay;  // seconds after Anime1
};
constexpr auto kSteps = std::to_array<Step>({{"mo1", 0.2},
                                             {"mo2", 0.4},
                                             {"mo3", 0.6},
                                             {"mo4", 0.8},
                                             {"mo5", 1},
                                             {"mo6", 2},
                                             {"mo7", 3},
                                             {"mo8", 4},
                                             {"mo9", 5},
                                             {"mo10", 7}});
// Checks only the counts; the names and the order of the delays are not covered.
static_assert(kSteps.size() == kPanels.size() + 1,
              "mo1 … mo9 each hide a panel, mo10 shows a view");

constexpr int kSequenceView = 58;
constexpr int kAfterView = 57;

}  // namespace

void VexaAmime1::Anime1() {
    // A reference, because the flag set below has to reach the store and not a copy.
    std::vector<bool>& flags = flagStore();
    if (flags[flag::SequencePlayed]) return;
    STAGE058();
    // Set at the start, not after mo10, so another Anime1 during the seven seconds returns early
    // and queues nothing twice.
    flags[flag::SequencePlayed] = true;
    playSE(Se::BellowsFire);
    playSE(Se::FrostMelts);
    for (const Step& step : kSteps)
        invoke(step.name, step.delay);
}

void VexaAmime1::hidePanel(int step) {
    (this->*kPanels.at(std::size_t(step - 1)))->setActive(false);
}
void VexaAmime1::mo10() {
    STAGE057();
}
void VexaAmime1::STAGE058() {
    showView(PanelRooms, kSequenceView);
}
void VexaAmime1::STAGE057() {
    showView(PanelRooms, kAfterView);
}

// Both views are listed under Anime1, though the second is shown by mo10, which Anime1 only
// schedules.
ClassShows vexaAmime1Shows() {
    return {"VexaAmime1", {{"Anime1", {kSequenceView, kAfterView}, {}}}};
}

VEXA_COMPONENT(VexaAmime1) {
    c.doc(
        "The timed sequence, played once per game: view 58, nine overlays hidden one by one, then "
        "view 57.");
    c.field(VEXA_MEMBER(PanelRooms))
        .field(VEXA_MEMBER(PANEL1))
        .field(VEXA_MEMBER(PANEL2))
        .field(VEXA_MEMBER(PANEL3))
        .field(VEXA_MEMBER(PANEL4))
        .field(VEXA_MEMBER(PANEL5))
        .field(VEXA_MEMBER(PANEL6))
        .field(VEXA_MEMBER(PANEL7))
        .field(VEXA_MEMBER(PANEL8))
        .field(VEXA_MEMBER(PANEL9))
        .op(VEXA_MEMBER(Anime1));
    // The step is captured by value, since the operation runs long after this loop variable is
    // gone.
    for (int step = 1; step <= 9; ++step)
        c.op("mo" + std::to_string(step), [step](Self& s) { s.hidePanel(step); });
    c.op(VEXA_MEMBER(mo10)).op(VEXA_MEMBER(STAGE058)).op(VEXA_MEMBER(STAGE057));
}

}  // namespace vexa
