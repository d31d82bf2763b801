/*
 * Builds a view's operation name, padded to three digits.
 */
#include "world/view_table.hpp"

#include <cstdio>

namespace vexa {

std::string stageOperationName(int view) {
    char name[16];
    std::snprintf(name, sizeof name, "STAGE%03d", view);
    return name;
}

}  // namespace vexa
