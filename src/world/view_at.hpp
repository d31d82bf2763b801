#pragma once

#include <optional>

#include "platform/vec3.hpp"

namespace vexa {

// The view the room panel shows at this local position, if it rests on one.
std::optional<int> viewAt(const Vec3& panelPosition);

// Within a hundredth of the view's position on every axis.
bool restsOnView(const Vec3& panelPosition, int view);

}  // namespace vexa
