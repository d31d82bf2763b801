#pragma once

#include "platform/script/script_verbs.hpp"

// The platform's verbs by kind; registerPlatformScriptVerbs adds them all, in this order.
namespace vexa::script {

void addActionVerbs(ScriptVerbs& verbs);
void addExpectationVerbs(ScriptVerbs& verbs);
void addPrintVerbs(ScriptVerbs& verbs);
void addSimulatedSdkVerbs(ScriptVerbs& verbs);

}  // namespace vexa::script
