#pragma once

#include <string_view>

namespace vexa {

// Why a save did not reach the store, as the player is told it: each kind is one line of
// the menu (and of the title, when saving is off for the whole run), named as its object.
enum class SaveProblem { DiskFull, FolderNotWritable, PathTooLong, BrowserRefuses, Other };

// The kind of a store's failure cause, read from the cause the store gave.
SaveProblem saveProblemOf(std::string_view cause);

// "DiskFull", "FolderNotWritable", ...: the name of the notice object that says it.
const char* saveProblemName(SaveProblem problem);

}  // namespace vexa
