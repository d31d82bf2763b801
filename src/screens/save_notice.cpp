/*
 * Turns the store's refusal cause into one visible line of text and times the notice that carries
 * it. onStart decides whether to show it, onFrame takes it down, and until_ links the two, with -1
 * meaning that no notice is running.
 */
#include "screens/save_notice.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/registry.hpp"
#include "state/save_problem.hpp"

namespace vexa {

void showSaveProblem(Engine& engine, const ObjectRef& lines, std::string_view cause) {
    const std::string name = saveProblemName(saveProblemOf(cause));
    for (ObjectId child : lines->children())
        if (SceneObject* line = engine.find(child)) line->setActive(line->name == name);
    lines->setActive(true);
}

void SavingOffVexa::onStart() {
    Notice->setActive(false);
    PlatformFacts& run = engine().platform();
    const std::optional<std::string> cause = engine().store().refusal();
    if (!cause || run.savingOffTold) return;
    // The mark sits in the platform facts, not in this component, so a later SavingOffVexa finds
    // it set and stays quiet.
    run.savingOffTold = true;
    showSaveProblem(engine(), Reasons, *cause);
    Notice->setActive(true);
    // Shown at time 2 with the default 8 seconds, the notice goes at the first frame at or after
    // 10.
    until_ = engine().time() + seconds;
}

void SavingOffVexa::onFrame() {
    if (until_ >= 0 && engine().time() >= until_) {
        Notice->setActive(false);
        until_ = -1;
    }
}

double SavingOffVexa::nextChangeDue() const {
    return until_ >= 0 ? until_ : kNeverDue;
}

VEXA_COMPONENT(SavingOffVexa) {
    c.doc("Tells the player on the title, once, that this run cannot keep any progress.");
    c.field(VEXA_MEMBER(Notice)).field(VEXA_MEMBER(Reasons)).field(VEXA_MEMBER(seconds));
}

}  // namespace vexa
