#pragma once

namespace vexa {

class ScriptVerbs;

// `expect view N`: what the room panel shows.
void registerWorldScriptVerbs(ScriptVerbs& verbs);

}  // namespace vexa
