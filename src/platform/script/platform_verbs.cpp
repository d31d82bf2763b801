/*
 * Fills a verb table group by group; a name added twice makes ScriptVerbs::add throw.
 */
#include "platform/script/platform_verb_groups.hpp"

namespace vexa {

void registerPlatformScriptVerbs(ScriptVerbs& verbs) {
    script::addActionVerbs(verbs);
    script::addExpectationVerbs(verbs);
    script::addPrintVerbs(verbs);
    script::addSimulatedSdkVerbs(verbs);
}

}  // namespace vexa
