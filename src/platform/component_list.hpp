#pragma once

#include <string>

namespace vexa {

class Registry;

// Every registered class with its fields (in declared order, the order scene files are
// filled in) and its operations (sorted), as Markdown: what `vexa --list-components` prints
// and docs/components.md holds.
std::string componentList(const Registry& registry);

}  // namespace vexa
