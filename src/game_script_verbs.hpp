#pragma once

namespace vexa {

class ScriptVerbs;

// Every part of the game that scripts observe adds its verbs here, in one list.
void registerGameScriptVerbs(ScriptVerbs& verbs);

// The platform's verbs and the game's, made once.
const ScriptVerbs& gameScriptVerbs();

}  // namespace vexa
