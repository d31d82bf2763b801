#pragma once

#include <string>

#include "platform/refs.hpp"
#include "platform/vec3.hpp"

namespace vexa {

inline constexpr int kViewCount = 210;
inline constexpr float kViewCellWidth = 2500.0f;

// The room panel position that puts view n on screen. y and z are always written back to 0.
constexpr Vec3 viewPosition(int view) {
    return {-kViewCellWidth * float(view - 1), 0.0f, 0.0f};
}

inline void showView(const ObjectRef& roomPanel, int view) {
    roomPanel->localPosition = viewPosition(view);
}

// "STAGE007": the operation that shows view 7.
std::string stageOperationName(int view);

}  // namespace vexa
