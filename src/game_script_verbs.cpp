/*
 * Gathers the script verbs of the platform, state and world into one table.
 */
#include "game_script_verbs.hpp"

#include "platform/script/script_verbs.hpp"
#include "state/script_verbs.hpp"
#include "world/script_verbs.hpp"

namespace vexa {

void registerGameScriptVerbs(ScriptVerbs& verbs) {
    registerStateScriptVerbs(verbs);
    registerWorldScriptVerbs(verbs);
}

const ScriptVerbs& gameScriptVerbs() {
    // The lambda runs on the first call only; later calls return the same table.
    static const ScriptVerbs verbs = [] {
        ScriptVerbs v;
        registerPlatformScriptVerbs(v);
        registerGameScriptVerbs(v);
        return v;
    }();
    return verbs;
}

}  // namespace vexa
