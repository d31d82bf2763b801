#pragma once

namespace vexa {

class ScriptVerbs;

// The flag store and the GdManager table: `set flag`, `expect flag`, `expect gd`,
// `print flags`.
void registerStateScriptVerbs(ScriptVerbs& verbs);

}  // namespace vexa
