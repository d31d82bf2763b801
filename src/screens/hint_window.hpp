#pragma once

#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "state/flag_rule.hpp"

namespace vexa {

// The hint window's texts for where the player is: the next step for the current flags, in
// three levels asked for one at a time (a nudge, a pointer, the answer). The step is the
// first row of a table derived from the level's progress graph whose rule holds; a step the
// flags move past hides again, and the next one starts at its nudge.
class HintsVexa final : public Component {
public:
    // By step, in the level's order of steps.
    std::vector<ObjectRef> Nudges, Pointers, Answers;
    // The derived table: a flag rule per row and the step it names.
    std::vector<std::string> Rows;
    std::vector<int> RowSteps;
    // While this rule holds the early way out is open too; OtherEndingText says so.
    std::string OtherEnding;
    ObjectRef Intro, More, OtherEndingText;
    // The More button's two captions: the first ask ("Show a hint"), and every later one.
    ObjectRef MoreFirst, MoreNext;

    void onStart() override;
    void onFrame() override;
    void HintMore();

    // The step the table names for these flags, or -1.
    int stepFor(const std::vector<bool>& flags) const;
    bool otherEndingOpen(const std::vector<bool>& flags) const;
    int shownLevels() const { return levels_; }

private:
    void show();

    std::vector<FlagRule> rows_;
    FlagRule other_;
    int step_ = -1, levels_ = 0;
};
VEXA_DECLARE_COMPONENT(HintsVexa);

}  // namespace vexa
