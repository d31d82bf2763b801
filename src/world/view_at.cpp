/*
 * Finds which view a room panel position stands on, the inverse of viewPosition.
 */
#include "world/view_at.hpp"

#include <cmath>

#include "world/view_table.hpp"

namespace vexa {

namespace {
constexpr float kTolerance = 0.01f;
}

bool restsOnView(const Vec3& p, int view) {
    const Vec3 want = viewPosition(view);
    return std::abs(p.x - want.x) <= kTolerance && std::abs(p.y - want.y) <= kTolerance &&
           std::abs(p.z - want.z) <= kTolerance;
}

std::optional<int> viewAt(const Vec3& panelPosition) {
    // Rounds to the nearest cell: x = -15000 gives 6 + 1 = 7. So does x = -14000, which
    // restsOnView then rejects.
    const long view = std::lround(-panelPosition.x / kViewCellWidth) + 1;
    if (view < 1 || view > kViewCount) return std::nullopt;
    if (!restsOnView(panelPosition, int(view))) return std::nullopt;
    return int(view);
}

}  // namespace vexa
