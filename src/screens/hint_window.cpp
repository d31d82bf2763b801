/*
 * Chooses the player's next step from the flags and shows as many of its hint levels as were asked
 * for. onStart checks and parses the table, onFrame follows the flags, and HintMore raises the
 * level; all three go through show, which sets the texts from step_ and levels_. Because onFrame
 * polls, code that changes a flag need not tell this window.
 */
#include "screens/hint_window.hpp"

#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {
constexpr int kLevels = 3;
}  // namespace

void HintsVexa::onStart() {
    // Checked before anything is indexed: stepFor uses one index for both lists, and show uses one
    // for all three hint lists.
    if (Rows.size() != RowSteps.size())
        throw DataError(std::to_string(Rows.size()) + " rows but " +
                        std::to_string(RowSteps.size()) + " row steps");
    if (Nudges.size() != Pointers.size() || Nudges.size() != Answers.size())
        throw DataError("every step needs a nudge, a pointer and an answer");
    rows_.clear();
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        // With five steps, 0 to 4 are accepted, and -1 is refused because it is kept for "no
        // step".
        if (RowSteps[r] < 0 || std::size_t(RowSteps[r]) >= Nudges.size())
            throw DataError("row " + std::to_string(r) + " names step " +
                            std::to_string(RowSteps[r]) + " of " + std::to_string(Nudges.size()));
        rows_.push_back(FlagRule::parse(Rows[r]));
    }
    other_ = FlagRule::parse(OtherEnding);
    step_ = -1;
    levels_ = 0;
    // Needed even though onFrame follows: if no row holds, the step stays -1, onFrame sees no
    // change and would not set the texts.
    show();
}

int HintsVexa::stepFor(const std::vector<bool>& flags) const {
    // The first row that holds wins, so the order of the rows is part of the data; sorting them
    // could name another step.
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].holds(flags)) return RowSteps[r];
    return -1;
}

bool HintsVexa::otherEndingOpen(const std::vector<bool>& flags) const {
    // An empty text means there is no other ending, whatever its parsed rule would answer.
    return !OtherEnding.empty() && other_.holds(flags);
}

void HintsVexa::onFrame() {
    const std::vector<bool>& flags = flagStore();
    const int step = stepFor(flags);
    if (step != step_) {
        step_ = step;
        levels_ = 0;
        show();
    }
    // Checked on every frame, as this rule can change while the step stays the same.
    const bool other = step_ >= 0 && otherEndingOpen(flags);
    if (OtherEndingText->activeSelf() != other) OtherEndingText->setActive(other);
}

void HintsVexa::HintMore() {
    if (step_ < 0 || levels_ >= kLevels) return;
    playSE(Se::Click);
    ++levels_;
    show();
}

// Only what was asked for shows: nothing of a later level, nothing of another step.
void HintsVexa::show() {
    // Levels add up: at level 2 the nudge and the pointer show and the answer does not. A step of
    // -1 matches no index, so every hint is hidden.
    for (std::size_t s = 0; s < Nudges.size(); ++s) {
        const bool current = int(s) == step_;
        Nudges[s]->setActive(current && levels_ >= 1);
        Pointers[s]->setActive(current && levels_ >= 2);
        Answers[s]->setActive(current && levels_ >= 3);
    }
    Intro->setActive(step_ < 0 || levels_ == 0);
    More->setActive(step_ >= 0 && levels_ < kLevels);
    MoreFirst->setActive(levels_ == 0);
    MoreNext->setActive(levels_ > 0);
    OtherEndingText->setActive(step_ >= 0 && otherEndingOpen(flagStore()));
}

VEXA_COMPONENT(HintsVexa) {
    c.doc(
        "The hint window: a nudge, a pointer and the answer for the player's next step, one at a "
        "time.");
    c.field(VEXA_MEMBER(Nudges))
        .field(VEXA_MEMBER(Pointers))
        .field(VEXA_MEMBER(Answers))
        .field(VEXA_MEMBER(Rows))
        .field(VEXA_MEMBER(RowSteps))
        .field(VEXA_MEMBER(OtherEnding))
        .field(VEXA_MEMBER(Intro))
        .field(VEXA_MEMBER(More))
        .field(VEXA_MEMBER(MoreFirst))
        .field(VEXA_MEMBER(MoreNext))
        .field(VEXA_MEMBER(OtherEndingText))
        .op(VEXA_MEMBER(HintMore));
}

}  // namespace vexa
